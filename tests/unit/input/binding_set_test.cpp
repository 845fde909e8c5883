/*
 * Checks how JSON text becomes a set of input actions, and how that set drives live input. The
 * first tests give text to BindingSet::Parse and look either at the definitions it returns or at
 * the exact messages it adds to the caller's error list when it returns nothing. The later ones
 * load the game's own bindings file, apply it to the fixture's input, queue key and gamepad events
 * for the next poll, and read the actions after Poll(). Events must be queued before the poll that
 * is to see them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/input/binding_set.hpp"
#include "tests/unit/input/input_fixture.hpp"

namespace ember::input_test {
namespace {

// Wraps the entries in the outer object that the parser expects. The body is the bare list of
// "name": {...} pairs, separated by commas and without braces of its own. Cases about a wrong
// outer object write their whole text instead.
std::string Actions(const std::string& body) {
    return R"({"actions": {)" + body + "}}";
}

// The "keys" field takes two shapes, chosen by the action's kind: a button lists key names, while
// a value2d lists composites, objects that assign keys to directions. One action of each kind
// covers both.
TEST(BindingSet, ReadsEveryKindOfBinding) {
    std::vector<std::string> errors;
    auto set = BindingSet::Parse(Actions(R"(
        "move": {"kind": "value2d", "keys": [{"left": "Left", "right": "Right"}, {"up": "W", "normalize": true}],
                 "sticks": ["leftstick", "dpad"], "deadZone": 0.25},
        "dash": {"kind": "button", "keys": ["B", "Left Shift"], "buttons": ["leftshoulder", "rightshoulder"]})"),
                                 "bindings.json", errors);
    // The message is built only when the assertion fails, so front() is not called on the empty
    // list of a successful parse.
    ASSERT_TRUE(set) << errors.front();
    ASSERT_EQ(set->Actions().size(), 2u);
    EXPECT_EQ(set->Actions()[0].name, "move");  // the file's order

    const ActionDefinition& move = *set->Find("move");
    EXPECT_EQ(move.kind, ActionKind::Value2D);
    ASSERT_EQ(move.bindings.composites.size(), 2u);
    EXPECT_EQ(move.bindings.composites[0].left, FindKey("Left"));
    EXPECT_EQ(move.bindings.composites[0].right, FindKey("Right"));
    // A composite may name just some directions; those left out stay empty and are no error.
    EXPECT_FALSE(move.bindings.composites[0].up);
    EXPECT_TRUE(move.bindings.composites[1].normalize);
    EXPECT_EQ(move.bindings.sticks, (std::vector<GamepadStick>{GamepadStick::Left, GamepadStick::Dpad}));
    EXPECT_FLOAT_EQ(move.bindings.deadZone, 0.25f);

    const ActionDefinition& dash = *set->Find("dash");
    EXPECT_EQ(dash.kind, ActionKind::Button);
    EXPECT_EQ(dash.bindings.keys, (std::vector<Key>{*FindKey("B"), *FindKey("Left Shift")}));
    EXPECT_EQ(dash.bindings.buttons, (std::vector<GamepadButton>{*FindGamepadButton("leftshoulder"),
                                                                 *FindGamepadButton("rightshoulder")}));
    EXPECT_EQ(set->Find("jump"), nullptr);
}

// One broken input and the message it must give. The name also becomes the test's name, so it has
// to be unique and made of letters, digits or underscores.
struct BadCase {
    const char* name;
    std::string text;
    std::string expected;  // the whole message after "bad.json: "
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of BadCase.
// It makes reports show the case's name instead of the raw contents of the struct.
void PrintTo(const BadCase& c, std::ostream* out) {
    *out << c.name;
}

class BadBindingsTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadBindingsTest, ErrorNamesTheFileTheActionAndTheField) {
    std::vector<std::string> errors;
    EXPECT_FALSE(BindingSet::Parse(GetParam().text, "bad.json", errors));
    // Exactly one message is required, so a single mistake must not set off further complaints
    // about the same action.
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    EXPECT_EQ(errors[0], "bad.json: " + GetParam().expected);
}

// Each text has a single mistake. The expected message gives the path to it, with list positions
// counted from 0: the misspelled second key is keys[1], and a bad direction in the first composite
// is keys[0].left. The offending value is repeated as JSON, so strings appear in quotes and
// numbers bare. A dead zone of exactly 1 is refused, since the range stops short of it.
INSTANTIATE_TEST_SUITE_P(
    Errors, BadBindingsTest,
    ::testing::Values(
        BadCase{
            "unknownKind", Actions(R"("jump": {"kind": "trigger"})"),
            R"(action "jump": field kind: unknown action kind "trigger" (expected "button" or "value2d"))"},
        BadCase{"kindOfWrongType", Actions(R"("jump": {"kind": 3})"),
                R"(action "jump": field kind: unknown action kind 3 (expected "button" or "value2d"))"},
        BadCase{"missingKind", Actions(R"("jump": {"keys": ["Space"]})"),
                R"(action "jump": field kind: missing ("button" or "value2d"))"},
        BadCase{"unknownKeyName", Actions(R"("jump": {"kind": "button", "keys": ["Space", "Spce"]})"),
                R"(action "jump": field keys[1]: unknown key name "Spce")"},
        BadCase{"keyOfWrongType", Actions(R"("jump": {"kind": "button", "keys": [32]})"),
                R"(action "jump": field keys[0]: expected a key name, got 32)"},
        BadCase{"keysNotAList", Actions(R"("jump": {"kind": "button", "keys": "Space"})"),
                R"(action "jump": field keys: expected a list, got "Space")"},
        BadCase{"unknownCompositeKey",
                Actions(R"("move": {"kind": "value2d", "keys": [{"left": "Lft", "right": "Right"}]})"),
                R"(action "move": field keys[0].left: unknown key name "Lft")"},
        BadCase{
            "compositeNotAnObject", Actions(R"("move": {"kind": "value2d", "keys": ["Left"]})"),
            R"(action "move": field keys[0]: expected {"up", "down", "left", "right"} key names, got "Left")"},
        BadCase{"compositeWithoutKeys",
                Actions(R"("move": {"kind": "value2d", "keys": [{"normalize": true}]})"),
                R"(action "move": field keys[0]: names no key)"},
        BadCase{
            "compositeUnknownField",
            Actions(R"("move": {"kind": "value2d", "keys": [{"left": "A", "rigth": "D"}]})"),
            R"(action "move": field keys[0].rigth: unknown field (a composite has up, down, left, right, normalize))"},
        BadCase{"normalizeOfWrongType",
                Actions(R"("move": {"kind": "value2d", "keys": [{"left": "A", "normalize": "yes"}]})"),
                R"(action "move": field keys[0].normalize: expected true or false, got "yes")"},
        BadCase{"deadZoneOfWrongType", Actions(R"("move": {"kind": "value2d", "deadZone": "big"})"),
                R"(action "move": field deadZone: expected a number from 0 to below 1, got "big")"},
        BadCase{"deadZoneOutOfRange", Actions(R"("move": {"kind": "value2d", "deadZone": 1})"),
                R"(action "move": field deadZone: expected a number from 0 to below 1, got 1)"},
        BadCase{
            "unknownButton", Actions(R"("jump": {"kind": "button", "buttons": ["south"]})"),
            R"(action "jump": field buttons[0]: expected a gamepad button name ("a", "start", "leftshoulder", ...), got "south")"},
        BadCase{
            "unknownStick", Actions(R"("move": {"kind": "value2d", "sticks": ["leftx"]})"),
            R"(action "move": field sticks[0]: expected "leftstick", "rightstick" or "dpad", got "leftx")"},
        BadCase{"sticksOnAButton", Actions(R"("jump": {"kind": "button", "sticks": ["dpad"]})"),
                R"(action "jump": field sticks: a button action takes keys and buttons)"},
        BadCase{
            "buttonsOnAValue", Actions(R"("move": {"kind": "value2d", "buttons": ["a"]})"),
            R"(action "move": field buttons: a value2d action takes keys (composites), sticks and deadZone)"},
        BadCase{"misspelledField", Actions(R"("jump": {"kind": "button", "butons": ["a"]})"),
                R"(action "jump": field butons: unknown field)"},
        BadCase{"actionNotAnObject", Actions(R"("jump": "Space")"),
                R"(action "jump": expected an object with a kind and bindings, got "Space")"},
        BadCase{"repeatedField", Actions(R"("jump": {"kind": "button", "keys": ["Space"], "keys": ["B"]})"),
                R"(action "jump": field keys: given more than once)"},
        BadCase{"repeatedAction", Actions(R"("jump": {"kind": "button"}, "jump": {"kind": "button"})"),
                R"(action "jump" is given more than once)"},
        BadCase{"noActions", R"({"action": {}})", "field actions: expected an object of actions by name"},
        BadCase{"notAnObject", "[]", "field actions: expected an object of actions by name"}),
    [](const auto& info) { return std::string(info.param.name); });

// Parsing goes on after a bad action, so one run lists the mistakes of both actions, in the order
// in which the file gives them.
TEST(BindingSet, ReportsEveryProblemAtOnce) {
    std::vector<std::string> errors;
    EXPECT_FALSE(BindingSet::Parse(Actions(R"("jump": {"kind": "button", "keys": ["Spce"]},
                                              "move": {"kind": "value2d", "sticks": ["leftx"]})"),
                                   "bad.json", errors));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("\"jump\""), std::string::npos);
    EXPECT_NE(errors[1].find("\"move\""), std::string::npos);
}

TEST(BindingSet, UnreadableOrBrokenFilesAreNamed) {
    std::vector<std::string> errors;
    EXPECT_FALSE(BindingSet::Load("/nonexistent/bindings.json", errors));
    EXPECT_FALSE(BindingSet::Parse(R"({"actions": {"jump": )", "broken.json", errors));
    // Both calls share one list, so two entries also show that a call adds its message without
    // clearing earlier ones.
    ASSERT_EQ(errors.size(), 2u);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix and
    // leaves the rest of the message free.
    EXPECT_EQ(errors[0].rfind("/nonexistent/bindings.json: cannot be read", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1].rfind("broken.json: parse error at line 1, column ", 0), 0u) << errors[1];
}

// If the variable is not set, the path is relative to the working directory, so the tests must
// then be run from the top of the source tree.
std::filesystem::path ShippedBindings() {
    const char* root = std::getenv("EMBERLINE_SOURCE_DIR");
    return std::filesystem::path(root ? root : ".") / "data" / "input" / "bindings.json";
}

class ShippedBindingsTest : public InputTest {
protected:
    // A fatal assertion cannot be used in a constructor, because it returns from the function. The
    // check is therefore a non-fatal one, and the `if` keeps a failed load from being
    // dereferenced.
    ShippedBindingsTest() {
        std::vector<std::string> errors;
        auto set = BindingSet::Load(ShippedBindings(), errors);
        EXPECT_TRUE(set) << ::testing::PrintToString(errors);
        if (set) input.ApplyBindings(*set);
    }
};

TEST_F(ShippedBindingsTest, TheGamesActionsExistWithTheirKinds) {
    for (const char* name :
         {"jump", "attack", "collect", "up", "down", "interact", "pause", "dash", "submit"}) {
        // This one is fatal because the next line uses the pointer.
        ASSERT_NE(input.FindAction(name), nullptr) << name;
        EXPECT_EQ(input.FindAction(name)->Kind(), ActionKind::Button) << name;
    }
    EXPECT_EQ(Action("move").Kind(), ActionKind::Value2D);
}

TEST_F(ShippedBindingsTest, KeyboardAndGamepadDriveTheSameActions) {
    Next().keys = {KeyDown("Space"), KeyDown("A"), KeyDown("Escape"), KeyDown("Return")};
    Poll();
    EXPECT_TRUE(Action("jump").IsPressed());
    EXPECT_TRUE(Action("pause").IsPressed());
    EXPECT_TRUE(Action("interact").IsPressed());
    EXPECT_EQ(Action("move").ReadVector2(), Vector2(-1, 0));
    // The keys are released in the same poll that presses the pad, so what is still pressed
    // afterwards comes from the gamepad. With A still held, its pull to the left would also work
    // against the stick.
    Next().keys = {KeyUp("Space"), KeyUp("A"), KeyUp("Escape"), KeyUp("Return")};
    Next().gamepadButtons = {PadDown("a"), PadDown("x"), PadDown("y"), PadDown("rightshoulder")};
    Next().gamepadAxes = {{0, "leftx", 1}};
    Poll();
    // Four pad buttons press five actions, so at least one button is bound to more than one of
    // them.
    for (const char* name : {"jump", "attack", "collect", "dash", "submit"}) {
        EXPECT_TRUE(Action(name).IsPressed()) << name;
    }
    EXPECT_FALSE(Action("pause").IsPressed());
    EXPECT_EQ(Action("move").ReadVector2(), Vector2(1, 0));
}

TEST_F(ShippedBindingsTest, RebindingKeepsSubscriptions) {
    int performed = 0;
    // The subscription is made before the bindings are swapped. If ApplyBindings replaced the
    // action instead of changing its bindings, the callback would be lost and the count below
    // would stay at 0.
    Action("jump").Subscribe([&](const InputAction&) { ++performed; });
    std::vector<std::string> errors;
    auto set =
        BindingSet::Parse(Actions(R"("jump": {"kind": "button", "keys": ["K"]})"), "rebind.json", errors);
    ASSERT_TRUE(set);
    input.ApplyBindings(*set);
    // K is bound only by the new set, and pressing it must reach the old subscriber once. Space
    // goes down in the same poll and must not add a second call.
    Next().keys = {KeyDown("Space"), KeyDown("K")};
    Poll();
    EXPECT_EQ(performed, 1);
    EXPECT_TRUE(Action("move").Bindings().composites.empty());  // not in the new set: unbound
}

}  // namespace
}  // namespace ember::input_test
