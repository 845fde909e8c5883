/*
 * Feeds scripted InputFrames to the input system one Poll at a time and checks what its actions
 * then report and how often their subscribers run. Tests fill the coming frame through Next() or
 * later ones through planned.On(n), call Poll to apply it, and read the per-frame flags before
 * another Poll replaces them. Sources keep their last state between frames, so a held key or a
 * tilted stick still counts when it sends nothing more. The action then settles its value among
 * its bindings: for move the longest vector wins, and a button stays down while any source holds
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/pointer_handler.hpp"
#include "tests/unit/input/input_fixture.hpp"

namespace ember::input_test {
namespace {

// Expected state of an action after one Poll. performedSoFar is a running total over the test, not
// a count for that frame.
struct Reading {
    Vector2 value;
    bool pressed, wasPressed, wasReleased;
    int performedSoFar;
};

void ExpectReading(const InputAction& action, const Reading& expected, int performed, int frame) {
    // Adds the frame index to the failures below, which would otherwise point only at this shared
    // helper.
    SCOPED_TRACE("frame " + std::to_string(frame));
    EXPECT_EQ(action.ReadVector2(), expected.value);
    EXPECT_EQ(action.IsPressed(), expected.pressed);
    EXPECT_EQ(action.WasPressedThisFrame(), expected.wasPressed);
    EXPECT_EQ(action.WasReleasedThisFrame(), expected.wasReleased);
    EXPECT_EQ(performed, expected.performedSoFar);
}

TEST_F(InputTest, ScriptedAxisHoldsItsValueAndPerformsOnEveryNonZeroChange) {
    Next().actions = {Axis("move", 1, 0)};
    planned.On(2).actions = {Axis("move", 0.5f, 0)};
    planned.On(3).actions = {Axis("move", 0, 0)};
    planned.On(4).actions = {Axis("move", 0, 0)};
    planned.On(5).actions = {Axis("move", 0, -1), Axis("move", 1, 1)};  // two changes in one frame
    // Going to zero in frame 3 releases the action without a performance, and repeating zero in
    // frame 4 changes nothing. Frame 5 starts from zero, so (0, -1) performs and (1, 1) performs
    // again: the total goes from 2 to 4, while only the last value can be read.
    const Reading expected[] = {
        {{1, 0}, true, true, false, 1},     {{1, 0}, true, false, false, 1},  // held, no new performance
        {{0.5f, 0}, true, false, false, 2}, {{0, 0}, false, false, true, 2},
        {{0, 0}, false, false, false, 2},   {{1, 1}, true, true, false, 4},
    };
    int performed = 0;
    Action("move").Subscribe([&](const InputAction&) { ++performed; });
    for (int frame = 0; frame < 6; ++frame) {
        Poll();
        ExpectReading(Action("move"), expected[frame], performed, frame);
    }
}

TEST_F(InputTest, ScriptedPressIsDownOneFrameAndUpTheNext) {
    Next().actions = {Press("jump")};
    planned.On(2).actions = {Press("jump")};
    planned.On(3).actions = {Press("jump")};  // back to back: each is its own press
    // A button reads as (1, 0) when down. In frame 3 the release owed from frame 2's press comes
    // before the new press, so both edges are set, the button ends down and the total rises to 3.
    const Reading expected[] = {
        {{1, 0}, true, true, false, 1}, {{0, 0}, false, false, true, 1}, {{1, 0}, true, true, false, 2},
        {{1, 0}, true, true, true, 3},  {{0, 0}, false, false, true, 3}, {{0, 0}, false, false, false, 3},
    };
    int performed = 0;
    Action("jump").Subscribe([&](const InputAction&) { ++performed; });
    for (int frame = 0; frame < 6; ++frame) {
        Poll();
        ExpectReading(Action("jump"), expected[frame], performed, frame);
    }
}

// Unlike Press, Hold brings no automatic release: frame 2 scripts nothing and the button is still
// down. Release in frame 3 sets the released flag for that one frame.
TEST_F(InputTest, ScriptedHoldLastsUntilRelease) {
    Next().actions = {Hold("attack")};
    planned.On(1).actions = {Hold("attack")};  // holding again is no new press
    planned.On(3).actions = {Release("attack")};
    const Reading expected[] = {
        {{1, 0}, true, true, false, 1},  {{1, 0}, true, false, false, 1},  {{1, 0}, true, false, false, 1},
        {{0, 0}, false, false, true, 1}, {{0, 0}, false, false, false, 1},
    };
    int performed = 0;
    Action("attack").Subscribe([&](const InputAction&) { ++performed; });
    for (int frame = 0; frame < 5; ++frame) {
        Poll();
        ExpectReading(Action("attack"), expected[frame], performed, frame);
    }
}

// The button ends the frame up, yet both edge flags are set. Comparing the state at the frame's
// start and end would find no change and lose the tap, so edges have to be recorded as the events
// are applied.
TEST_F(InputTest, KeyTappedWithinOneFramePerformsAndCountsAsPressedAndReleased) {
    Next().keys = {KeyDown("Space"), KeyUp("Space")};
    int performed = 0;
    Action("jump").Subscribe([&](const InputAction& jump) {
        ++performed;
        EXPECT_TRUE(jump.WasPressedThisFrame());
    });
    Poll();
    ExpectReading(Action("jump"), {{0, 0}, false, true, true, 1}, performed, 0);
}

// The first jump subscribers are registered before attack's, yet attack is expected first:
// subscription order counts only among subscribers of the same action.
TEST_F(InputTest, PerformedCallbacksRunInSubscriptionOrderAfterTheWholeFrameIsApplied) {
    std::vector<std::string> calls;
    for (const char* who : {"first", "second", "third"}) {
        // who is captured by value because the loop variable is gone when the callback runs; calls
        // lives until the test ends and is shared by reference.
        Action("jump").Subscribe(
            [&calls, who](const InputAction&) { calls.push_back(std::string("jump:") + who); });
    }
    Action("attack").Subscribe([&](const InputAction&) { calls.push_back("attack"); });
    // A callback sees the frame's final state, including changes that came after its own.
    Action("jump").Subscribe([&](const InputAction&) {
        calls.push_back("move is " + std::to_string(static_cast<int>(Action("move").ReadVector2().x)));
    });
    // Right comes after Space in the list, so "move is 1" shows that callbacks wait for the
    // remaining events. Run at once, jump's callback would read 0.
    Next().keys = {KeyDown("J"), KeyDown("Space"), KeyDown("Right")};
    Poll();
    std::vector<std::string> expected = {"attack", "jump:first", "jump:second", "jump:third", "move is 1"};
    EXPECT_EQ(calls, expected);
}

// name also becomes the suffix of the test's name, so it must be unique within the suite and
// contain no spaces.
struct CompositeCase {
    const char* name;
    std::vector<const char*> held;
    Vector2 expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name when it
// reports the parameter.
void PrintTo(const CompositeCase& c, std::ostream* out) {
    *out << c.name;
}

class MoveCompositeTest : public InputTest, public ::testing::WithParamInterface<CompositeCase> {};

TEST_P(MoveCompositeTest, KeysMakeTheMoveValue) {
    // Next() gives the same pending frame until Poll, so the keys gather in one frame, in the
    // listed order.
    for (const char* key : GetParam().held) Next().keys.push_back(KeyDown(key));
    Poll();
    EXPECT_EQ(Action("move").ReadVector2(), GetParam().expected);
}

// Opposed keys of one binding add up to zero. In the last case the arrows give (-1, 0) with length
// 1, while D and W give (1, 1) with length about 1.41, so the binding listed later wins.
INSTANTIATE_TEST_SUITE_P(Keys, MoveCompositeTest,
                         ::testing::Values(CompositeCase{"nothing", {}, {0, 0}},
                                           CompositeCase{"left", {"Left"}, {-1, 0}},
                                           CompositeCase{"rightWithD", {"D"}, {1, 0}},
                                           CompositeCase{"leftAndRightCancel", {"Left", "Right"}, {0, 0}},
                                           CompositeCase{"diagonalIsNotShortened", {"Right", "Up"}, {1, 1}},
                                           CompositeCase{"downLeft", {"S", "A"}, {-1, -1}},
                                           // Equal strength: the binding listed first (the arrows) wins.
                                           CompositeCase{"arrowsBeforeWasd", {"Left", "D"}, {-1, 0}},
                                           CompositeCase{"strongerBindingWins", {"Left", "D", "W"}, {1, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputTest, NormalizedCompositeShortensDiagonals) {
    std::vector<std::string> errors;
    auto bindings = BindingSet::Parse(
        R"({"actions": {"move": {"kind": "value2d", "keys": [{"left": "A", "right": "D", "up": "W", "normalize": true}]}}})",
        "normalized.json", errors);
    // The message is evaluated only when the assertion fails, so errors.front() is not reached
    // after a successful parse.
    ASSERT_TRUE(bindings) << errors.front();
    // Has to come before the Poll: the fixture's own move bindings would leave this diagonal at
    // (1, 1). With normalize, (1, 1) is divided by its length 1.41421, which gives 0.70711 for
    // each part.
    input.ApplyBindings(*bindings);
    Next().keys = {KeyDown("D"), KeyDown("W")};
    Poll();
    EXPECT_NEAR(Action("move").ReadVector2().x, 0.70710678f, 1e-6f);
    EXPECT_NEAR(Action("move").ReadVector2().y, 0.70710678f, 1e-6f);
}

TEST_F(InputTest, ReleasingOneKeyOfAnOpposedPairMovesAtOnce) {
    Next().keys = {KeyDown("Left"), KeyDown("Right")};
    int performed = 0;
    Action("move").Subscribe([&](const InputAction&) { ++performed; });
    Poll();
    EXPECT_EQ(performed, 1);  // (-1, 0) and then back to (0, 0), all in one frame
    // Right is not sent again. Its held state outlives the frame in which the two cancelled, so
    // lifting Left alone turns (0, 0) into (1, 0), which is a second performance.
    Next().keys = {KeyUp("Left")};
    Poll();
    EXPECT_EQ(Action("move").ReadVector2(), Vector2(1, 0));
    EXPECT_EQ(performed, 2);
}

// The key is down first, and the pad and a scripted hold join it in the second frame. In the
// third, key and script let go while the pad still holds, so no release is seen until the pad
// comes up. performed stays at 1 because joining a button that is already down is no new press.
TEST_F(InputTest, ButtonStaysDownWhileAnyBindingHoldsIt) {
    int performed = 0;
    Action("jump").Subscribe([&](const InputAction&) { ++performed; });
    Next().keys = {KeyDown("Space")};
    Poll();
    Next().gamepadButtons = {PadDown("a")};
    Next().actions = {Hold("jump")};
    Poll();
    Next().keys = {KeyUp("Space")};
    Next().actions = {Release("jump")};
    Poll();
    EXPECT_TRUE(Action("jump").IsPressed());
    EXPECT_FALSE(Action("jump").WasReleasedThisFrame());
    Next().gamepadButtons = {PadUp("a")};
    Poll();
    EXPECT_FALSE(Action("jump").IsPressed());
    EXPECT_TRUE(Action("jump").WasReleasedThisFrame());
    EXPECT_EQ(performed, 1);
}

TEST_F(InputTest, StrongestTwoDimensionalSourceWins) {
    // The rest of the range is stretched from the dead zone's edge: (0.6 - 0.2) / (1 - 0.2) = 0.5.
    // Values therefore start from 0 at the edge instead of jumping to 0.2.
    Next().gamepadAxes = {{0, "leftx", 0.6f}};  // 0.5 after the 0.2 dead zone
    Poll();
    EXPECT_NEAR(Action("move").ReadVector2().x, 0.5f, 1e-6f);
    Next().keys = {KeyDown("Left")};
    Poll();
    EXPECT_EQ(Action("move").ReadVector2(), Vector2(-1, 0));
    // The stick has sent nothing since the first frame but still counts as 0.5. That beats the
    // scripted 0.25 once the key, with length 1, is gone.
    Next().keys = {KeyUp("Left")};
    Next().actions = {Axis("move", 0, 0.25f)};
    Poll();
    EXPECT_NEAR(Action("move").ReadVector2().x, 0.5f, 1e-6f);
}

// axes holds device values, where y points down; expected is what move reads, where y points up.
struct StickCase {
    const char* name;
    std::vector<GamepadAxisEvent> axes;
    Vector2 expected;
};

void PrintTo(const StickCase& c, std::ostream* out) {
    *out << c.name;
}

class StickTest : public InputTest, public ::testing::WithParamInterface<StickCase> {};

TEST_P(StickTest, StickReadsThroughARadialDeadZone) {
    Next().gamepadAxes = GetParam().axes;
    Poll();
    EXPECT_NEAR(Action("move").ReadVector2().x, GetParam().expected.x, 1e-5f);
    EXPECT_NEAR(Action("move").ReadVector2().y, GetParam().expected.y, 1e-5f);
}

// The dead zone applies to the length of the (x, y) pair, not to each axis. (0.6, -0.8) has length
// 1, so only the sign of y changes; (1, 1) has length 1.41 and is cut back to 0.70711 for each
// part. In the last case pad 0 gives 0.5 and pad 1 gives length 1, so pad 1 wins.
INSTANTIATE_TEST_SUITE_P(
    Sticks, StickTest,
    ::testing::Values(
        StickCase{"insideDeadZone", {{0, "leftx", 0.19f}}, {0, 0}},
        StickCase{"edgeOfDeadZoneIsZero", {{0, "leftx", 0.2f}}, {0, 0}},
        StickCase{"fullRight", {{0, "leftx", 1}}, {1, 0}},
        StickCase{"devicesPointYDown", {{0, "lefty", -1}}, {0, 1}},
        StickCase{"diagonalKeepsItsDirection", {{0, "leftx", 0.6f}, {0, "lefty", -0.8f}}, {0.6f, 0.8f}},
        StickCase{
            "cornerIsClampedToLengthOne", {{0, "leftx", 1}, {0, "lefty", 1}}, {0.70710678f, -0.70710678f}},
        StickCase{"rightStickIsNotBound", {{0, "rightx", 1}}, {0, 0}},
        StickCase{"strongestPadWins", {{0, "leftx", 0.6f}, {1, "leftx", -1}}, {-1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// WasReleasedThisFrame also reports the automatic release that follows a Press, here in the
// second, empty frame; WasLetGoThisFrame leaves that one out. The pad button, pressed and lifted
// in separate frames, does count as let go.
TEST_F(InputTest, AScriptedPressComingBackUpIsNotALetGo) {
    Next().actions = {Press("jump")};
    Poll();
    Poll();
    EXPECT_TRUE(Action("jump").WasReleasedThisFrame());
    EXPECT_FALSE(Action("jump").WasLetGoThisFrame()) << "a one-frame scripted press has no length";
    Next().gamepadButtons = {PadDown("a")};
    Poll();
    Next().gamepadButtons = {PadUp("a")};
    Poll();
    EXPECT_TRUE(Action("jump").WasLetGoThisFrame());
}

// No button-up and no centred axis is sent for pad 3. Its removal alone has to clear both, or jump
// would stay held and move would stay at (1, 0).
TEST_F(InputTest, UnpluggedGamepadLetsGoOfEverything) {
    Next().gamepadButtons = {PadDown("a", 3)};
    Next().gamepadAxes = {{3, "leftx", 1}};
    Poll();
    ASSERT_TRUE(Action("jump").IsPressed());
    Next().gamepadsRemoved = {3};
    Poll();
    EXPECT_FALSE(Action("jump").IsPressed());
    EXPECT_TRUE(Action("jump").WasReleasedThisFrame());
    EXPECT_EQ(Action("move").ReadVector2(), Vector2(0, 0));
}

// The result has length 1.41: like the keys, the d-pad keeps its full diagonal, where a stick
// would be clamped to length 1.
TEST_F(InputTest, DpadDrivesMoveAsFourButtons) {
    Next().gamepadButtons = {PadDown("dpleft"), PadDown("dpup")};
    Poll();
    EXPECT_EQ(Action("move").ReadVector2(), Vector2(-1, 1));
}

// ---- on-screen widgets ----

class RecordingPointer final : public PointerHandler {
public:
    // Keeps a reference, so the InputSystem must outlive this handler.
    explicit RecordingPointer(InputSystem& input) : input_(input) {}
    // Any kind other than Down sets the button to false, so Up releases it. The call is made from
    // inside a Poll, and the test relies on it taking effect in that same frame.
    void OnPointer(const PointerEvent& event) override {
        seen.push_back("pointer " + std::to_string(static_cast<int>(event.position.x)));
        // The on-screen jump button under the finger.
        input_.SetVirtualButton("jump", event.kind == PointerEvent::Kind::Down);
    }
    void OnWidget(const WidgetEvent& event) override { seen.push_back("widget " + event.path); }
    // Both callbacks write to one list, so the test can check that the pointer event is delivered
    // before the widget event.
    std::vector<std::string> seen;

private:
    InputSystem& input_;
};

TEST_F(InputTest, PointerEventsReachTheHandlerAndItsWidgetsDriveActionsThatFrame) {
    RecordingPointer pointer(input);
    input.SetPointerHandler(&pointer);
    int performed = 0;
    Action("jump").Subscribe([&](const InputAction&) { ++performed; });
    Next().pointer = {{PointerEvent::Kind::Down, {640, 360}}};
    Next().widgets = {{WidgetEvent::Kind::Click, "Canvas/Menu/Start", {}}};
    // Within this one Poll the handler receives the finger and sets the virtual button, and the
    // resulting press is still applied and passed to jump's subscriber.
    Poll();
    EXPECT_EQ(pointer.seen, (std::vector<std::string>{"pointer 640", "widget Canvas/Menu/Start"}));
    EXPECT_TRUE(Action("jump").WasPressedThisFrame());
    EXPECT_EQ(performed, 1);
    Next().pointer = {{PointerEvent::Kind::Up, {640, 360}}};
    Poll();
    EXPECT_TRUE(Action("jump").WasReleasedThisFrame());
}

TEST_F(InputTest, VirtualChangesMadeDuringTheFrameLandInTheNextOne) {
    input.SetVirtualValue(Action("move"), {0, 1});
    // The virtual value waits for the next Poll, so code reading the action during the current
    // frame sees no change halfway through.
    EXPECT_EQ(Action("move").ReadVector2(), Vector2(0, 0));
    Poll();
    EXPECT_EQ(Action("move").ReadVector2(), Vector2(0, 1));
    EXPECT_TRUE(Action("move").WasPressedThisFrame());
    // A virtual stick combines with the keys like any other binding, and holds until changed.
    Next().keys = {KeyDown("Left")};
    Poll();
    EXPECT_EQ(Action("move").ReadVector2(), Vector2(0, 1));
    // Key and virtual stick both had length 1, and the virtual value stood on that tie. Setting it
    // to zero lets the still held Left show through without a new key event.
    input.SetVirtualValue(Action("move"), {0, 0});
    Poll();
    EXPECT_EQ(Action("move").ReadVector2(), Vector2(-1, 0));
}

// With no handler set, the event becomes a log entry that names its kind and path.
TEST_F(InputTest, WidgetEventsWithoutAHandlerAreReportedNotLost) {
    Next().widgets = {{WidgetEvent::Kind::Drag, "Canvas/Jump", {30, -10}}};
    Poll();
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].message.find("drag Canvas/Jump"), std::string::npos);
}

// Each of the two frames holds four bad requests, eight in all, but four messages are expected,
// because a repeated problem is not logged again.
TEST_F(InputTest, ScriptedChangesToUnknownOrMismatchedActionsAreWarnedOnceAndIgnored) {
    for (int frame = 0; frame < 2; ++frame) {
        Next().actions = {Press("jmp"), Axis("jump", 1, 0), Press("move")};
        Next().keys = {KeyDown("Spce")};
        Poll();
    }
    EXPECT_FALSE(Action("jump").IsPressed());
    EXPECT_EQ(Action("move").ReadVector2(), Vector2(0, 0));
    std::vector<std::string> messages;
    for (const LogEntry& entry : log.Entries()) messages.push_back(entry.message);
    ASSERT_EQ(messages.size(), 4u);
    // The key's warning comes first although the test fills in actions before keys: a frame's keys
    // are applied ahead of its scripted actions.
    EXPECT_NE(messages[0].find("\"Spce\""), std::string::npos);
    EXPECT_NE(messages[1].find("\"jmp\""), std::string::npos);
    EXPECT_NE(messages[2].find("\"jump\" is a button"), std::string::npos);
    EXPECT_NE(messages[3].find("\"move\" is a 2D value"), std::string::npos);
    // By name, these calls answer an action of the wrong kind or an unknown name with false.
    EXPECT_FALSE(input.SetVirtualButton("move", true));
    EXPECT_FALSE(input.SetVirtualValue("nowhere", {1, 0}));
}

// If PollInput began an empty frame here, the pressed flag would already be gone. FramesPolled is
// 2 because it counts both ApplyFrame calls and not the PollInput without a source. The empty
// second frame clears the edge but leaves the key held.
TEST_F(InputTest, InputPolledElsewhereIsAppliedFrameByFrame) {
    input.SetSource(nullptr);
    InputFrame frame;
    frame.keys = {KeyDown("Space")};
    int performed = 0;
    Action("jump").Subscribe([&](const InputAction&) { ++performed; });
    input.ApplyFrame(frame);
    input.PollInput();  // without a source the frame is not this system's to run
    EXPECT_TRUE(Action("jump").WasPressedThisFrame());
    input.ApplyFrame({});
    EXPECT_TRUE(Action("jump").IsPressed());
    EXPECT_FALSE(Action("jump").WasPressedThisFrame());
    EXPECT_EQ(performed, 1);
    EXPECT_EQ(input.FramesPolled(), 2);
}

// Only the first of the two frames carries quit, so the request has to survive a later frame
// without it.
TEST_F(InputTest, QuitIsKept) {
    Next().quit = true;
    Poll(2);
    EXPECT_TRUE(input.QuitRequested());
}

}  // namespace
}  // namespace ember::input_test
