/*
 * Puts hand-built events into SDL's own queue and checks the InputFrame that SdlInputSource makes
 * of them. Tests push first and poll afterwards: a Poll drains the queue, so its frame holds what
 * has arrived since the one before. Pointer positions pass through a mapping set by the test, or
 * are scaled by the window when there is none. Window changes leave the frame empty and go to a
 * listener instead. Gamepads are SDL virtual joysticks whose state is set directly, so their
 * events come from SDL itself.
 */
#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/input/key.hpp"
#include "platform/input/sdl_input_source.hpp"
#include "platform/system/log.hpp"

namespace ember {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Joins the logged messages for failure output, so a wrong count also shows what was logged.
std::string Lines(const Log& log) {
    std::string text;
    for (const LogEntry& entry : log.Entries()) text += entry.message + "\n";
    return text;
}

// SDL_PushEvent copies the event and returns 1 when it was queued; 0 means a filter dropped it. On
// failure the ASSERT leaves only this helper, and the calling test goes on.
void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

// The scancode is filled in and the keycode stays 0, so the source has to find the key's name from
// the scancode.
void PushKey(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat;
    event.key.keysym.scancode = code;
    Push(event);
}

// which names the mouse an event comes from; SDL_TOUCH_MOUSEID marks events that SDL makes out of
// touches.
void PushMouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    Push(event);
}

void PushMouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    Push(event);
}

// x and y are fractions from 0 to 1, as SDL reports touches, not pixels. The default device
// differs from SDL_MOUSE_TOUCHID, which marks touches made out of mouse events. Window 0 means no
// window.
void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7, Uint32 window = 0) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    event.tfinger.windowID = window;
    Push(event);
}

// data1 and data2 carry width and height for a size change, but a position for a move.
void PushWindow(Uint8 what, int data1 = 0, int data2 = 0) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    event.window.data1 = data1;
    event.window.data2 = data2;
    Push(event);
}

// Flat form of a PointerEvent, with the equality that ElementsAre needs and readable failure
// output. In these tests finger is 0 for the mouse and counts from 1 for touches.
struct Pointer {
    PointerEvent::Kind kind;
    float x, y;
    int finger;
    friend bool operator==(const Pointer&, const Pointer&) = default;
    friend void PrintTo(const Pointer& p, std::ostream* out) {
        *out << int(p.kind) << " (" << p.x << ", " << p.y << ") finger " << p.finger;
    }
};

std::vector<Pointer> Pointers(const InputFrame& frame) {
    std::vector<Pointer> out;
    for (const PointerEvent& e : frame.pointer) out.push_back({e.kind, e.position.x, e.position.y, e.finger});
    return out;
}

class SdlInput : public ::testing::Test {
protected:
    // The dummy video driver lets SDL run without a display. The last argument of setenv is 0, so
    // a driver already chosen in the environment is kept.
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
        log_.SetEcho(false);
        source_ = std::make_unique<SdlInputSource>(log_);
        source_->Poll(0);  // whatever SDL itself queued on starting
    }

    // Declared before source_, which is built with it, so it is destroyed after it.
    Log log_;
    std::unique_ptr<SdlInputSource> source_;
};

TEST_F(SdlInput, KeysComeByTheNamesTheKeyTableKnowsAndRepeatsAreDropped) {
    const struct {
        SDL_Scancode code;
        const char* name;
    } keys[] = {{SDL_SCANCODE_SPACE, "Space"},      {SDL_SCANCODE_LEFT, "Left"},
                {SDL_SCANCODE_RETURN, "Return"},    {SDL_SCANCODE_A, "A"},
                {SDL_SCANCODE_LSHIFT, "Left Shift"}, {SDL_SCANCODE_KP_1, "Keypad 1"}};
    for (const auto& key : keys) {
        PushKey(SDL_KEYDOWN, key.code);
        PushKey(SDL_KEYDOWN, key.code, 1);  // the system's auto-repeat
        PushKey(SDL_KEYUP, key.code);
    }
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_UNKNOWN);
    InputFrame frame = source_->Poll(1);
    // Three events go in for each key and two come out, so six keys give 12 entries: key i's down
    // sits at 2 * i and its up right after it. The unknown scancode adds nothing.
    ASSERT_EQ(frame.keys.size(), 2 * std::size(keys));
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        const KeyEvent& down = frame.keys[2 * i];
        const KeyEvent& up = frame.keys[2 * i + 1];
        EXPECT_EQ(down.key, keys[i].name);
        EXPECT_EQ(down.kind, KeyEvent::Kind::Down);
        EXPECT_EQ(up.key, keys[i].name);
        EXPECT_EQ(up.kind, KeyEvent::Kind::Up);
        std::optional<Key> found = FindKey(down.key);
        ASSERT_TRUE(found) << down.key;  // bindings and the keyboard state read the same name
        EXPECT_EQ(found->code, keys[i].code);
    }
    // An empty second frame shows that the first Poll left nothing in the queue.
    EXPECT_TRUE(source_->Poll(2).Empty());
}

TEST_F(SdlInput, TheLeftMouseButtonIsThePointerInScreenPixels) {
    // Halving makes the mapping visible: (100, 60) becomes (50, 30) and (120, 80) becomes (60,
    // 40).
    source_->SetPointerMapping({.mouse = [](Vector2 p) { return p * 0.5f; }, .touch = {}});
    PushMouseMotion(100, 60);
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 60);
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 60);
    PushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 100, 60);
    // A touch already arrives as a finger event. Taking SDL's mouse copy as well would report the
    // same press twice.
    PushMouseMotion(300, 200, SDL_TOUCH_MOUSEID);  // a finger's copy on the mouse
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 300, 200, SDL_TOUCH_MOUSEID);
    PushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 120, 80);
    using K = PointerEvent::Kind;
    EXPECT_THAT(Pointers(source_->Poll(1)),
                ElementsAre(Pointer{K::Move, 50, 30, 0}, Pointer{K::Down, 50, 30, 0}, Pointer{K::Up, 60, 40, 0}));
}

TEST_F(SdlInput, FingersKeepTheirNumbersWhileTheyTouch) {
    // Turns SDL's fractions into a 1280 by 720 screen: (0.25, 0.5) becomes (320, 360).
    source_->SetPointerMapping({.mouse = {}, .touch = [](Vector2 p) { return Vector2{p.x * 1280, p.y * 720}; }});
    PushFinger(SDL_FINGERMOTION, 55, 0.1f, 0.1f);  // went down before the game looked: no press to belong to
    // Finger 101 gets number 1 and 202 gets number 2. Lifting 101 frees 1 for 303, while 202 keeps
    // 2 into the next Poll, so a handler can follow one touch by its number for as long as it
    // lasts.
    PushFinger(SDL_FINGERDOWN, 101, 0.25f, 0.5f);
    PushFinger(SDL_FINGERDOWN, 202, 0.75f, 0.5f);
    PushFinger(SDL_FINGERMOTION, 202, 0.5f, 0.25f);
    PushFinger(SDL_FINGERUP, 101, 0.25f, 0.5f);
    PushFinger(SDL_FINGERDOWN, 303, 0.5f, 1.0f);                       // takes the free number 1
    PushFinger(SDL_FINGERDOWN, 101, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);  // the mouse's copy as a touch
    using K = PointerEvent::Kind;
    EXPECT_THAT(Pointers(source_->Poll(1)),
                ElementsAre(Pointer{K::Down, 320, 360, 1}, Pointer{K::Down, 960, 360, 2},
                            Pointer{K::Move, 640, 180, 2}, Pointer{K::Up, 320, 360, 1}, Pointer{K::Down, 640, 720, 1}));
    PushFinger(SDL_FINGERUP, 202, 0.5f, 0.25f);
    PushFinger(SDL_FINGERUP, 303, 0.5f, 1.0f);
    PushFinger(SDL_FINGERUP, 303, 0.5f, 1.0f);  // lifted twice: the second is nobody's
    EXPECT_THAT(Pointers(source_->Poll(2)), ElementsAre(Pointer{K::Up, 640, 180, 2}, Pointer{K::Up, 640, 720, 1}));
}

TEST_F(SdlInput, WithoutAMappingATouchIsScaledByItsWindow) {
    // Creating a window needs the video subsystem. SDL counts these starts, and the
    // SDL_QuitSubSystem below gives back this one.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 800, 600, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    source_->Poll(0);  // the new window's own events
    // Scaled by the 800 by 600 window, 0.5 * 800 = 400 and 0.25 * 600 = 150.
    PushFinger(SDL_FINGERDOWN, 1, 0.5f, 0.25f, 7, SDL_GetWindowID(window));
    // Polled before the window is destroyed, because the window's size supplies the scale.
    InputFrame frame = source_->Poll(1);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    EXPECT_THAT(Pointers(frame), ElementsAre(Pointer{PointerEvent::Kind::Down, 400, 150, 1}));
}

TEST_F(SdlInput, ClosingTheGameIsAQuitAndWindowChangesReachTheListener) {
    // quit is set only in the frame that received the event; remembering it is left to whoever
    // applies the frame.
    for (Uint32 type : {Uint32(SDL_QUIT), Uint32(SDL_APP_TERMINATING)}) {
        SDL_Event event{};
        event.type = type;
        Push(event);
        EXPECT_TRUE(source_->Poll(1).quit) << type;
        EXPECT_FALSE(source_->Poll(2).quit);
    }

    std::vector<std::string> heard;
    source_->SetWindowListener([&](const WindowChange& change) {
        heard.push_back(std::to_string(int(change.kind)) + ":" + std::to_string(change.width) + "x" +
                        std::to_string(change.height));
    });
    PushWindow(SDL_WINDOWEVENT_SIZE_CHANGED, 1024, 768);
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    PushWindow(SDL_WINDOWEVENT_MOVED, 10, 10);  // nothing the game needs
    SDL_Event reset{};
    reset.type = SDL_RENDER_TARGETS_RESET;
    Push(reset);
    // This Poll passes the window events to the listener in the order they were pushed, and the
    // frame itself stays empty.
    EXPECT_TRUE(source_->Poll(3).Empty());
    // Builds the same text as the listener. Only the resize has a size here; the other changes
    // report 0x0.
    auto kind = [](WindowChange::Kind k, const char* size = "0x0") { return std::to_string(int(k)) + ":" + size; };
    EXPECT_THAT(heard, ElementsAre(kind(WindowChange::Kind::Resized, "1024x768"), kind(WindowChange::Kind::FocusLost),
                                   kind(WindowChange::Kind::FocusGained), kind(WindowChange::Kind::Minimized),
                                   kind(WindowChange::Kind::Restored), kind(WindowChange::Kind::RenderReset)));
}

TEST_F(SdlInput, GamepadsPluggedInWhileRunningAreReadAndLetGoWhenUnplugged) {
    // No window has focus here, and without this hint SDL holds back joystick input in that state.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // With the full standard set of axes and buttons, SDL's controller constants can serve
    // directly as the joystick's own indices below.
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Test Pad";
    int device = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(device, 0) << SDL_GetError();
    // device is a position in SDL's list and can shift as pads come and go. The instance ID stays
    // the same while the pad is connected, and it is what the events carry.
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device);
    InputFrame plugged = source_->Poll(1);
    ASSERT_EQ(source_->GamepadCount(), 1u) << Lines(log_);
    EXPECT_THAT(plugged.gamepadsRemoved, IsEmpty());

    // SDL finds only opened joysticks by instance ID, so the Poll above must already have opened
    // the pad.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(id);
    ASSERT_NE(joystick, nullptr);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_PRESSED);
    // The axis range is uneven, from -32768 to 32767, yet both ends must come out as a full 1.
    // Dividing both by 32768 would print the trigger as 0.999969.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    InputFrame pressed = source_->Poll(2);
    std::vector<std::string> buttons, axes;
    for (const GamepadButtonEvent& e : pressed.gamepadButtons) {
        EXPECT_EQ(e.gamepad, id);
        buttons.push_back(e.button + (e.kind == GamepadButtonEvent::Kind::Down ? " down" : " up"));
    }
    for (const GamepadAxisEvent& e : pressed.gamepadAxes) {
        EXPECT_EQ(e.gamepad, id);
        axes.push_back(e.axis + " " + std::to_string(e.value));
    }
    EXPECT_THAT(buttons, ElementsAre("a down", "dpup down"));
    // Exactly two entries: axes that did not change add no events to the frame.
    EXPECT_THAT(axes, ElementsAre("leftx -1.000000", "righttrigger 1.000000"));

    ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0) << SDL_GetError();
    InputFrame unplugged = source_->Poll(3);
    // Removal is reported under the same ID as the pad's button and axis events, so its held
    // controls can be matched to it.
    EXPECT_THAT(unplugged.gamepadsRemoved, ElementsAre(int(id)));
    EXPECT_EQ(source_->GamepadCount(), 0u);
}

TEST(SdlInputMappings, AMappingFileBesideTheDataIsAddedToSdlsOwn) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    // The process ID in the name keeps test programs that run side by side from writing to the
    // same file.
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("emberline_pads_" + std::to_string(::getpid()) + ".txt");
    // SDL reads only the lines meant for the platform it runs on.
    std::ofstream(file) << "# a pad of our own\n"
                        << "03000000ee0000001100000000000000,Ember Test Pad,a:b0,b:b1,leftx:a0,lefty:a1,platform:"
                        << SDL_GetPlatform() << ",\n"
                        << "03000000ee0000002200000000000000,Ember Other Pad,a:b0,platform:Elsewhere,\n";
    // Both sources share this log, so the single entry checked below also shows that the missing
    // file logs nothing. Of the lines written, one is a comment and one names another platform,
    // which leaves a count of 1.
    Log log;
    log.SetEcho(false);
    { SdlInputSource source(log, file); }
    { SdlInputSource source(log, file.string() + ".missing"); }  // no file: SDL's built-in ones only
    // Removed before the checks, so a failed ASSERT does not leave the file behind.
    std::filesystem::remove(file);
    ASSERT_EQ(log.Entries().size(), 1u) << Lines(log);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Info);
    EXPECT_THAT(log.Entries()[0].message, ::testing::EndsWith(": 1 gamepad mappings added"));
}

}  // namespace
}  // namespace ember
