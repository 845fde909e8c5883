/*
 * Gives the input tests an InputSystem that reads planned frames instead of real devices. A test
 * fills the frame returned by Next, using the small event builders, and then calls Poll, which
 * makes the system take that frame from PlannedInput and update the actions bound by kBindings.
 * The frame number is shared through FramesPolled, so events must be planned before the poll that
 * is to read them.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/input/binding_set.hpp"
#include "platform/input/input_events.hpp"
#include "platform/input/input_system.hpp"
#include "platform/system/log.hpp"

namespace ember::input_test {

/// Frames laid out by number in advance; each is handed over (moved) when polled.
class PlannedInput final : public InputSource {
public:
    // Creates an empty frame on first use and returns the same one afterwards, so several
    // statements can add events to one frame.
    InputFrame& On(int frame) { return frames_[frame]; }
    InputFrame Poll(int frame) override {
        auto it = frames_.find(frame);
        // A frame with nothing planned is an empty input, which lets tests poll past their events.
        if (it == frames_.end()) return {};
        // The map entry is not a local variable, so without std::move the frame would be copied.
        // The entry stays in the map, moved from.
        return std::move(it->second);
    }

private:
    std::map<int, InputFrame> frames_;
};

inline KeyEvent KeyDown(std::string key) {
    return {std::move(key), KeyEvent::Kind::Down};
}
inline KeyEvent KeyUp(std::string key) {
    return {std::move(key), KeyEvent::Kind::Up};
}
inline ActionEvent Axis(std::string action, float x, float y) {
    return {ActionEvent::Kind::Axis, std::move(action), {x, y}};
}
// Press, hold and release carry no direction, so their value is left at its default.
inline ActionEvent Press(std::string action) {
    return {ActionEvent::Kind::Press, std::move(action), {}};
}
inline ActionEvent Hold(std::string action) {
    return {ActionEvent::Kind::Hold, std::move(action), {}};
}
inline ActionEvent Release(std::string action) {
    return {ActionEvent::Kind::Release, std::move(action), {}};
}
inline GamepadButtonEvent PadDown(std::string button, int pad = 0) {
    return {pad, std::move(button), GamepadButtonEvent::Kind::Down};
}
inline GamepadButtonEvent PadUp(std::string button, int pad = 0) {
    return {pad, std::move(button), GamepadButtonEvent::Kind::Up};
}

/// An InputSystem fed by planned frames, with the game's actions bound by `bindingsText`.
class InputTest : public ::testing::Test {
protected:
    // The two composites give move both arrow keys and WASD, and jump and attack have a key and a
    // gamepad button each.
    static constexpr const char* kBindings = R"({"actions": {
        "move": {"kind": "value2d",
                 "keys": [{"left": "Left", "right": "Right", "up": "Up", "down": "Down"},
                          {"left": "A", "right": "D", "up": "W", "down": "S"}],
                 "sticks": ["leftstick", "dpad"], "deadZone": 0.2},
        "jump": {"kind": "button", "keys": ["Space"], "buttons": ["a"]},
        "attack": {"kind": "button", "keys": ["J"], "buttons": ["x"]}
    }})";

    InputTest() {
        log.SetEcho(false);
        input.SetSource(&planned);
        std::vector<std::string> errors;
        auto bindings = BindingSet::Parse(kBindings, "test-bindings.json", errors);
        EXPECT_TRUE(errors.empty()) << errors.front();
        // Applying is skipped after a failed parse, which the line above has already reported.
        if (bindings) input.ApplyBindings(*bindings);
    }

    /// The frame the next poll reads.
    InputFrame& Next() { return planned.On(input.FramesPolled()); }
    // Each poll moves the frame number on, so Next refers to a fresh frame afterwards.
    void Poll(int frames = 1) {
        for (int i = 0; i < frames; ++i) input.PollInput();
    }
    InputAction& Action(std::string_view name) {
        InputAction* action = input.FindAction(name);
        EXPECT_NE(action, nullptr) << name;
        return *action;
    }

    Log log;
    // Must stay below log, which it is constructed with, since members are initialised in the
    // order of declaration.
    InputSystem input{log};
    PlannedInput planned;
};

}  // namespace ember::input_test
