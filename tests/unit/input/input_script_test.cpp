/*
 * Checks the text format for scripted input: text is parsed into a map from frame number to
 * InputFrame, and the result is compared with frames the tests build by hand. The Same overloads,
 * SameList, SameFrame and SameFrames build that comparison up from single events to whole scripts,
 * while ParseOk and small builders such as Keys and Actions keep the cases short. Later tests
 * close the loop: frames are formatted and parsed again, and a script is played through
 * ScriptedInput, recorded to a file and loaded back. File tests work in a temporary folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/input/input_recorder.hpp"
#include "platform/input/input_script.hpp"
#include "platform/input/scripted_input.hpp"
#include "tests/support/temp_folder.hpp"

namespace ember {
namespace {

using ::testing::HasSubstr;

// ---- comparing frames field by field, so a test does not trust the code it checks ----

bool Same(const KeyEvent& a, const KeyEvent& b) {
    return a.key == b.key && a.kind == b.kind;
}
// Positions are compared with ==, without a tolerance, so a number that loses even its last bit
// between text and float fails the test.
bool Same(const PointerEvent& a, const PointerEvent& b) {
    return a.kind == b.kind && a.position == b.position && a.finger == b.finger;
}
bool Same(const ActionEvent& a, const ActionEvent& b) {
    return a.kind == b.kind && a.action == b.action && a.value == b.value;
}
bool Same(const WidgetEvent& a, const WidgetEvent& b) {
    return a.kind == b.kind && a.path == b.path && a.offset == b.offset;
}
bool Same(const GamepadButtonEvent& a, const GamepadButtonEvent& b) {
    return a.gamepad == b.gamepad && a.button == b.button && a.kind == b.kind;
}
bool Same(const GamepadAxisEvent& a, const GamepadAxisEvent& b) {
    return a.gamepad == b.gamepad && a.axis == b.axis && a.value == b.value;
}
// Lets SameList compare gamepadsRemoved, whose elements are plain ints. It has to stay above
// SameList: argument-dependent lookup finds nothing for int, so a later overload would not be seen
// by the template.
bool Same(int a, int b) {
    return a == b;
}
template <class E>
bool SameList(const std::vector<E>& a, const std::vector<E>& b) {
    // Unequal lengths end the comparison here, which keeps b[i] in range in the loop below.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Elements are matched by index, so the same events in another order count as different.
        // The tests on event order depend on this.
        if (!Same(a[i], b[i])) return false;
    }
    return true;
}
// Order counts inside each list but not between lists: a key event and a click of one frame carry
// no order relative to each other. A field added to InputFrame must be added here too, or a
// difference in it goes unnoticed.
bool SameFrame(const InputFrame& a, const InputFrame& b) {
    return SameList(a.keys, b.keys) && SameList(a.pointer, b.pointer) && SameList(a.actions, b.actions) &&
           SameList(a.widgets, b.widgets) && a.quit == b.quit &&
           SameList(a.gamepadButtons, b.gamepadButtons) && SameList(a.gamepadAxes, b.gamepadAxes) &&
           SameList(a.gamepadsRemoved, b.gamepadsRemoved);
}
bool SameFrames(const std::map<int, InputFrame>& a, const std::map<int, InputFrame>& b) {
    // With equal sizes and unique keys, finding each frame of a in b is enough; b cannot hold an
    // extra frame.
    if (a.size() != b.size()) return false;
    for (const auto& [frame, input] : a) {
        auto other = b.find(frame);
        if (other == b.end() || !SameFrame(input, other->second)) return false;
    }
    return true;
}

// Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
// After a failed parse the test therefore carries on with an empty script.
InputScript ParseOk(std::string_view text) {
    std::vector<std::string> errors;
    std::optional<InputScript> script = InputScript::Parse(text, "test.txt", errors);
    EXPECT_TRUE(script.has_value()) << (errors.empty() ? "" : errors.front());
    // A script that parses must also leave no messages behind, so a success with complaints fails
    // here.
    EXPECT_TRUE(errors.empty());
    return script.value_or(InputScript{});
}

// Only the key list is filled and the rest keeps its defaults. Comparing against such a frame with
// SameFrame thus also proves that the parser added no other kind of event.
InputFrame Keys(std::vector<KeyEvent> keys) {
    InputFrame f;
    f.keys = std::move(keys);
    return f;
}
InputFrame Actions(std::vector<ActionEvent> actions) {
    InputFrame f;
    f.actions = std::move(actions);
    return f;
}
InputFrame Widgets(std::vector<WidgetEvent> widgets) {
    InputFrame f;
    f.widgets = std::move(widgets);
    return f;
}
InputFrame Pointer(std::vector<PointerEvent> pointer) {
    InputFrame f;
    f.pointer = std::move(pointer);
    return f;
}
// The defaults let a case name only what it needs: Gamepad({}, {}, {3}) is a frame in which
// nothing happens except that gamepad 3 is removed.
InputFrame Gamepad(std::vector<GamepadButtonEvent> buttons, std::vector<GamepadAxisEvent> axes = {},
                   std::vector<int> removed = {}) {
    InputFrame f;
    f.gamepadButtons = std::move(buttons);
    f.gamepadAxes = std::move(axes);
    f.gamepadsRemoved = std::move(removed);
    return f;
}
InputFrame Quit() {
    InputFrame f;
    f.quit = true;
    return f;
}

using KeyKind = KeyEvent::Kind;
using ActionKind = ActionEvent::Kind;
using WidgetKind = WidgetEvent::Kind;
using PointerKind = PointerEvent::Kind;

// One line of script, the frame number it should land on, and the complete input expected there.
struct LineCase {
    std::string line;
    int frame;
    InputFrame expected;
};

// Names may contain spaces without quotes because the fixed arguments are taken from the end: "key
// Left Shift down" gives the key "Left Shift", and "drag Canvas/Big Stick 1.5 2" gives the path
// "Canvas/Big Stick" with offset 1.5, 2. Repeated spaces inside a name are kept, as in
// "Canvas/Level  1/Go". Inside quotes a # belongs to the name and \" stands for a quote; outside
// them # starts a comment. A leading tab and a trailing carriage return are ignored.
TEST(InputScript, EachCommandGivesItsEvent) {
    const std::vector<LineCase> cases = {
        {"0   axis move 1 0", 0, Actions({{ActionKind::Axis, "move", {1, 0}}})},
        {"3 axis move -0.5 +1e-1", 3, Actions({{ActionKind::Axis, "move", {-0.5f, 0.1f}}})},
        {"10  press jump", 10, Actions({{ActionKind::Press, "jump", {0, 0}}})},
        {"20  hold attack", 20, Actions({{ActionKind::Hold, "attack", {0, 0}}})},
        {"25  release attack", 25, Actions({{ActionKind::Release, "attack", {0, 0}}})},
        {"12  key Space down", 12, Keys({{"Space", KeyKind::Down}})},
        {"12  key Space up", 12, Keys({{"Space", KeyKind::Up}})},
        {"7 key Left Shift down", 7, Keys({{"Left Shift", KeyKind::Down}})},
        {"7 key \"Left Shift\" up", 7, Keys({{"Left Shift", KeyKind::Up}})},
        {"40  click Canvas/Menu/Start", 40, Widgets({{WidgetKind::Click, "Canvas/Menu/Start", {0, 0}}})},
        {"41 click Canvas/Level  1/Go", 41, Widgets({{WidgetKind::Click, "Canvas/Level  1/Go", {0, 0}}})},
        {"42 click \"Canvas/#1 \\\"best\\\"\"", 42,
         Widgets({{WidgetKind::Click, "Canvas/#1 \"best\"", {0, 0}}})},
        {"50  drag Canvas/Jump 30 -10", 50, Widgets({{WidgetKind::Drag, "Canvas/Jump", {30, -10}}})},
        {"51 drag Canvas/Big Stick 1.5 2", 51, Widgets({{WidgetKind::Drag, "Canvas/Big Stick", {1.5f, 2}}})},
        {"60  pointer down 640 360", 60, Pointer({{PointerKind::Down, {640, 360}}})},
        {"61 pointer up 0 0", 61, Pointer({{PointerKind::Up, {0, 0}}})},
        {"62 pointer move 1.25 -3", 62, Pointer({{PointerKind::Move, {1.25f, -3}}})},
        {"63 pointer down 10 20 2", 63, Pointer({{PointerKind::Down, {10, 20}, 2}})},
        {"70  quit", 70, Quit()},
        {"80 gamepad 0 button a down", 80, Gamepad({{0, "a", GamepadButtonEvent::Kind::Down}})},
        {"80 gamepad 2 button dpup up", 80, Gamepad({{2, "dpup", GamepadButtonEvent::Kind::Up}})},
        {"81 gamepad 1 axis leftx -0.5", 81, Gamepad({}, {{1, "leftx", -0.5f}})},
        {"82 gamepad 3 removed", 82, Gamepad({}, {}, {3})},
        {"\t5 press jump   # jump over the gap\r", 5, Actions({{ActionKind::Press, "jump", {0, 0}}})},
    };
    for (const LineCase& c : cases) {
        // Adds the script line to each failure message, including failures raised inside ParseOk.
        SCOPED_TRACE(c.line);
        InputScript script = ParseOk(c.line);
        // Exactly one frame rules out input that leaks into a neighbouring frame. The two ASSERT
        // checks also stop the test before the pointer from At is dereferenced.
        ASSERT_EQ(script.Frames().size(), 1u);
        ASSERT_NE(script.At(c.frame), nullptr);
        EXPECT_TRUE(SameFrame(*script.At(c.frame), c.expected));
    }
}

// The commented-out command for frame 3 would create a second frame if it were read, so a single
// frame 4 shows it was skipped.
TEST(InputScript, CommentsAndBlankLinesAreSkipped) {
    InputScript script = ParseOk("# a run that jumps\n\n   \n# 3 press jump\n4 press jump\n");
    ASSERT_EQ(script.Frames().size(), 1u);
    EXPECT_NE(script.At(4), nullptr);
}

TEST(InputScript, TapReleasesOnTheNextFrameBeforeThatFramesOwnCommands) {
    // The line for frame 13 comes first in the file; the tap's release still leads frame 13.
    InputScript script = ParseOk("13 key A down\n12 key Space tap\n");
    ASSERT_NE(script.At(12), nullptr);
    ASSERT_NE(script.At(13), nullptr);
    EXPECT_TRUE(SameFrame(*script.At(12), Keys({{"Space", KeyKind::Down}})));
    // The list is compared by index, so "A" ahead of the "Space" release would fail even with both
    // events present.
    EXPECT_TRUE(SameFrame(*script.At(13), Keys({{"Space", KeyKind::Up}, {"A", KeyKind::Down}})));
}

// The lines name frames 9, 2, 9, 2, 9 and must collapse into two entries, 2 then 9. Within frame 9
// jump stays ahead of attack, and quit is set on the same frame instead of replacing its actions.
TEST(InputScript, FramesOutOfOrderAreSortedAndOneFramesLinesKeepTheirOrder) {
    InputScript script = ParseOk("9 press jump\n2 hold attack\n9 press attack\n2 axis move 0 1\n9 quit\n");
    std::vector<int> frames;
    for (const auto& [frame, input] : script.Frames()) frames.push_back(frame);
    EXPECT_EQ(frames, (std::vector<int>{2, 9}));
    InputFrame nine = Actions({{ActionKind::Press, "jump", {0, 0}}, {ActionKind::Press, "attack", {0, 0}}});
    nine.quit = true;
    EXPECT_TRUE(SameFrame(*script.At(9), nine));
    EXPECT_TRUE(SameFrame(
        *script.At(2), Actions({{ActionKind::Hold, "attack", {0, 0}}, {ActionKind::Axis, "move", {0, 1}}})));
}

struct ErrorCase {
    std::string text;
    std::string expected;  // the whole message must contain this
};

TEST(InputScript, ProblemsNameTheFileTheLineAndWhatIsWrong) {
    const std::vector<ErrorCase> cases = {
        {"1 jmp", "test.txt:1: unknown command \"jmp\"; commands are axis, press"},
        {"\n\n3 axis move 1", "test.txt:3: axis: missing argument; write \"FRAME axis NAME X Y\""},
        {"1 axis move 1 0 2", "test.txt:1: axis: unexpected argument \"2\""},
        {"1 axis move one 0", "test.txt:1: axis: X \"one\" is not a number"},
        {"1 axis move 0 nan", "test.txt:1: axis: Y \"nan\" is not a number"},
        {"1 drag Canvas/Jump 3 inf", "test.txt:1: drag: DY \"inf\" is not a number"},
        {"1 drag Canvas/Jump 3", "test.txt:1: drag: missing argument"},
        {"-1 press jump", "test.txt:1: frame \"-1\" is not a non-negative whole number"},
        {"1.5 press jump", "test.txt:1: frame \"1.5\" is not a non-negative whole number"},
        {"x press jump", "test.txt:1: frame \"x\" is not a non-negative whole number"},
        {"99999999999 press jump", "test.txt:1: frame \"99999999999\" is too large (at most 2147483646)"},
        {"2147483647 key A tap", "test.txt:1: frame \"2147483647\" is too large"},
        {"5", "test.txt:1: frame 5 has no command"},
        {"5 press", "test.txt:1: press: missing argument; write \"FRAME press NAME\""},
        {"5 press jump high", "test.txt:1: press: unexpected argument \"high\""},
        {"5 key Space", "test.txt:1: key: missing argument"},
        {"5 key Space pressed",
         "test.txt:1: key: expected down, up or tap after the key name, got \"pressed\""},
        {"5 pointer press 1 2", "test.txt:1: pointer: expected down, up or move, got \"press\""},
        {"5 pointer down 1", "test.txt:1: pointer: missing argument"},
        {"5 pointer down 1 2 x", "test.txt:1: pointer: finger \"x\" is not a whole number from 0 to 9"},
        {"5 pointer down 1 2 10", "test.txt:1: pointer: finger \"10\" is not a whole number from 0 to 9"},
        {"5 pointer down 1 2 3 4", "test.txt:1: pointer: unexpected argument \"4\""},
        {"5 click", "test.txt:1: click: missing argument"},
        {"5 click \"Canvas/Start", "test.txt:1: a quoted name is not closed"},
        {"5 click \"Canvas\" Start", "test.txt:1: click: a name is either one quoted text or plain words"},
        {"5 quit now", "test.txt:1: quit: unexpected argument \"now\""},
        {"5 gamepad x button a down", "test.txt:1: gamepad: gamepad id \"x\" is not a whole number"},
        {"5 gamepad 0 wiggle", "test.txt:1: gamepad: expected button, axis or removed after the gamepad id"},
        {"5 gamepad 0 button a pressed", "test.txt:1: gamepad: expected down or up after the button name"},
        {"5 gamepad 0 axis leftx", "test.txt:1: gamepad: missing argument"},
        {"5 gamepad 0 axis leftx far", "test.txt:1: gamepad: VALUE \"far\" is not a number"},
        {"5 gamepad 0 removed now", "test.txt:1: gamepad: unexpected argument \"now\""},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> errors;
        EXPECT_FALSE(InputScript::Parse(c.text, "test.txt", errors).has_value());
        // One bad line gives one message, with no follow-up errors from the same line. ASSERT is
        // needed because errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], HasSubstr(c.expected));
    }
}

TEST(InputScript, EveryBadLineIsReportedAtOnce) {
    std::vector<std::string> errors;
    EXPECT_FALSE(InputScript::Parse("0 press jump\n1 jmp\n2 press jump\n3 axis move x 0\n", "s.txt", errors));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], HasSubstr("s.txt:2:"));
    EXPECT_THAT(errors[1], HasSubstr("s.txt:4:"));
}

TEST(InputScript, WrittenFramesReadBackTheSame) {
    std::map<int, InputFrame> frames;
    // Neither 0.1f nor -1/3 has a short exact decimal form. The writer must print enough digits
    // for the parser to get the identical float back, since Same allows no rounding.
    frames[0] =
        Actions({{ActionKind::Axis, "move", {0.1f, -1.0f / 3.0f}}, {ActionKind::Press, "jump", {0, 0}}});
    // These names collide with the format's own syntax: a space, the comment sign, a quote and a
    // backslash. Each must be quoted or escaped to survive.
    frames[3] = Keys({{"Left Shift", KeyKind::Down}, {"#", KeyKind::Up}, {"quote\"d\\", KeyKind::Down}});
    // A line break inside a name must not split the command in two, and the offsets go close to
    // the largest float. The last path has quotes as part of the name itself, so they must not be
    // taken for the quoting.
    frames[4] = Widgets({{WidgetKind::Click, "Canvas/Level 1", {0, 0}},
                         {WidgetKind::Drag, "Canvas/Odd\nName", {1e-7f, 3.4e38f}},
                         {WidgetKind::Click, "\"Quoted\"", {0, 0}}});
    // -0.0f equals 0.0f under ==, so this checks that the value can be read back, not that its
    // sign is kept.
    frames[4].pointer = {{PointerKind::Down, {640, 360}}, {PointerKind::Move, {-0.0f, 12.5f}, 3}};
    frames[4].actions = {{ActionKind::Hold, "attack", {0, 0}}, {ActionKind::Release, "attack", {0, 0}}};
    frames[6] = Gamepad(
        {{0, "a", GamepadButtonEvent::Kind::Down}, {7, "left shoulder", GamepadButtonEvent::Kind::Up}},
        {{0, "lefty", -0.123456f}}, {1, -2});
    frames[9] = Quit();
    std::string text;
    // The pieces are joined with nothing between them, so the text for each frame has to end its
    // own last line.
    for (const auto& [frame, input] : frames) text += FormatInputFrame(frame, input);
    EXPECT_TRUE(SameFrames(ParseOk(text).Frames(), frames)) << text;
    // A frame without input gives no text, so idle frames take no space in a recording.
    EXPECT_EQ(FormatInputFrame(5, InputFrame{}), "");
}

// Gives each test its own temporary folder, as gtest builds a new fixture object for every test.
class InputFiles : public ::testing::Test {
protected:
    void SetUp() override {
    }
    test::TempFolder temp_;
    // Refers into temp_, and members are initialised in the order they are declared, so temp_ must
    // stay above this line.
    const std::filesystem::path& folder_ = temp_.Path();
};

TEST_F(InputFiles, MissingScriptIsOneErrorNamingTheFile) {
    std::vector<std::string> errors;
    EXPECT_FALSE(InputScript::Load(folder_ / "none.txt", errors).has_value());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("none.txt"));
}

TEST_F(InputFiles, LoadedScriptNamesItsFileInProblems) {
    // The stream is a temporary destroyed at the end of this statement, which flushes and closes
    // the file before Load reads it.
    std::ofstream(folder_ / "bad.txt") << "0 press jump\n1 jump\n";
    std::vector<std::string> errors;
    EXPECT_FALSE(InputScript::Load(folder_ / "bad.txt", errors).has_value());
    ASSERT_EQ(errors.size(), 1u);
    // Problems found through Load carry the full path, followed by the line number within the
    // file.
    EXPECT_THAT(errors[0], HasSubstr((folder_ / "bad.txt").string() + ":2: unknown command \"jump\""));
}

TEST_F(InputFiles, ScriptedInputPlaysTheScriptAndRecorderWritesItBack) {
    InputScript script = ParseOk("0 axis move 1 0\n2 key Space tap\n2 click Canvas/Start\n5 quit\n");
    ScriptedInput source(script);
    InputRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.Open(folder_ / "run.txt", error)) << error;
    std::vector<InputFrame> polled;
    // Runs one frame past the quit on frame 5, so the script is also polled after its last
    // command.
    for (int frame = 0; frame <= 6; ++frame) {
        polled.push_back(source.Poll(frame));
        // Frames without input are recorded too. They must not appear in the file as entries, or
        // the comparison of the two maps at the end would fail on their sizes.
        recorder.Record(frame, polled.back());
    }
    // The recording is closed before it is loaded, and a failure to finish the file shows up here
    // rather than as a confusing difference later.
    ASSERT_TRUE(recorder.Close(error)) << error;

    EXPECT_TRUE(polled[1].Empty());
    EXPECT_TRUE(polled[6].Empty());
    // The tap on frame 2 reaches the game as a plain Up on frame 3, although the script has no
    // line for that frame.
    EXPECT_TRUE(SameFrame(polled[3], Keys({{"Space", KeyKind::Up}})));
    std::vector<std::string> errors;
    std::optional<InputScript> replay = InputScript::Load(folder_ / "run.txt", errors);
    ASSERT_TRUE(replay.has_value()) << (errors.empty() ? "" : errors.front());
    // However the tap is written to the file, it must read back as Down on frame 2 and Up on frame
    // 3.
    EXPECT_TRUE(SameFrames(replay->Frames(), script.Frames()));
}

// The parent folder does not exist. Open must report this, naming the file, and not create the
// folder.
TEST_F(InputFiles, RecorderRefusesAFileItCannotWrite) {
    InputRecorder recorder;
    std::string error;
    EXPECT_FALSE(recorder.Open(folder_ / "no_such_folder" / "run.txt", error));
    EXPECT_THAT(error, HasSubstr("run.txt"));
}

}  // namespace
}  // namespace ember
