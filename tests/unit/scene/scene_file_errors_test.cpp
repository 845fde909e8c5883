/*
 * Checks that faulty scene files are refused with messages naming the file, the object and the
 * field. Faults inside a readable file are collected and compared as an exact ordered list, while
 * a file that cannot be parsed or has the wrong outer shape gives one message. The tables feed
 * small faulty snippets to two parameterized tests, and the tests after them cover nesting, size,
 * id scope and files cut short. In each case a test writes its files first, then calls Build and
 * inspects the errors it returns.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/unit/scene/scene_file_test_support.hpp"

namespace ember::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;
using ::testing::StartsWith;

class SceneFileErrors : public SceneFileTest {};

// The expected order is part of the test. The duplicate id and the missing prefab, both on
// children, come before the parent's own layer, component and field faults. The field faults then
// follow the order of the file, and one bad value does not hide the next.
TEST_F(SceneFileErrors, EveryFaultOfAFileIsReportedInOnePass) {
    WriteScene("Broken", R"(
      {"name": "Level", "layer": "Water", "components": [
         {"type": "SfNothing"},
         {"type": "SfKinds", "fields": {"count": "many", "sped": 1, "other": "Level/Gone",
                                        "clip": "audio/missing.clip", "target": "Level/Plain"}}],
       "children": [
         {"name": "Plain", "id": "dup"},
         {"name": "Twin", "id": "dup"},
         {"name": "Coin", "prefab": "NoSuchPrefab"}]})");
    // Common start of the expected messages, kept short so that the part that differs can be read.
    const std::string f = "data/scenes/Broken.scene.json: ";
    std::vector<SceneObject*> roots;
    EXPECT_THAT(
        Build("Broken", &roots),
        ElementsAre(f + "object \"Level/Twin\": id \"dup\" is also the id of \"Level/Plain\"",
                    f + "object \"Level/Coin\": prefab \"NoSuchPrefab\": no such prefab "
                        "(data/prefabs/NoSuchPrefab.prefab.json)",
                    f + "object \"Level\": layer: \"Water\" is not a layer name",
                    f + "object \"Level\": component \"SfNothing\": no component type has this name",
                    f + "object \"Level\": field SfKinds.count: expected a whole number, got \"many\"",
                    f + "object \"Level\": field SfKinds.sped: SfKinds has no field of this name",
                    f + "object \"Level\": field SfKinds.other: no object \"Level/Gone\" in this scene",
                    f + "object \"Level\": field SfKinds.clip: cannot load SfClip \"audio/missing.clip\": "
                        "no such file",
                    f + "object \"Level\": field SfKinds.target: object \"Level/Plain\" has no SfTarget"));
    // Nothing of a broken scene is made live.
    EXPECT_EQ(world.FindByPath("Level"), nullptr);
    // Stops the test here if the list is not of size one, since the next line indexes it. The root
    // is still handed back despite the errors, but it stays staged, which fits its absence from
    // the world above.
    ASSERT_THAT(roots, SizeIs(1));
    EXPECT_TRUE(roots[0]->IsStaged());
}

// One faulty "objects" list and the messages it must give, in order. More than one may be due: a
// misspelt "nmae" is both a missing "name" and an unknown key. An object without a usable name is
// called by its position, so the first one is "[0]", while a named child is called by its path,
// such as "A/B".
struct ObjectCase {
    std::string objects;                // the inside of "objects": [...]
    std::vector<std::string> expected;  // each after "data/scenes/Case.scene.json: "
};

// GoogleTest finds this overload by argument type and uses it when it describes a parameter, so a
// failure shows the JSON snippet instead of the raw bytes of the struct.
void PrintTo(const ObjectCase& c, std::ostream* out) {
    *out << c.objects;
}

// Joins the scene fixture with the parameter interface. TestWithParam cannot be used because it
// brings in its own testing::Test base, and the fixture already has one.
class SceneFileBadObjects : public SceneFileTest, public ::testing::WithParamInterface<ObjectCase> {};

// Shared by the Objects, Components and Values tables. The full list must match, so a case also
// fails if one fault causes an extra message further on.
TEST_P(SceneFileBadObjects, AreReportedWithFileObjectAndField) {
    // Files that some of the Values cases point to; the other cases ignore them. The first exists
    // but is corrupt, and writing "keep" makes "audio/folder" a directory, which gives "not a
    // file" instead of "no such file".
    data.Write("audio/bad.clip", "bad\n");
    data.Write("audio/folder/keep", "");
    WriteScene("Case", GetParam().objects);
    std::vector<std::string> expected;
    // The tables leave out the file part, which is the same for each case because the scene is
    // written as "Case".
    for (const std::string& message : GetParam().expected)
        expected.push_back("data/scenes/Case.scene.json: " + message);
    EXPECT_THAT(Build("Case"), ElementsAreArray(expected)) << GetParam().objects;
}

// Wraps field text in one object "A" with one SfKinds component, so the Values cases show just the
// faulty field. For example, the text "on": 1 becomes {"name": "A", "components": [{"type":
// "SfKinds", "fields": {"on": 1}}]}. The argument is pasted in unescaped, which lets a case repeat
// a key or give several fields, and means it must be written as JSON.
std::string Kinds(const std::string& fields) {
    return R"({"name": "A", "components": [{"type": "SfKinds", "fields": {)" + fields + "}}]}";
}

// Objects: missing and repeated keys, wrong types.
INSTANTIATE_TEST_SUITE_P(
    Objects, SceneFileBadObjects,
    ::testing::Values(
        ObjectCase{R"("A")", {"object \"[0]\": expected an object, got \"A\""}},
        ObjectCase{R"({"nmae": "A"})",
                   {"object \"[0]\": missing \"name\"", "object \"[0]\": unknown key \"nmae\""}},
        ObjectCase{R"({"name": "A", "name": "B"})", {"object \"A\": key \"name\" is given more than once"}},
        ObjectCase{R"({"name": 5})",
                   {"object \"[0]\": key \"name\": expected a non-empty name without \"/\", got 5"}},
        ObjectCase{R"({"name": "A/B"})",
                   {"object \"[0]\": key \"name\": expected a non-empty name without \"/\", got \"A/B\""}},
        ObjectCase{R"({"name": "A", "tag": 3})",
                   {"object \"A\": key \"tag\": expected a non-empty string, got 3"}},
        ObjectCase{R"({"name": "A", "active": 1})",
                   {"object \"A\": key \"active\": expected true or false, got 1"}},
        ObjectCase{R"({"name": "A", "id": ""})",
                   {"object \"A\": key \"id\": expected a non-empty string, got \"\""}},
        ObjectCase{R"({"name": "A", "layer": -1})", {"object \"A\": layer: layer -1 is outside 0 to 31"}},
        ObjectCase{R"({"name": "A", "layer": 32})", {"object \"A\": layer: layer 32 is outside 0 to 31"}},
        ObjectCase{R"({"name": "A", "layer": 1.5})",
                   {"object \"A\": layer: expected a whole number, got 1.5"}},
        ObjectCase{R"({"name": "A", "layer": [1]})",
                   {"object \"A\": key \"layer\": expected a layer number (0 to 31) or name, got a list"}},
        ObjectCase{R"({"name": "A", "transform": {"position": "x"}})",
                   {"object \"A\": transform.position: expected [x, y] or [x, y, z], got \"x\""}},
        ObjectCase{
            R"({"name": "A", "transform": {"position": [1, 1e39]}})",
            {"object \"A\": transform.position: [1]: 1e39 is out of range for a number (about -3.4e38 to "
             "3.4e38)"}},
        ObjectCase{R"({"name": "A", "transform": {"rotation": [1, 2]}})",
                   {"object \"A\": transform.rotation: expected degrees about z or [x, y, z] in degrees, got "
                    "a list"}},
        ObjectCase{R"({"name": "A", "transform": {"scale": [1, 2, 3, 4]}})",
                   {"object \"A\": transform.scale: expected a number, [x, y] or [x, y, z], got a list"}},
        ObjectCase{R"({"name": "A", "transform": {"pos": [1, 2]}})",
                   {"object \"A\": transform: unknown key \"pos\""}},
        ObjectCase{
            R"({"name": "A", "transform": [1, 2]})",
            {"object \"A\": key \"transform\": expected an object with position, rotation and scale, got a "
             "list"}},
        ObjectCase{R"({"name": "A", "children": {}})",
                   {"object \"A\": key \"children\": expected a list, got an object"}},
        ObjectCase{R"({"name": "A", "children": [{"name": "B", "active": "no"}]})",
                   {"object \"A/B\": key \"active\": expected true or false, got \"no\""}},
        ObjectCase{
            R"({"name": "A", "overrides": {}})",
            {"object \"A\": key \"overrides\": only a prefab instance (with \"prefab\") has overrides"}},
        ObjectCase{R"({"name": "A", "prefab": ""})",
                   {"object \"A\": key \"prefab\": expected a prefab name, got \"\""}},
        ObjectCase{R"({"name": "A", "prefab": "../scenes/Case"})",
                   {"object \"A\": prefab \"../scenes/Case\": \"../scenes/Case\" leaves the data folder"}}));

// Components.
INSTANTIATE_TEST_SUITE_P(
    Components, SceneFileBadObjects,
    ::testing::Values(
        ObjectCase{R"({"name": "A", "components": {}})",
                   {"object \"A\": key \"components\": expected a list, got an object"}},
        ObjectCase{R"({"name": "A", "components": [3]})",
                   {"object \"A\": components[0]: expected an object with \"type\", got 3"}},
        ObjectCase{R"({"name": "A", "components": [{"fields": {}}]})",
                   {"object \"A\": components[0]: missing \"type\""}},
        ObjectCase{R"({"name": "A", "components": [{"type": 7}]})",
                   {"object \"A\": components[0]: key \"type\": expected a type name, got 7"}},
        ObjectCase{R"({"name": "A", "components": [{"type": "SfKinds", "enabled": "yes"}]})",
                   {"object \"A\": component SfKinds: key \"enabled\": expected true or false, got \"yes\""}},
        ObjectCase{R"({"name": "A", "components": [{"type": "SfKinds", "feilds": {}}]})",
                   {"object \"A\": component SfKinds: unknown key \"feilds\""}},
        ObjectCase{R"({"name": "A", "components": [{"type": "SfKinds", "fields": [1]}]})",
                   {"object \"A\": component SfKinds: key \"fields\": expected an object of field values, "
                    "got a list"}},
        ObjectCase{R"({"name": "A", "components": [{"type": "Transform"}]})",
                   {"object \"A\": component \"Transform\": every object has one; set it with the object's "
                    "\"transform\""}},
        ObjectCase{R"({"name": "A", "components": [{"type": "SfShape"}]})",
                   {"object \"A\": component \"SfShape\": is abstract; name one of its concrete types"}}));

// Field values: wrong types, huge and negative numbers, unresolved references, unsafe paths.
INSTANTIATE_TEST_SUITE_P(
    Values, SceneFileBadObjects,
    ::testing::Values(
        ObjectCase{Kinds(R"("count": 1, "count": 2)"),
                   {"object \"A\": field SfKinds.count: given more than once"}},
        ObjectCase{
            Kinds(R"("count": 3000000000)"),
            {"object \"A\": field SfKinds.count: 3000000000 is out of range for a whole number (-2147483648 "
             "to 2147483647)"}},
        ObjectCase{
            Kinds(R"("count": -1e10)"),
            {"object \"A\": field SfKinds.count: -1e10 is out of range for a whole number (-2147483648 to "
             "2147483647)"}},
        ObjectCase{
            Kinds(R"("count": 18446744073709551615)"),
            {"object \"A\": field SfKinds.count: 18446744073709551615 is out of range for a whole number "
             "(-2147483648 to 2147483647)"}},
        ObjectCase{Kinds(R"("count": 1.5)"),
                   {"object \"A\": field SfKinds.count: expected a whole number, got 1.5"}},
        ObjectCase{Kinds(R"("speed": 1e39)"),
                   {"object \"A\": field SfKinds.speed: 1e39 is out of range for a number (about -3.4e38 to "
                    "3.4e38)"}},
        ObjectCase{Kinds(R"("speed": -4e38)"),
                   {"object \"A\": field SfKinds.speed: -4e38 is out of range for a number (about -3.4e38 to "
                    "3.4e38)"}},
        ObjectCase{Kinds(R"("speed": "fast")"),
                   {"object \"A\": field SfKinds.speed: expected a number, got \"fast\""}},
        ObjectCase{Kinds(R"("on": 1)"), {"object \"A\": field SfKinds.on: expected true or false, got 1"}},
        ObjectCase{Kinds(R"("label": 5)"), {"object \"A\": field SfKinds.label: expected a string, got 5"}},
        ObjectCase{Kinds(R"("v2": [1, 2, 3])"),
                   {"object \"A\": field SfKinds.v2: expected [x, y], got a list"}},
        ObjectCase{Kinds(R"("v3": [1, true])"),
                   {"object \"A\": field SfKinds.v3: [1]: expected a number, got true"}},
        ObjectCase{
            Kinds(R"("tint": "#12345")"),
            {"object \"A\": field SfKinds.tint: expected \"#rrggbb\" or \"#rrggbbaa\", got \"#12345\""}},
        ObjectCase{
            Kinds(R"("tint": "#gg0000")"),
            {"object \"A\": field SfKinds.tint: expected \"#rrggbb\" or \"#rrggbbaa\", got \"#gg0000\""}},
        ObjectCase{
            Kinds(R"("tint": [1, 1])"),
            {"object \"A\": field SfKinds.tint: expected [r, g, b], [r, g, b, a] or \"#rrggbb(aa)\", got a "
             "list"}},
        ObjectCase{Kinds(R"("mask": -1)"),
                   {"object \"A\": field SfKinds.mask: expected the mask's bits as a whole number from 0 to "
                    "4294967295, got -1"}},
        ObjectCase{Kinds(R"("mask": ["Watr"])"),
                   {"object \"A\": field SfKinds.mask: [0]: \"Watr\" is not a layer name"}},
        ObjectCase{Kinds(R"("mask": [40])"),
                   {"object \"A\": field SfKinds.mask: [0]: layer 40 is outside 0 to 31"}},
        ObjectCase{
            Kinds(R"("curve": {"keys": [[0]]})"),
            {"object \"A\": field SfKinds.curve: keys[0]: expected [time, value] or [time, value, inSlope, "
             "outSlope], got a list"}},
        ObjectCase{
            Kinds(R"("curve": {"keys": [[0, 1, "up", 0]]})"),
            {"object \"A\": field SfKinds.curve: keys[0]: [2]: expected a number, \"inf\" or \"-inf\", got "
             "\"up\""}},
        ObjectCase{
            Kinds(R"("curve": [[0, 1]])"),
            {"object \"A\": field SfKinds.curve: expected {\"keys\": [[time, value, inSlope, outSlope], "
             "...]}, got a list"}},
        ObjectCase{Kinds(R"("mood": "Cross")"),
                   {"object \"A\": field SfKinds.mood: expected a whole number, got \"Cross\""}},
        ObjectCase{Kinds(R"("other": 5)"),
                   {"object \"A\": field SfKinds.other: expected an object path (\"Root/Child\") or \"#id\", "
                    "got 5"}},
        ObjectCase{Kinds(R"("other": "#nope")"),
                   {"object \"A\": field SfKinds.other: no object has the id \"nope\" in this scene"}},
        ObjectCase{Kinds(R"("anchor": "A/Hand")"),
                   {"object \"A\": field SfKinds.anchor: no object \"A/Hand\" in this scene"}},
        ObjectCase{Kinds(R"("numbers": 5)"), {"object \"A\": field SfKinds.numbers: expected a list, got 5"}},
        ObjectCase{Kinds(R"("numbers": [1, "x"])"),
                   {"object \"A\": field SfKinds.numbers: [1]: expected a whole number, got \"x\""}},
        ObjectCase{Kinds(R"("points": [[0, 1], [2]])"),
                   {"object \"A\": field SfKinds.points: [1]: expected [x, y], got a list"}},
        ObjectCase{Kinds(R"("others": ["A", "B"])"),
                   {"object \"A\": field SfKinds.others: [1]: no object \"B\" in this scene"}},
        ObjectCase{Kinds(R"("clip": 3)"),
                   {"object \"A\": field SfKinds.clip: expected a path relative to the data folder, got 3"}},
        ObjectCase{Kinds(R"("clip": "../outside.clip")"),
                   {"object \"A\": field SfKinds.clip: \"../outside.clip\" leaves the data folder"}},
        ObjectCase{
            Kinds(R"("clip": "audio/../../../etc/passwd")"),
            {"object \"A\": field SfKinds.clip: \"audio/../../../etc/passwd\" leaves the data folder"}},
        ObjectCase{
            Kinds(R"("clip": "/etc/passwd")"),
            {"object \"A\": field SfKinds.clip: \"/etc/passwd\" is an absolute path; data paths are relative "
             "to the data folder"}},
        ObjectCase{Kinds(R"("clip": "audio/bad.clip")"),
                   {"object \"A\": field SfKinds.clip: cannot load SfClip \"audio/bad.clip\": corrupt clip"}},
        ObjectCase{Kinds(R"("clip": "audio/folder")"),
                   {"object \"A\": field SfKinds.clip: cannot load SfClip \"audio/folder\": not a file"}}));

// Holds the text of a whole file, unlike ObjectCase, because these faults lie in the syntax or in
// the outermost object.
struct FileCase {
    const char* text;
    const char* expected;  // what follows "data/scenes/Case.scene.json: "
};

// Same purpose as the overload for ObjectCase: a failing case is shown by its text.
void PrintTo(const FileCase& c, std::ostream* out) {
    *out << c.text;
}

class SceneFileBadFiles : public SceneFileTest, public ::testing::WithParamInterface<FileCase> {};

// The text is written as it stands, without the wrapping that supplies "objects" elsewhere, so a
// case can leave out or damage that key too.
TEST_P(SceneFileBadFiles, AreRefusedWithThePlaceAndReason) {
    data.Write("scenes/Case.scene.json", GetParam().text);
    std::vector<std::string> errors = Build("Case");
    // A fault at this level ends the reading, so one message is expected and no follow-up errors.
    // ASSERT is needed because the next line reads errors[0].
    ASSERT_THAT(errors, SizeIs(1)) << GetParam().text;
    EXPECT_THAT(errors[0], StartsWith(std::string("data/scenes/Case.scene.json: ") + GetParam().expected));
}

// The numbers here differ from those in the object tables. 1e39 fits a double but not a float, so
// it parses and is refused later as a field value, while 1e999 fits no double and stops the
// parser. Columns count from 1: in {"objects": [} the stray brace is the 14th character. The byte
// \xff cannot occur in UTF-8, and NaN is not a JSON value.
INSTANTIATE_TEST_SUITE_P(
    Files, SceneFileBadFiles,
    ::testing::Values(
        FileCase{
            "",
            "parse error at line 1, column 1: syntax error while parsing value - unexpected end of input"},
        // No double holds it, so the parser stops there; the message names the key.
        FileCase{"{\"objects\": [{\"name\": \"A\", \"transform\": {\"position\": [1, 1e999]}}]}",
                 "the number 1e999 is too large (in objects[0].transform.position[1])"},
        FileCase{"{\"objects\": [{\"name\": \"A\", \"components\": [{\"type\": \"SfKinds\", \"fields\": "
                 "{\"speed\": -1e999}}]}]}",
                 "the number -1e999 is too large (in objects[0].components[0].fields.speed)"},
        FileCase{"{\"objects\": [}", "parse error at line 1, column 14: syntax error while parsing value"},
        FileCase{"{\"objects\": [{\"name\": \"A\",\n \"active\": tru}]}", "parse error at line 2, column"},
        FileCase{"{\"objects\": [{\"name\": \"A\", \"transform\": {\"position\": [1, NaN]}}]}",
                 "parse error at line 1"},
        FileCase{"{\"objects\": [{\"name\": \"\xff\"}]}", "parse error at line 1"},
        FileCase{"[]", "expected an object with \"objects\", the list of root objects; got a list"},
        FileCase{"{}", "missing \"objects\", the list of root objects"},
        FileCase{"{\"objects\": {}}", "key \"objects\": expected a list, got an object"},
        FileCase{"{\"objects\": [], \"extra\": 1}", "unknown key \"extra\""},
        FileCase{"{\"objects\": [], \"objects\": []}", "key \"objects\" is given more than once"}));

// The file ends right after the colon of "count", so the parser fails with that key open. The
// message must give the path down to it, list positions included, because a line and column alone
// are hard to follow in a long file.
TEST_F(SceneFileErrors, ParseErrorsNameTheKeyBeingRead) {
    data.Write("scenes/Cut.scene.json",
               R"({"objects": [{"name": "A", "components": [{"type": "SfKinds", "fields": {"count": )");
    std::vector<std::string> errors = Build("Cut");
    ASSERT_THAT(errors, SizeIs(1));
    EXPECT_THAT(errors[0], HasSubstr("(in objects[0].components[0].fields.count)"));
}

// Parsing, building or freeing values this deep by recursion could exhaust the stack, so the limit
// has to act while the text is being read.
TEST_F(SceneFileErrors, DeepNestingIsRefusedBeforeItIsBuilt) {
    std::string deep =
        "{\"objects\": [{\"name\": \"A\", \"components\": [{\"type\": \"SfKinds\", \"fields\": "
        "{\"numbers\": ";
    // The brackets are balanced and the tail closes fields, component, list, object, list and file
    // in turn. The text is therefore valid JSON, and depth is the one reason left to refuse it.
    deep += std::string(100000, '[') + std::string(100000, ']') + "}}]}]}";
    data.Write("scenes/Deep.scene.json", deep);
    std::vector<std::string> errors = Build("Deep");
    ASSERT_THAT(errors, SizeIs(1));
    EXPECT_THAT(errors[0], StartsWith("data/scenes/Deep.scene.json: nested deeper than 64 levels"));

    // Deep object hierarchies stop at the same limit.
    std::string tower = "{\"objects\": [";
    // Each round opens two levels, an object and its "children" list. Forty rounds make 80, and
    // the outer object and its list bring the depth to 82, above the limit of 64.
    for (int i = 0; i < 40; ++i) tower += "{\"name\": \"L\", \"children\": [";
    for (int i = 0; i < 40; ++i) tower += "]}";
    // The added "]}" closes the "objects" list and the outer object.
    data.Write("scenes/Tower.scene.json", tower + "]}");
    EXPECT_THAT(Build("Tower"),
                ElementsAre(StartsWith("data/scenes/Tower.scene.json: nested deeper than 64 levels")));
}

// An id is looked up within the file that defines it. "#bulb" is defined inside the Lamp prefab,
// so the scene cannot use it, but the path "Lamp/Bulb" does reach the same object. Expecting
// exactly one error checks both halves: the path in "others" must resolve without a message.
TEST_F(SceneFileErrors, AScenesOwnIdsAreNotThoseOfItsPrefabs) {
    data.Write("prefabs/Lamp.prefab.json",
               R"({"name": "Lamp", "children": [{"name": "Bulb", "id": "bulb"}]})");
    // Two root objects: the prefab instance, which takes its name "Lamp" from the prefab, and the
    // object "A" that Kinds builds.
    WriteScene("Ids", R"({"prefab": "Lamp"}, )" + Kinds(R"("other": "#bulb", "others": ["Lamp/Bulb"])"));
    EXPECT_THAT(
        Build("Ids"),
        ElementsAre("data/scenes/Ids.scene.json: object \"A\": field SfKinds.other: no object has the id "
                    "\"bulb\" in this scene"));
}

// Every cut of a valid file either loads (only the whole file does) or is refused with the
// file, a place and a reason; none may crash.
TEST_F(SceneFileErrors, EveryTruncationOfAValidSceneIsRefusedCleanly) {
    // Needed by the scene below: "Level/Gem" must exist and carry an SfTarget for both the
    // "target" field and the click handler to resolve.
    data.Write("prefabs/Gem.prefab.json", R"({"name": "Gem", "components": [{"type": "SfTarget"}]})");
    // Any first line other than "bad" loads as a clip.
    data.Write("audio/a.clip", "ok\n");
    // Uses many value forms at once, so that the cuts fall inside strings, escapes, numbers,
    // literals, nested lists and keys. The object refers to itself through "#lv", and its "target"
    // names a child that comes later in the file, so references cannot depend on the order of the
    // text.
    const std::string scene = R"({"objects": [
  {"name": "Level", "id": "lv", "tag": "World", "layer": "Ground", "active": true,
   "transform": {"position": [1, -2.5], "rotation": 90, "scale": [2, 2]},
   "components": [{"type": "SfKinds", "enabled": true, "fields": {
      "count": 12, "speed": -0.25, "on": false, "label": "x\"y", "tint": "#10203040",
      "mask": ["Player", 2], "curve": {"keys": [[0, 1], [1, 0, 0, "-inf"]]}, "other": "#lv",
      "target": "Level/Gem", "clip": "audio/a.clip", "numbers": [1, 2], "points": [[0, 0]],
      "onClick": [{"target": "Level/Gem", "component": "SfTarget", "method": "Say", "arg": "hi"}]}}],
   "children": [{"prefab": "Gem", "overrides": {".": {"tag": "Shiny"}}}]}]})";
    data.Write("scenes/Whole.scene.json", scene);
    // Shows that the uncut text is valid. Without this, a mistake in the scene itself would make
    // each cut fail for the wrong reason and the loop would prove nothing.
    ASSERT_THAT(Build("Whole"), IsEmpty());
    // Runs from the empty file to the text without its last character. That character is the brace
    // that closes the outer object, so no shorter piece is complete JSON and each one must give an
    // error.
    for (std::size_t length = 0; length < scene.size(); ++length) {
        // Overwrites the same file each time, so Build must read it anew instead of answering from
        // an earlier result.
        data.Write("scenes/Cut.scene.json", scene.substr(0, length));
        std::vector<std::string> errors = Build("Cut");
        // The length is printed because it is the one thing that tells the rounds apart when one
        // fails.
        ASSERT_THAT(errors, Not(IsEmpty())) << "length " << length;
        for (const std::string& error : errors) {
            EXPECT_THAT(error, StartsWith("data/scenes/Cut.scene.json: ")) << "length " << length;
            // Asks for more than ten characters after the file name, so a message that names the
            // file without giving a reason does not pass. The exact wording depends on where the
            // cut falls and is left open.
            EXPECT_GT(error.size(), std::string("data/scenes/Cut.scene.json: ").size() + 10) << error;
        }
    }
}

TEST_F(SceneFileErrors, AFileTooLargeIsNotRead) {
    // 65u << 20 is 68157440 spaces, or 65 MiB, just above the limit of 64 MiB (67108864 bytes).
    // Spaces are allowed between JSON tokens, so this is a valid scene with no objects, and its
    // size is the only ground for refusing it.
    data.Write("scenes/Huge.scene.json", "{\"objects\": [" + std::string(65u << 20, ' ') + "]}");
    EXPECT_THAT(Build("Huge"), ElementsAre("data/scenes/Huge.scene.json: is larger than 64 MiB"));
}

}  // namespace
}  // namespace ember::test
