/*
 * Checks how controller JSON becomes an AnimatorController or a list of error messages. One full
 * document is read back value by value; after that, small documents with one broken part each are
 * matched against the message they must give, and one with several mistakes against its exact
 * list. The last tests go through AssetLibrary with files in a temporary folder, where
 * controllers, sheets and single sprites are loaded by path. The parsing tests work in memory
 * under the path animations/test.json, so that path begins the controller's own messages. The
 * registered probe behaviour lets them follow field values from JSON into a typed object.
 */
#include "platform/render/animator_controller_loader.hpp"

#include <gtest/gtest.h>

#include "platform/render/render_assets.hpp"
#include "platform/render/state_behaviour_registry.hpp"
#include "platform/scene/asset_library.hpp"
#include "tests/unit/render/render_test_support.hpp"

namespace ember {
namespace {

using test::ParseController;
using test::TestSheet;

// Carries one field of each kind the tests set from JSON: number, whole number, flag, text, vector
// and colour. It adds no behaviour of its own; the tests read its values back from the state's
// prototype.
class LoaderProbeBehaviour final : public StateBehaviour {
public:
    // The starting values differ from those in kFull, so a field that the loader skipped is
    // noticed: movementSpeed would stay 1 instead of 3.5 and laps 0 instead of 2.
    float movementSpeed = 1;
    int laps = 0;
    bool loud = false;
    std::string label;
    Vector3 home{0, 0, 0};
    Color tint;
    // The names given here are the keys looked for under "fields" in the JSON. A key that isn't
    // listed is refused, as the case with "speed" shows, so a new member needs its own entry.
    static void Describe(StateBehaviourBuilder<LoaderProbeBehaviour>& t) {
        t.Field("movementSpeed", &LoaderProbeBehaviour::movementSpeed)
            .Field("laps", &LoaderProbeBehaviour::laps)
            .Field("loud", &LoaderProbeBehaviour::loud)
            .Field("label", &LoaderProbeBehaviour::label)
            .Field("home", &LoaderProbeBehaviour::home)
            .Field("tint", &LoaderProbeBehaviour::tint);
    }
};
// Makes the type known under its name, which is what "type" in a state's "behaviours" refers to.
// Without it, the loader would answer as it does for "NoSuchBehaviour".
EMBER_REGISTER_STATE_BEHAVIOUR(LoaderProbeBehaviour);

// Written so that a careless reading shows: the events of "run" are out of time order, the default
// state is the second one, "home" has two numbers instead of three, and "Distance" is a float
// written as a whole number. The events at 0.5 lie exactly on the end of their clips, 4 frames at
// 8 a second and 2 frames at 4 a second, which is still allowed.
constexpr const char* kFull = R"({
  "parameters": [
    {"name": "run", "type": "bool", "default": true},
    {"name": "Distance", "type": "float", "default": 100},
    {"name": "hp", "type": "int", "default": 3},
    {"name": "die", "type": "trigger"}
  ],
  "clips": [
    {"name": "idle", "sheet": "sprites/test.json", "frames": [0, 1], "loop": true},
    {"name": "run", "sheet": "sprites/test.json", "frames": [2, 3, 4, 5], "frameRate": 8, "loop": true,
     "events": [{"time": 0.25, "method": "steep"}, {"time": 0, "method": "Say", "string": "go"},
                {"time": 0.5, "method": "Hit", "int": 2}]},
    {"name": "death", "sheet": "sprites/test.json", "frames": [6, 7], "frameRate": 4,
     "events": [{"time": 0.5, "method": "Deactivate"}]}
  ],
  "states": [
    {"name": "Idle", "clip": "idle"},
    {"name": "Run", "clip": "run", "speed": 1.5,
     "behaviours": [{"type": "LoaderProbeBehaviour",
                     "fields": {"movementSpeed": 3.5, "laps": 2, "loud": true, "label": "bat",
                                "home": [1, 2], "tint": [1, 0, 0, 0.5]}}]},
    {"name": "Death", "clip": "death"}
  ],
  "defaultState": "Run",
  "transitions": [
    {"from": "Idle", "to": "Run", "conditions": [{"parameter": "run", "equals": true}, {"parameter": "Distance", "less": 4}]},
    {"from": "Run", "to": "Idle", "exitTime": 0.5, "duration": 0, "conditions": [{"parameter": "hp", "notEqual": 3}]},
    {"from": "any", "to": "Death", "conditions": [{"parameter": "die"}], "toSelf": true}
  ]
})";

TEST(AnimatorControllerLoader, ReadsParametersClipsStatesAndTransitions) {
    LoadResult<AnimatorController> loaded = ParseController(kFull);
    // Stops here on failure, because the lines below dereference the asset. The message prints the
    // first error and is evaluated only when the check fails, so the list isn't indexed when it is
    // empty.
    ASSERT_TRUE(loaded.Ok()) << loaded.errors[0];
    const AnimatorController& c = *loaded.asset;
    EXPECT_EQ(c.Path(), "animations/test.json");

    ASSERT_EQ(c.parameters.size(), 4u);
    EXPECT_EQ(c.parameters[0].type, AnimatorParameterType::Bool);
    EXPECT_TRUE(c.parameters[0].defaultBool);
    EXPECT_EQ(c.parameters[1].defaultFloat, 100);
    EXPECT_EQ(c.parameters[2].defaultInt, 3);
    EXPECT_EQ(c.parameters[3].type, AnimatorParameterType::Trigger);

    ASSERT_EQ(c.clips.size(), 3u);
    const AnimationClip& run = c.clips[1];
    EXPECT_EQ(run.frames.size(), 4u);
    // Frame numbers index the sheet, not the clip: the clip's first frame is the sheet's frame 2.
    EXPECT_EQ(run.frames[0], TestSheet()->Frame(2));
    EXPECT_EQ(run.frameRate, 8);
    EXPECT_TRUE(run.loop);
    // "death" leaves "loop" out, and a clip without it plays once.
    EXPECT_FALSE(c.clips[2].loop);
    // The length is the frame count divided by the rate: 4 / 8 = 0.5 seconds. Event times are
    // checked against it.
    EXPECT_FLOAT_EQ(run.Length(), 0.5f);
    ASSERT_EQ(run.events.size(), 3u);  // sorted by time
    // "Say" at time 0 stands second in the JSON and "steep" at 0.25 first, so the swapped order
    // here proves the sorting.
    EXPECT_EQ(run.events[0].method, "Say");
    EXPECT_EQ(std::get<std::string>(run.events[0].argument), "go");
    EXPECT_EQ(run.events[1].method, "steep");
    // An event without an argument holds the variant's empty alternative, so a missing argument
    // differs from an int 0.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(run.events[1].argument));
    EXPECT_EQ(std::get<int>(run.events[2].argument), 2);

    // The name "Run" has been turned into its position in the state list.
    EXPECT_EQ(c.defaultState, 1);
    const AnimatorState& runState = c.states[1];
    EXPECT_EQ(runState.speed, 1.5f);
    ASSERT_EQ(runState.behaviours.size(), 1u);
    // The cast is sound because the only behaviour in this state was declared with this type. The
    // prototype is the object that the loader filled from "fields".
    const auto& probe = static_cast<const LoaderProbeBehaviour&>(*runState.behaviours[0].prototype);
    EXPECT_EQ(probe.movementSpeed, 3.5f);
    EXPECT_EQ(probe.laps, 2);
    EXPECT_TRUE(probe.loud);
    EXPECT_EQ(probe.label, "bat");
    // The third number was left out in the JSON and becomes 0.
    EXPECT_EQ(probe.home, Vector3(1, 2, 0));
    EXPECT_EQ(probe.tint, (Color{1, 0, 0, 0.5f}));

    // The three transitions are split by their "from": each named state keeps its own, and the one
    // from "any" goes to a separate list on the controller.
    ASSERT_EQ(c.states[0].transitions.size(), 1u);
    EXPECT_EQ(c.states[0].transitions[0].conditions.size(), 2u);
    // at() throws on an empty list, which gtest reports as a failure, while plain indexing would
    // be undefined.
    const AnimatorTransition& back = c.states[1].transitions.at(0);
    // Whether there is an exit time is stored apart from its value, so an exit time of 0 can be
    // told from none.
    EXPECT_TRUE(back.hasExitTime);
    EXPECT_EQ(back.exitTime, 0.5f);
    EXPECT_EQ(back.conditions[0].mode, ConditionMode::NotEqual);
    ASSERT_EQ(c.anyStateTransitions.size(), 1u);
    // The index of "Death", the third state.
    EXPECT_EQ(c.anyStateTransitions[0].to, 2);
    EXPECT_TRUE(c.anyStateTransitions[0].toSelf);
}

// A valid controller with one part replaced by each case's text.
std::string With(const std::string& parameters, const std::string& clips, const std::string& states,
                 const std::string& transitions, const std::string& extra = "") {
    // The pieces are pasted in as text, so an entry may hold several comma-separated objects or
    // nothing at all. The extra text goes behind the closing bracket of the transitions and must
    // bring its own comma, as in `, "layers": 2`.
    return R"({"parameters": [)" + parameters + R"(], "clips": [)" + clips + R"(], "states": [)" + states +
           R"(], "transitions": [)" + transitions + "]" + extra + "}";
}
// One parameter of each type, so the condition cases can try a comparison against the type it
// doesn't suit.
const std::string kParameters = R"({"name": "run", "type": "bool"}, {"name": "speed", "type": "float"},
                                   {"name": "hp", "type": "int"}, {"name": "hurt", "type": "trigger"})";
const std::string kClips = R"({"name": "idle", "sheet": "sprites/test.json", "frames": [0, 1]})";
// Both states share the one clip. The names "Idle" and "Run" are the ones used by the transitions
// below and by BadCondition.
const std::string kStates = R"({"name": "Idle", "clip": "idle"}, {"name": "Run", "clip": "idle"})";
const std::string kTransitions =
    R"({"from": "Idle", "to": "Run", "conditions": [{"parameter": "run", "equals": true}]})";

std::string BadParameter(const std::string& entry) {
    // Leaves the transitions out: the valid one compares "run", and an entry that breaks or omits
    // that parameter would add a second error to the one being tested.
    return With(entry, kClips, kStates, "");
}
std::string BadClip(const std::string& entry) {
    // The entries keep the name "idle", since both states refer to it.
    return With(kParameters, entry, kStates, "");
}
std::string BadState(const std::string& entry) {
    // Leaves the transitions out, because most entries define just one state and the valid
    // transition needs both "Idle" and "Run".
    return With(kParameters, kClips, entry, "");
}
std::string BadTransition(const std::string& entry) {
    return With(kParameters, kClips, kStates, entry);
}
std::string BadCondition(const std::string& condition) {
    // Wraps the condition in a transition that is otherwise valid, so the message places the error
    // at transitions[0] (Idle -> Run), conditions[0].
    return BadTransition(R"({"from": "Idle", "to": "Run", "conditions": [)" + condition + "]}");
}

TEST(AnimatorControllerLoader, EveryKindOfErrorNamesFilePlaceAndField) {
    struct Case {
        std::string json;
        // A part of the message, not the whole of it, so a case can leave out the file name or
        // stop before the wording it doesn't care about.
        std::string expected;
    };
    // Some cases sit right next to a limit. The test sheet has frames 0 to 7, so 8 is the first
    // refused. The clip with an event at 0.2 has two frames and no rate of its own, so the error
    // also shows that the default rate is above 10 a second. "exittime" differs from "exitTime"
    // only in case and is still unknown. In the conditions, none and two comparisons are both
    // refused, because a bool or an int needs exactly one.
    const Case cases[] = {
        {"{", "animations/test.json: parse error at line 1, column 2"},
        {"[]", "animations/test.json: expected an object"},
        {With(kParameters, kClips, kStates, kTransitions, R"(, "layers": 2)"),
         ": field \"layers\": unknown field"},
        {R"({"parameters": [], "states": []})", ": field \"clips\": missing"},
        {With(kParameters, kClips, "", ""), ": field \"states\": a controller needs at least one state"},
        {With(kParameters, kClips, kStates, kTransitions, R"(, "defaultState": "Sleep")"),
         ": field \"defaultState\": no state named \"Sleep\""},
        // parameters
        {BadParameter(R"({"name": "run", "type": "boolean"})"),
         "parameters[0] \"run\": field \"type\": expected \"bool\", \"float\", \"int\" or \"trigger\", got "
         "\"boolean\""},
        {BadParameter(R"({"name": "run", "type": "bool"}, {"name": "run", "type": "int"})"),
         "parameters[1] \"run\": field \"name\": \"run\" is used twice"},
        {BadParameter(R"({"type": "bool"})"), "parameters[0]: field \"name\": missing"},
        {BadParameter(R"({"name": "n", "type": "int", "default": 1.5})"),
         "parameters[0] \"n\": field \"default\": expected a whole number, got 1.5"},
        {BadParameter(R"({"name": "f", "type": "float", "default": "far"})"),
         "parameters[0] \"f\": field \"default\": expected a number, got \"far\""},
        {BadParameter(R"({"name": "t", "type": "trigger", "default": true})"),
         "parameters[0] \"t\": field \"default\": a trigger has no default"},
        // clips
        {BadClip(R"({"name": "idle", "sheet": "sprites/none.json", "frames": [0]})"),
         "clips[0] \"idle\": field \"sheet\": sprites/none.json could not be loaded"},
        {BadClip(R"({"name": "idle", "sheet": "../sprites/test.json", "frames": [0]})"),
         "clips[0] \"idle\": field \"sheet\": the path may not have"},
        {BadClip(R"({"name": "idle", "sheet": "sprites/test.json", "frames": [0, 8]})"),
         "clips[0] \"idle\": field \"frames[1]\": expected 0 to 7 of sprites/test.json, got 8"},
        {BadClip(R"({"name": "idle", "sheet": "sprites/test.json", "frames": []})"),
         "clips[0] \"idle\": field \"frames\": expected a non-empty list"},
        {BadClip(R"({"name": "idle", "sheet": "sprites/test.json", "frames": [0], "frameRate": 0})"),
         "clips[0] \"idle\": field \"frameRate\": must be greater than 0"},
        {BadClip(R"({"name": "idle", "sheet": "sprites/test.json", "frames": [0], "loop": "yes"})"),
         "clips[0] \"idle\": field \"loop\": expected true or false"},
        {BadClip(
             R"({"name": "idle", "sheet": "sprites/test.json", "frames": [0, 1], "events": [{"time": 0.2, "method": "A"}]})"),
         "clips[0] \"idle\": events[0]: field \"time\": must be 0 to the clip's length"},
        {BadClip(R"({"name": "idle", "sheet": "sprites/test.json", "frames": [0], "events": [{"time": 0}]})"),
         "clips[0] \"idle\": events[0]: field \"method\": missing"},
        {BadClip(R"({"name": "idle", "sheet": "sprites/test.json", "frames": [0],
                     "events": [{"time": 0, "method": "A", "int": 1, "float": 1}]})"),
         "clips[0] \"idle\": events[0]: give at most one argument"},
        {BadClip(R"({"name": "idle", "sheet": "sprites/test.json", "frames": [0],
                     "events": [{"time": 0, "method": "A", "string": 4}]})"),
         "clips[0] \"idle\": events[0]: field \"string\": expected a string, got 4"},
        // states
        {BadState(R"({"name": "Idle", "clip": "walk"})"),
         "states[0] \"Idle\": field \"clip\": no clip named \"walk\""},
        {BadState(R"({"name": "Idle", "clip": "idle"}, {"name": "Idle", "clip": "idle"})"),
         "states[1] \"Idle\": field \"name\": \"Idle\" is used twice"},
        {BadState(R"({"name": "any", "clip": "idle"})"),
         "states[0] \"any\": field \"name\": \"any\" is kept"},
        {BadState(R"({"name": "Idle", "clip": "idle", "speed": -1})"),
         "states[0] \"Idle\": field \"speed\": must be 0 or more"},
        {BadState(R"({"name": "Idle", "clip": "idle", "behaviours": [{"type": "NoSuchBehaviour"}]})"),
         "states[0] \"Idle\": behaviours[0]: field \"type\": no state behaviour type named "
         "\"NoSuchBehaviour\""},
        {BadState(
             R"({"name": "Idle", "clip": "idle", "behaviours": [{"type": "LoaderProbeBehaviour", "fields": {"speed": 1}}]})"),
         "states[0] \"Idle\": behaviours[0] \"LoaderProbeBehaviour\": field \"speed\": LoaderProbeBehaviour "
         "has no such field"},
        {BadState(R"({"name": "Idle", "clip": "idle",
                      "behaviours": [{"type": "LoaderProbeBehaviour", "fields": {"movementSpeed": "fast"}}]})"),
         "states[0] \"Idle\": behaviours[0] \"LoaderProbeBehaviour\": field \"movementSpeed\": expected a "
         "number, got \"fast\""},
        {BadState(R"({"name": "Idle", "clip": "idle",
                      "behaviours": [{"type": "LoaderProbeBehaviour", "fields": {"tint": [1, 0]}}]})"),
         "field \"tint\": expected [r, g, b] or [r, g, b, a], got [1,0]"},
        // transitions
        {BadTransition(R"({"from": "Sleep", "to": "Run", "exitTime": 1})"),
         "transitions[0] (Sleep -> Run): field \"from\": no state named \"Sleep\""},
        {BadTransition(R"({"from": "Idle", "to": "any", "exitTime": 1})"),
         "transitions[0] (Idle -> any): field \"to\": no state named \"any\""},
        {BadTransition(R"({"to": "Run", "exitTime": 1})"), "transitions[0]: field \"from\": missing"},
        {BadTransition(R"({"from": "Idle", "to": "Run"})"),
         "transitions[0] (Idle -> Run): a transition needs conditions, an \"exitTime\" or both"},
        {BadTransition(R"({"from": "Idle", "to": "Run", "exitTime": -0.5})"),
         "transitions[0] (Idle -> Run): field \"exitTime\": must be 0 or more"},
        {BadTransition(R"({"from": "Idle", "to": "Run", "exitTime": 1, "duration": 0.25})"),
         "transitions[0] (Idle -> Run): field \"duration\": must be 0"},
        {BadTransition(R"({"from": "Idle", "to": "Run", "exitTime": 1, "toSelf": true})"),
         "transitions[0] (Idle -> Run): field \"toSelf\": only transitions from \"any\" have it"},
        {BadTransition(R"({"from": "Idle", "to": "Run", "exitTime": 1, "exittime": 1})"),
         "transitions[0] (Idle -> Run): field \"exittime\": unknown field"},
        // conditions
        {BadCondition(R"({"parameter": "jump"})"),
         "transitions[0] (Idle -> Run): conditions[0]: field \"parameter\": no parameter named \"jump\""},
        {BadCondition(R"({"parameter": "hurt", "equals": true})"),
         "transitions[0] (Idle -> Run): conditions[0]: field \"equals\": a trigger is named alone"},
        {BadCondition(R"({"parameter": "run"})"),
         "transitions[0] (Idle -> Run): conditions[0]: a bool parameter needs one comparison, got 0"},
        {BadCondition(R"({"parameter": "run", "less": 1})"),
         "conditions[0]: field \"less\": cannot compare \"run\" this way: a bool takes \"equals\""},
        {BadCondition(R"({"parameter": "run", "equals": 1})"),
         "conditions[0]: field \"equals\": expected true or false, got 1"},
        {BadCondition(R"({"parameter": "speed", "equals": 1})"),
         "conditions[0]: field \"equals\": cannot compare \"speed\" this way: a float takes \"greater\" or "
         "\"less\""},
        {BadCondition(R"({"parameter": "speed", "greater": "near"})"),
         "conditions[0]: field \"greater\": expected a number, got \"near\""},
        {BadCondition(R"({"parameter": "hp", "greater": 1, "less": 5})"),
         "conditions[0]: an int parameter needs one comparison, got 2"},
        {BadCondition(R"({"parameter": "hp", "notEqual": 0.5})"),
         "conditions[0]: field \"notEqual\": expected a whole number"},
    };
    for (const Case& c : cases) {
        // The result is kept even when parsing fails, because the error list is what the checks
        // below read.
        LoadResult<AnimatorController> loaded = ParseController(c.json);
        EXPECT_FALSE(loaded.Ok()) << c.expected;
        // Looks through the whole list, since one broken part may lead to further messages.
        // ReportsEveryProblemOnceAndEachSheetOnce is the test that fixes the exact list.
        bool found = false;
        for (const std::string& error : loaded.errors)
            found = found || error.find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << "expected: " << c.expected
                           << "\n  got: " << (loaded.errors.empty() ? "(no error)" : loaded.errors[0]);
        // Goes over the complete list again, so a follow-up message without a file name fails the
        // case even if the expected one was found.
        for (const std::string& error : loaded.errors) {
            // A sheet's own problems name the sheet.
            EXPECT_TRUE(error.starts_with("animations/test.json: ") || error.starts_with("sprites/"))
                << error;
        }
    }
}

TEST(AnimatorControllerLoader, ReportsEveryProblemOnceAndEachSheetOnce) {
    // Counts the calls to the sheet source. It is captured by reference, so the parser's calls
    // show up here.
    int sheetLoads = 0;
    SpriteSheetSource counting = [&](std::string_view path) {
        ++sheetLoads;
        return test::TestSheets(path);
    };
    // Four mistakes that lead to six messages: a wrong default, a missing sheet used by two clips,
    // an unknown clip and an unknown parameter. The state "Run" uses the broken clip "a" and the
    // first transition uses the broken parameter "run". Neither may be reported, because the names
    // themselves are declared.
    const std::string json =
        With(R"({"name": "run", "type": "bool", "default": 2})",
             R"({"name": "a", "sheet": "sprites/missing.json", "frames": [0]},
                {"name": "b", "sheet": "sprites/missing.json", "frames": [0]},
                {"name": "c", "sheet": "sprites/test.json", "frames": [0]},
                {"name": "d", "sheet": "sprites/test.json", "frames": [1]})",
             R"({"name": "Idle", "clip": "zz"}, {"name": "Run", "clip": "a"})",
             R"({"from": "Idle", "to": "Run", "conditions": [{"parameter": "run", "equals": true}]},
                {"from": "Run", "to": "Idle", "conditions": [{"parameter": "hp", "equals": 1}]})");
    // Calls the parser directly instead of through ParseController, to pass in the counting
    // source.
    LoadResult<AnimatorController> loaded = ParseAnimatorController("animations/test.json", json, counting);
    // Four clips name two different sheets, so two loads are enough. The missing sheet counts once
    // as well, which means that a failed load is remembered like a good one.
    EXPECT_EQ(sheetLoads, 2);
    // The bad parameter's default, the missing sheet's own error once, both clips that use it, the
    // unknown clip and the unknown parameter; the condition on the broken "run" is not reported again.
    const std::vector<std::string> expected = {
        "animations/test.json: parameters[0] \"run\": field \"default\": expected true or false, got 2",
        "sprites/missing.json: cannot be read",
        "animations/test.json: clips[0] \"a\": field \"sheet\": sprites/missing.json could not be loaded",
        "animations/test.json: clips[1] \"b\": field \"sheet\": sprites/missing.json could not be loaded",
        "animations/test.json: states[0] \"Idle\": field \"clip\": no clip named \"zz\"",
        "animations/test.json: transitions[1] (Run -> Idle): conditions[0]: field \"parameter\": no "
        "parameter named \"hp\"",
    };
    // Compares the whole list, so the order counts too: parameters, clips, states, transitions,
    // with the sheet's own error right before the first clip that needed it.
    EXPECT_EQ(loaded.errors, expected);
}

TEST(AnimatorControllerLoader, AssetLibraryLoadsControllersWithSharedSheets) {
    test::TempDataRoot data;
    // 64 by 16 pixels cut into 16 by 16 frames gives four frames, numbered 0 to 3.
    data.WritePng("sprites/hero.png", 64, 16);
    data.Write("sprites/hero.json",
               R"({"image": "sprites/hero.png", "pixelsPerUnit": 16, "frameWidth": 16, "frameHeight": 16})");
    // Has neither "parameters" nor "transitions", so it also shows that both may be left out.
    // "clips" may not, as an error case above shows. The frames run 3, 2, so the clip's first
    // frame can't be mistaken for the sheet's first.
    const std::string controller =
        R"({"clips": [{"name": "idle", "sheet": "sprites/hero.json", "frames": [3, 2]}], "states": [{"name": "Idle", "clip": "idle"}]})";
    data.Write("animations/hero.json", controller);
    // Three mistakes in two states: neither clip exists and the second state repeats the first
    // one's name. Loading must not stop at the first.
    data.Write(
        "animations/bad.json",
        R"({"clips": [], "states": [{"name": "Idle", "clip": "idle"}, {"name": "Idle", "clip": "x"}]})");
    AssetLibrary assets(data.Path());
    // Teaches the library the render asset kinds used below; it has to come before the first Load.
    AddRenderLoaders(assets);

    std::string error;
    AssetRef<AnimatorController> hero = assets.Load<AnimatorController>("animations/hero.json", error);
    ASSERT_TRUE(hero) << error;
    AssetRef<SpriteSheet> sheet = assets.Load<SpriteSheet>("sprites/hero.json", error);
    ASSERT_TRUE(sheet) << error;
    // Compares the frame references themselves and not just their rectangles, so a controller that
    // had loaded a second copy of the sheet would fail.
    EXPECT_EQ(hero->clips[0].frames[0], sheet->Frame(3));  // one sheet, shared
    // The same path asked for as a Sprite gives a single picture: without a "#" part it is frame
    // 0.
    AssetRef<Sprite> still = assets.Load<Sprite>("sprites/hero.json", error);
    ASSERT_TRUE(still) << error;
    EXPECT_EQ(still->Rect(), sheet->Frame(0)->Rect());

    EXPECT_FALSE(assets.Load<AnimatorController>("animations/bad.json", error));
    // Every problem of the file, one per line, each naming it.
    EXPECT_NE(error.find("animations/bad.json: states[0] \"Idle\": field \"clip\": no clip named \"idle\"\n"
                         "animations/bad.json: states[1] \"Idle\": field \"name\": \"Idle\" is used twice"),
              std::string::npos)
        << error;
}

TEST(AnimatorControllerLoader, ASpritePathPicksASheetFrameAfterAHash) {
    test::TempDataRoot data;
    // Four frames again, so 3 is the last valid number and 4 the first refused.
    data.WritePng("sprites/hero.png", 64, 16);
    data.Write("sprites/hero.json",
               R"({"image": "sprites/hero.png", "pixelsPerUnit": 16, "frameWidth": 16, "frameHeight": 16})");
    AssetLibrary assets(data.Path());
    AddRenderLoaders(assets);
    std::string error;
    AssetRef<SpriteSheet> sheet = assets.Load<SpriteSheet>("sprites/hero.json", error);
    ASSERT_TRUE(sheet) << error;
    AssetRef<Sprite> third = assets.Load<Sprite>("sprites/hero.json#3", error);
    ASSERT_TRUE(third) << error;
    // Compares with frame 3 of the sheet loaded on its own, so the number after the hash counts
    // from 0 just as in a clip's "frames".
    EXPECT_EQ(third->Rect(), sheet->Frame(3)->Rect());
    // The path keeps its "#3", so this sprite can be told from the others of the same sheet by its
    // path.
    EXPECT_EQ(third->Path(), "sprites/hero.json#3");

    struct Refused {
        const char* path;
        const char* says;
    };
    // The number must be written plainly: "#01" is refused though 1 is a valid frame, which leaves
    // one spelling for each frame. An empty part is an error too and does not fall back to frame
    // 0. For a missing file, the message names the path with its part, as it was asked for.
    const Refused refused[] = {
        {"sprites/hero.json#4", "\"#4\" is not a frame of this sheet: give a frame number 0 to 3"},
        {"sprites/hero.json#01", "\"#01\" is not a frame"},
        {"sprites/hero.json#-1", "\"#-1\" is not a frame"},
        {"sprites/hero.json#", "ends in \"#\""},
        {"sprites/gone.json#1", "sprites/gone.json#1\": no such file"},
    };
    // The error text is shared by these loads, so it is checked right after each one, before the
    // next can change it.
    for (const Refused& r : refused) {
        EXPECT_FALSE(assets.Load<Sprite>(r.path, error)) << r.path;
        EXPECT_NE(error.find(r.says), std::string::npos) << r.path << ": " << error;
    }
    // Kinds without parts refuse one rather than quietly loading the whole file.
    EXPECT_FALSE(assets.Load<AnimatorController>("sprites/hero.json#1", error));
    // The file does exist, and the message is about the part, not about a sheet being read as a
    // controller.
    EXPECT_NE(error.find("has no parts to pick"), std::string::npos) << error;
}

}  // namespace
}  // namespace ember
