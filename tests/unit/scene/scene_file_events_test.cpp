/*
 * Checks how event bindings, written in a scene file or added from code, become method calls on
 * components. The file-based tests write JSON with WriteScene, run Build and compare the problem
 * texts it returns; an empty result means the scene loaded and its objects can be looked up by
 * path in the shared world. The other tests fill an EventList directly. Calls are observed through
 * SfTarget::calls, which gathers a text per call, and failures at call time through the shared
 * log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/unit/scene/scene_file_test_support.hpp"

namespace ember::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class SceneFileEvents : public SceneFileTest {};

TEST_F(SceneFileEvents, BindingsCallTheirMethodsWithTheirArguments) {
    WriteScene("Menu", R"(
      {"name": "Canvas", "children": [
        {"name": "Play", "components": [{"type": "SfKinds", "fields": {"onClick": [
           {"target": "Canvas/Menu", "component": "SfTarget", "method": "Ping"},
           {"target": "#menu", "component": "SfTarget", "method": "Count", "arg": 3},
           {"target": "#menu", "component": "SfTarget", "method": "Scale", "arg": 2},
           {"target": "#menu", "component": "SfTarget", "method": "Say", "arg": "hi"},
           {"target": "#menu", "component": "SfTarget", "method": "Flag", "arg": true},
           {"target": "Canvas/Other", "component": "SfTarget", "method": "Ping", "arg": null}]}}]},
        {"name": "Menu", "id": "menu", "components": [{"type": "SfTarget"}]},
        {"name": "Other", "components": [{"type": "SfKinds"}, {"type": "SfTarget"}]}]})");
    ASSERT_THAT(Build("Menu"), IsEmpty());
    const EventList& onClick = world.FindByPath("Canvas/Play")->GetComponent<SfKinds>()->onClick;
    SfTarget* menu = world.FindByPath("Canvas/Menu")->GetComponent<SfTarget>();
    SfTarget* other = world.FindByPath("Canvas/Other")->GetComponent<SfTarget>();

    // Bindings run in list order. The argument takes the type the method expects: the JSON number
    // 2 reaches Scale as a floating-point value and is recorded as 2.000000, while Count gets the
    // whole number 3. The explicit null on the last Ping counts as no argument.
    onClick.Invoke();
    EXPECT_THAT(menu->calls, ElementsAre("Ping", "Count 3", "Scale 2.000000", "Say hi", "Flag on"));
    EXPECT_THAT(other->calls, ElementsAre("Ping"));

    // A destroyed target is skipped, the rest still called.
    world.Destroy(*world.FindByPath("Canvas/Other"));
    // A frame passes between Destroy and the next Invoke. The pointer other must not be read from
    // here on, since its object was destroyed; onClick stays usable because it belongs to Play.
    world.RunFrame(1.0 / 60);
    onClick.Invoke();
    // Five calls from the first Invoke plus five from the second make 10.
    EXPECT_EQ(menu->calls.size(), 10u);
    EXPECT_FALSE(log.HasAtLeast(LogLevel::Error));
}

TEST_F(SceneFileEvents, BadBindingsAreReported) {
    // Each row pairs a faulty binding with the tail of its expected message; the loop below adds
    // the file, object, field and index. Object B has an SfTarget, A has none, and Gone does not
    // exist. 1e39 is valid JSON but exceeds the float maximum of about 3.4e38.
    const char* bindings[][2] = {
        {R"({"target": "B", "component": "SfTarget", "method": "Pong"})", "SfTarget has no method \"Pong\""},
        {R"({"target": "B", "component": "SfTarget", "method": "Count", "arg": "x"})",
         "argument of SfTarget.Count: expected a whole number, got \"x\""},
        {R"({"target": "B", "component": "SfTarget", "method": "Count", "arg": 1.5})",
         "argument of SfTarget.Count: expected a whole number, got 1.5"},
        {R"({"target": "B", "component": "SfTarget", "method": "Scale", "arg": 1e39})",
         "argument of SfTarget.Scale: 1e39 is out of range for a number (about -3.4e38 to 3.4e38)"},
        {R"({"target": "B", "component": "SfTarget", "method": "Flag", "arg": 1})",
         "argument of SfTarget.Flag: expected true or false, got 1"},
        {R"({"target": "B", "component": "SfTarget", "method": "Say", "arg": 1})",
         "argument of SfTarget.Say: expected a string, got 1"},
        {R"({"target": "B", "component": "SfTarget", "method": "Count"})",
         "SfTarget.Count takes int as its argument; \"arg\" is missing"},
        {R"({"target": "B", "component": "SfTarget", "method": "Ping", "arg": 1})",
         "SfTarget.Ping takes no argument, got 1"},
        {R"({"target": "A", "component": "SfTarget", "method": "Ping"})", "object \"A\" has no SfTarget"},
        {R"({"target": "B", "component": "SfNope", "method": "Ping"})",
         "no component type has the name \"SfNope\""},
        {R"({"target": "Gone", "component": "SfTarget", "method": "Ping"})",
         "no object \"Gone\" in this scene"},
        {R"({"target": "B", "component": "SfTarget"})", "missing \"method\""},
        {R"({"target": "B", "component": "SfTarget", "method": 3})",
         "key \"method\": expected a name, got 3"},
        {R"({"target": "B", "component": "SfTarget", "method": "Ping", "args": 1})", "unknown key \"args\""},
        {R"({"target": "B", "target": "B", "component": "SfTarget", "method": "Ping"})",
         "key \"target\" is given more than once"},
        {R"("B.Ping")", "expected {\"target\", \"component\", \"method\", \"arg\"}, got \"B.Ping\""},
    };
    std::string objects;
    std::vector<std::string> expected;
    // Each row gets an object of its own, E0, E1 and so on, whose list starts with a valid Ping.
    // The faulty binding is therefore the second entry and must be reported as [1], counting from
    // zero.
    for (std::size_t i = 0; i < std::size(bindings); ++i) {
        std::string name = "E" + std::to_string(i);
        objects +=
            R"({"name": ")" + name + R"(", "components": [{"type": "SfKinds", "fields": {"onClick": [)" +
            R"({"target": "B", "component": "SfTarget", "method": "Ping"}, )" + bindings[i][0] + "]}}]}, ";
        expected.push_back("data/scenes/Bad.scene.json: object \"" + name +
                           "\": field SfKinds.onClick: [1]: " + bindings[i][1]);
    }
    // A and B come after the objects that refer to them, so bindings have to resolve to objects
    // written later in the file.
    objects += R"({"name": "A"}, {"name": "B", "components": [{"type": "SfTarget"}]}, )";
    // Here the whole field value has the wrong shape, so the message carries no index.
    objects += R"({"name": "L", "components": [{"type": "SfKinds", "fields": {"onClick": {}}}]})";
    expected.push_back(
        "data/scenes/Bad.scene.json: object \"L\": field SfKinds.onClick: expected a list of "
        "{\"target\", \"component\", \"method\", \"arg\"}, got an object");
    WriteScene("Bad", objects);
    // The match is exact in count and order: a bad binding yields one message and does not stop
    // later objects from being checked.
    EXPECT_THAT(Build("Bad"), ElementsAreArray(expected));
}

TEST_F(SceneFileEvents, CodeCanBindCallsToo) {
    SceneObject& object = world.CreateObject("Button");
    SfTarget& target = object.AddComponent<SfTarget>();
    EventList list;
    // Add reports through its return value, where an empty string means success. A refused binding
    // leaves the list unchanged, which is why the size below is 1.
    EXPECT_EQ(list.Add(target, "Count", 4), "");
    EXPECT_EQ(list.Add(target, "Nope"), "SfTarget has no method \"Nope\"");
    EXPECT_EQ(list.Add(target, "Count", std::string("x")), "SfTarget.Count takes int as its argument");
    EXPECT_EQ(list.Size(), 1u);
    list.Invoke();
    EXPECT_THAT(target.calls, ElementsAre("Count 4"));
}

TEST_F(SceneFileEvents, AnEventThatNoLongerFitsIsLoggedNotCrashed) {
    SceneObject& object = world.CreateObject("Button");
    SfTarget& target = object.AddComponent<SfTarget>();
    EventList list;
    // Writing to Bindings() directly bypasses the check in Add, so the unknown method is first
    // noticed by Invoke.
    list.Bindings().push_back({Ref<Component>(&target), "Vanished", {}});
    list.Invoke();
    // This has to end the test on failure, because back() on an empty container is undefined
    // behaviour.
    ASSERT_TRUE(log.HasAtLeast(LogLevel::Error));
    EXPECT_EQ(log.Entries().back().message, "event call on \"Button\": SfTarget has no method \"Vanished\"");
}

}  // namespace
}  // namespace ember::test
