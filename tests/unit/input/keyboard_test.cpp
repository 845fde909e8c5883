/*
 * Checks how names turn into keys and pad controls, and how the keyboard's state follows key
 * events frame by frame. The name tests call the lookup functions directly and need no fixture.
 * The KeyboardTest cases put events into Next(), Poll once and then read the flags, so a row of
 * expected values describes one frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/gamepad_control.hpp"
#include "platform/input/key.hpp"
#include "tests/unit/input/input_fixture.hpp"

namespace ember::input_test {
namespace {

// Lookup ignores case, but KeyName gives back one fixed spelling: "b" is found and returns as "B".
TEST(KeyNames, SdlNamesResolveInAnyCaseAndOthersDoNot) {
    struct Case {
        const char* name;
        const char* canonical;  // nullptr: not a key
    };
    const Case cases[] = {{"Space", "Space"},
                          {"space", "Space"},
                          {"Left", "Left"},
                          {"Return", "Return"},
                          {"Escape", "Escape"},
                          {"b", "B"},
                          {"Left Shift", "Left Shift"},
                          {"Keypad 1", "Keypad 1"},
                          {"1", "1"},
                          {"Spce", nullptr},
                          {"", nullptr},
                          {"LeftArrow", nullptr},
                          {"a very long name that no key has at all", nullptr}};
    for (const Case& c : cases) {
        std::optional<Key> key = FindKey(c.name);
        ASSERT_EQ(key.has_value(), c.canonical != nullptr) << c.name;
        if (key) {
            EXPECT_EQ(KeyName(*key), c.canonical) << c.name;
        }
    }
    EXPECT_NE(*FindKey("Left"), *FindKey("Right"));
    // A default-constructed Key has an empty name, so it can stand for no key.
    EXPECT_EQ(KeyName(Key{}), "");
}

// Pad names, unlike key names, must match in case: "a" is a button and "A" is not. The kinds are
// separate too: "leftx" is an axis, so the stick lookup refuses it.
TEST(GamepadNames, ControllerNamesResolveExactly) {
    for (const char* name : {"a", "b", "x", "y", "start", "back", "leftshoulder", "rightshoulder", "dpup"}) {
        std::optional<GamepadButton> button = FindGamepadButton(name);
        ASSERT_TRUE(button) << name;
        EXPECT_EQ(GamepadButtonName(*button), name);
    }
    for (const char* name : {"leftx", "lefty", "rightx", "righty", "lefttrigger"})
        EXPECT_TRUE(FindGamepadAxis(name)) << name;
    for (const char* name : {"south", "A", "", "lefstick"}) EXPECT_FALSE(FindGamepadButton(name)) << name;
    EXPECT_EQ(FindGamepadStick("dpad"), GamepadStick::Dpad);
    EXPECT_FALSE(FindGamepadStick("leftx"));
}

// Equality and PrintTo let one assertion compare all three flags and print them by name when it
// fails.
struct KeyState {
    bool held, pressed, released;
    friend bool operator==(const KeyState&, const KeyState&) = default;
};

void PrintTo(const KeyState& s, std::ostream* out) {
    *out << "{held " << s.held << ", pressed " << s.pressed << ", released " << s.released << "}";
}

class KeyboardTest : public InputTest {
protected:
    KeyState State(const char* key) const {
        const Keyboard& keyboard = input.GetKeyboard();
        return {keyboard.IsHeld(key), keyboard.WasPressedThisFrame(key), keyboard.WasReleasedThisFrame(key)};
    }
};

TEST_F(KeyboardTest, KeysArePressedHeldAndReleasedPerFrame) {
    struct Step {
        std::vector<KeyEvent> events;
        KeyState space, b;
    };
    // In frame 3 B goes up and down again, so it ends held with both edges set. In frame 4 a
    // lower-case "b" lifts the key that "B" pressed. In frame 5 a further up sets no released
    // flag, because nothing was held.
    const std::vector<Step> steps = {
        {{KeyDown("Space")}, {true, true, false}, {false, false, false}},
        {{}, {true, false, false}, {false, false, false}},
        {{KeyDown("Space"), KeyDown("B")},
         {true, false, false},
         {true, true, false}},  // a repeat is no press
        {{KeyUp("Space"), KeyUp("B"), KeyDown("B")}, {false, false, true}, {true, true, true}},
        {{KeyUp("b")}, {false, false, false}, {false, false, true}},
        {{KeyUp("B")}, {false, false, false}, {false, false, false}},  // up of a key not held
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Next().keys = steps[i].events;
        Poll();
        EXPECT_EQ(State("Space"), steps[i].space) << "frame " << i;
        EXPECT_EQ(State("B"), steps[i].b) << "frame " << i;
    }
}

TEST_F(KeyboardTest, ResolvedKeysReadTheSame) {
    // A Key looked up beforehand must give the same answers as a name, even when the event spells
    // the name in another case.
    Key space = *FindKey("Space");
    Next().keys = {KeyDown("space")};
    Poll();
    EXPECT_TRUE(input.GetKeyboard().IsHeld(space));
    EXPECT_TRUE(input.GetKeyboard().WasPressedThisFrame(space));
    EXPECT_FALSE(input.GetKeyboard().IsHeld(Key{}));
}

}  // namespace
}  // namespace ember::input_test
