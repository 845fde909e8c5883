/*
 * Drains SDL's event queue and translates it into the game's own input events. Poll reads until
 * the queue is empty, and Read sends each event to the function for its type, which appends to the
 * InputFrame, so each list in the frame keeps the order of arrival. Window changes do not go into
 * the frame: Tell passes them to windowListener at once, while polling is still going on. Open
 * gamepads and fingers on the screen are remembered between polls, because later events refer to
 * them by id.
 */
#include "platform/input/detail/sdl_event_reader.hpp"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <system_error>

#include "platform/input/key.hpp"
#include "platform/system/log.hpp"

namespace ember::detail {
namespace {

// SDL takes file names as UTF-8, while path::string() may use another encoding. u8string() gives
// char8_t text, which has to be copied into plain chars.
std::string Utf8(const std::filesystem::path& file) {
    std::u8string text = file.u8string();
    return std::string(text.begin(), text.end());
}

// SDL's axes run from -32768 to 32767; both ends read as full deflection.
float AxisValue(Sint16 value) { return std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f); }

}  // namespace

// A subsystem that fails to start is logged, not thrown. The two flags record which ones did
// start, and the destructor quits just those.
SdlEventReader::SdlEventReader(Log& log, const std::filesystem::path& controllerMappings) : log_(log) {
    events_ = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
    if (!events_) log_.Error(std::string("input: SDL events did not start (") + SDL_GetError() + ")");
    controllers_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!controllers_) {
        log_.Warning(std::string("input: gamepads are not available (") + SDL_GetError() + ")");
        return;
    }
    // Before the queued device-added events are read, so the pads already plugged in use them.
    if (!controllerMappings.empty()) LoadMappings(controllerMappings);
}

// Controllers are closed while their subsystem still runs, as their handles mean nothing after it
// has quit.
SdlEventReader::~SdlEventReader() {
    for (const Gamepad& pad : gamepads_) SDL_GameControllerClose(pad.controller);
    if (controllers_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (events_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void SdlEventReader::LoadMappings(const std::filesystem::path& file) {
    std::error_code error;
    // The file is optional: a missing one is passed over without a message. The error_code form
    // keeps a failed lookup from throwing.
    if (!std::filesystem::is_regular_file(file, error)) return;
    int added = SDL_GameControllerAddMappingsFromFile(Utf8(file).c_str());
    if (added < 0) {
        log_.Error(file.string() + ": gamepad mappings not read (" + SDL_GetError() + ")");
    } else {
        log_.Info(file.string() + ": " + std::to_string(added) + " gamepad mappings added");
    }
}

void SdlEventReader::Poll(InputFrame& frame) {
    SDL_Event event;
    while (SDL_PollEvent(&event) == 1) Read(event, frame);
}

void SdlEventReader::Read(const SDL_Event& event, InputFrame& frame) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: ReadKey(event.key, frame); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: ReadMouseButton(event.button, frame); break;
        case SDL_MOUSEMOTION: ReadMouseMotion(event.motion, frame); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: ReadTouch(event.tfinger, frame); break;
        // For an added device, which is an index into the current device list; for a removal and
        // for button and axis events it is the instance id, which stays the same while the pad is
        // plugged in.
        case SDL_CONTROLLERDEVICEADDED: OpenGamepad(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: CloseGamepad(event.cdevice.which, frame); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: ReadControllerButton(event.cbutton, frame); break;
        case SDL_CONTROLLERAXISMOTION: ReadControllerAxis(event.caxis, frame); break;
        case SDL_WINDOWEVENT: ReadWindow(event.window); break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: Tell({WindowChange::Kind::RenderReset}); break;
        case SDL_QUIT:
        case SDL_APP_TERMINATING: frame.quit = true; break;
        default: break;
    }
}

void SdlEventReader::ReadKey(const SDL_KeyboardEvent& key, InputFrame& frame) const {
    // Held keys stay held in the game's keyboard; the system's repeats would only press them again.
    if (key.repeat != 0) return;
    // A scancode stands for the position of a key, not the letter the layout puts there, so
    // bindings keep their place on other layouts. 0 is SDL's unknown key.
    int code = key.keysym.scancode;
    if (code <= 0 || code >= kKeyCount) return;
    std::string_view name = KeyName(Key{static_cast<std::uint16_t>(code)});
    // The frame carries keys by name, so a key without one cannot be passed on.
    if (name.empty()) return;
    frame.keys.push_back({std::string(name), key.type == SDL_KEYDOWN ? KeyEvent::Kind::Down : KeyEvent::Kind::Up});
}

void SdlEventReader::ReadMouseButton(const SDL_MouseButtonEvent& button, InputFrame& frame) const {
    // A touch screen also moves SDL's mouse; the finger already came as a touch.
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
    PointerEvent event;
    event.kind = button.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up;
    event.position = MouseToScreen({float(button.x), float(button.y)});
    frame.pointer.push_back(event);
}

// Moves are passed on whether or not a button is held.
void SdlEventReader::ReadMouseMotion(const SDL_MouseMotionEvent& motion, InputFrame& frame) const {
    if (motion.which == SDL_TOUCH_MOUSEID) return;
    PointerEvent event;
    event.kind = PointerEvent::Kind::Move;
    event.position = MouseToScreen({float(motion.x), float(motion.y)});
    frame.pointer.push_back(event);
}

void SdlEventReader::ReadTouch(const SDL_TouchFingerEvent& touch, InputFrame& frame) {
    // SDL can copy the mouse into touches; the mouse already came as the mouse.
    if (touch.touchId == SDL_MOUSE_TOUCHID) return;
    // Has to be called for lifts as well, since that is where the finger's number becomes free
    // again.
    int number = FingerNumber(touch);
    if (number == 0) return;
    PointerEvent event;
    event.kind = touch.type == SDL_FINGERDOWN ? PointerEvent::Kind::Down
                 : touch.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                              : PointerEvent::Kind::Move;
    event.position = TouchToScreen(touch);
    event.finger = number;
    frame.pointer.push_back(event);
}

// Gives fingers small numbers in place of SDL's ids, which can be large. A new finger takes the
// lowest free number: with 1 and 2 down, lifting 1 and touching again gives 1, while the other
// stays 2. The result 0 means the touch is to be ignored.
int SdlEventReader::FingerNumber(const SDL_TouchFingerEvent& touch) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& finger) {
        return finger.device == touch.touchId && finger.finger == touch.fingerId;
    });
    if (touch.type == SDL_FINGERDOWN && it == fingers_.end()) {
        int number = 1;
        while (std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.number == number; })) {
            ++number;
        }
        fingers_.push_back({touch.touchId, touch.fingerId, number});
        return number;
    }
    // A finger that went down before we looked has no press for its moves and lift to belong to.
    if (it == fingers_.end()) return 0;
    // Copied out first, because erase leaves the iterator invalid and the lift must still carry
    // its number.
    int number = it->number;
    if (touch.type == SDL_FINGERUP) fingers_.erase(it);
    return number;
}

Vector2 SdlEventReader::MouseToScreen(Vector2 position) const {
    return mapping.mouse ? mapping.mouse(position) : position;
}

// SDL gives touches as fractions of the window. Without a mapping they are scaled to window units,
// the ones the mouse uses: (0.5, 0.25) in a window of 800 by 600 becomes (400, 150).
Vector2 SdlEventReader::TouchToScreen(const SDL_TouchFingerEvent& touch) const {
    Vector2 fraction{touch.x, touch.y};
    if (mapping.touch) return mapping.touch(fraction);
    SDL_Window* window = SDL_GetWindowFromID(touch.windowID);
    if (window == nullptr) return fraction;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return {fraction.x * float(width), fraction.y * float(height)};
}

void SdlEventReader::ReadControllerButton(const SDL_ControllerButtonEvent& button, InputFrame& frame) const {
    const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button.button));
    // SDL has no name for a button outside its list, and such a button is dropped.
    if (name == nullptr) return;
    frame.gamepadButtons.push_back({int(button.which), name,
                                    button.type == SDL_CONTROLLERBUTTONDOWN ? GamepadButtonEvent::Kind::Down
                                                                            : GamepadButtonEvent::Kind::Up});
}

// SDL sends an axis event when the position changes, so a stick held still adds nothing to the
// frame.
void SdlEventReader::ReadControllerAxis(const SDL_ControllerAxisEvent& axis, InputFrame& frame) const {
    const char* name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(axis.axis));
    if (name == nullptr) return;
    frame.gamepadAxes.push_back({int(axis.which), name, AxisValue(axis.value)});
}

void SdlEventReader::OpenGamepad(int deviceIndex) {
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // One open per pad, should the queue announce it twice.
    bool known = std::any_of(gamepads_.begin(), gamepads_.end(), [&](const Gamepad& pad) { return pad.id == id; });
    // The id is -1 when the index no longer fits a device. Joysticks without a controller mapping
    // are passed over too, since SDL could not name their buttons.
    if (id < 0 || known || !SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        log_.Warning("input: gamepad " + std::to_string(id) + " did not open (" + SDL_GetError() + ")");
        return;
    }
    // The handle is kept so that CloseGamepad or the destructor can close it.
    gamepads_.push_back({id, controller});
    const char* name = SDL_GameControllerName(controller);
    log_.Info("input: gamepad " + std::to_string(id) + " connected (" + (name ? name : "unnamed") + ")");
}

void SdlEventReader::CloseGamepad(SDL_JoystickID id, InputFrame& frame) {
    auto it = std::find_if(gamepads_.begin(), gamepads_.end(), [&](const Gamepad& pad) { return pad.id == id; });
    if (it != gamepads_.end()) {
        SDL_GameControllerClose(it->controller);
        gamepads_.erase(it);
        log_.Info("input: gamepad " + std::to_string(id) + " disconnected");
    }
    // Reported even when the pad was never opened here, so whoever keeps state by pad id can drop
    // it.
    frame.gamepadsRemoved.push_back(int(id));
}

void SdlEventReader::ReadWindow(const SDL_WindowEvent& window) const {
    switch (window.event) {
        // SIZE_CHANGED also comes when the program itself changes the size, unlike
        // SDL_WINDOWEVENT_RESIZED. data1 and data2 are the new width and height.
        case SDL_WINDOWEVENT_SIZE_CHANGED: Tell({WindowChange::Kind::Resized, window.data1, window.data2}); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Tell({WindowChange::Kind::FocusLost}); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Tell({WindowChange::Kind::FocusGained}); break;
        case SDL_WINDOWEVENT_MINIMIZED: Tell({WindowChange::Kind::Minimized}); break;
        case SDL_WINDOWEVENT_RESTORED: Tell({WindowChange::Kind::Restored}); break;
        default: break;
    }
}

void SdlEventReader::Tell(WindowChange change) const {
    // The listener is optional; with none set, the change is dropped.
    if (windowListener) windowListener(change);
}

}  // namespace ember::detail
