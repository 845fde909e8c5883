/*
 * Runs animators over a small looping controller (Home, Chase, Back, Home) and compares the
 * callbacks its state behaviours receive with an exact expected list. The behaviour under test
 * appends one line per callback to a vector that the fixture publishes through a file-level
 * pointer, so the order across several behaviours and animators can be seen in one place. The
 * remaining test skips the animator and asks the registry directly for a type, a prototype and a
 * copy of it.
 */
#include "platform/render/state_behaviour.hpp"

#include <gtest/gtest.h>

#include "platform/render/animator.hpp"
#include "platform/render/state_behaviour_registry.hpp"
#include "tests/unit/render/render_test_support.hpp"

namespace ember {
namespace {

// Behaviours are created from the JSON by type name, so a test has no constructor through which to
// hand them a vector. This pointer must be set before an animator runs, because Write dereferences
// it without a check.
std::vector<std::string>* journal = nullptr;

// Writes "<label>.<hook> <state> <updates>" for each call; `arriveAfter` updates set "arrived",
// as a behaviour that flies its bat home does.
class RenderJournalBehaviour final : public StateBehaviour {
public:
    std::string label;
    // Zero, the default, means the behaviour sets no trigger.
    int arriveAfter = 0;
    // Left out of Describe, so data cannot set it. Entering a state does not reset it either,
    // which is why Home's second entry is written as "home.enter Home 2".
    int updates = 0;
    static void Describe(StateBehaviourBuilder<RenderJournalBehaviour>& t) {
        t.Field("label", &RenderJournalBehaviour::label)
            .Field("arriveAfter", &RenderJournalBehaviour::arriveAfter);
    }
    void OnStateEnter(Animator&, const AnimatorStateInfo& state) override { Write("enter", state); }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override {
        ++updates;
        Write("update", state);
        // Equality makes the trigger fire once per instance: with arriveAfter 2 it fires on the
        // second update and not on the third.
        if (arriveAfter > 0 && updates == arriveAfter) animator.SetTrigger("arrived");
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& state) override { Write("exit", state); }

private:
    void Write(const char* hook, const AnimatorStateInfo& state) {
        journal->push_back(label + "." + hook + " " + std::string(state.name) + " " +
                           std::to_string(updates));
    }
};
EMBER_REGISTER_STATE_BEHAVIOUR(RenderJournalBehaviour);

// "once" has two frames at 10 per second and does not loop, so it lasts 0.2 s and exitTime 1 is
// reached after two steps of 0.1 s. Chase carries two behaviours so that their relative order
// shows in the journal.
constexpr const char* kStates = R"({
  "parameters": [{"name": "go", "type": "trigger"}, {"name": "arrived", "type": "trigger"}],
  "clips": [{"name": "c", "sheet": "sprites/test.json", "frames": [0, 1], "frameRate": 10, "loop": true},
            {"name": "once", "sheet": "sprites/test.json", "frames": [2, 3], "frameRate": 10}],
  "states": [
    {"name": "Home", "clip": "c", "behaviours": [{"type": "RenderJournalBehaviour", "fields": {"label": "home"}}]},
    {"name": "Chase", "clip": "once", "behaviours": [
      {"type": "RenderJournalBehaviour", "fields": {"label": "chase1"}},
      {"type": "RenderJournalBehaviour", "fields": {"label": "chase2"}}]},
    {"name": "Back", "clip": "c", "behaviours": [
      {"type": "RenderJournalBehaviour", "fields": {"label": "back", "arriveAfter": 2}}]}
  ],
  "transitions": [
    {"from": "Home", "to": "Chase", "conditions": [{"parameter": "go"}]},
    {"from": "Chase", "to": "Back", "exitTime": 1},
    {"from": "Back", "to": "Home", "conditions": [{"parameter": "arrived"}]}
  ]
})";

class StateBehaviourTest : public test::RenderWorld {
protected:
    // The base class is built before the members, but this body runs after both, so the address
    // already belongs to a constructed vector. The destructor clears the pointer so it does not
    // outlive lines.
    StateBehaviourTest() { journal = &lines; }
    ~StateBehaviourTest() override { journal = nullptr; }
    std::vector<std::string> lines;
};

TEST_F(StateBehaviourTest, EnterUpdateAndExitComeInOrderAroundEachTransition) {
    Animator& animator = MakeAnimator(kStates);
    Run(2, 0.1);
    animator.SetTrigger("go");
    // Five passes: one leaves Home, two play Chase, two update Back. The second update of Back
    // also takes the transition home, so no further pass is needed for the last two entries.
    Run(5, 0.1);
    const std::vector<std::string> expected =
        {
            "home.enter Home 0",   // first pass: the first state is entered
            "home.update Home 1",  // second pass
            "home.update Home 2",  // the trigger's pass: update, then the transition
            "home.exit Home 2",      "chase1.enter Chase 0",  "chase2.enter Chase 0",
            "chase1.update Chase 1", "chase2.update Chase 1", "chase1.update Chase 2",
            "chase2.update Chase 2",  // 0.2 s: the end of the clip
            "chase1.exit Chase 2",   "chase2.exit Chase 2",   "back.enter Back 0",
            "back.update Back 1",
            "back.update Back 2",  // sets "arrived": the same pass goes home
            "back.exit Back 2",      "home.enter Home 2",
        };
    EXPECT_EQ(lines, expected);
}

TEST_F(StateBehaviourTest, EachAnimatorHasItsOwnBehavioursWithTheDataFieldValues) {
    Animator& first = MakeAnimator(kStates, "First");
    Animator& second = MakeAnimator(kStates, "Second");
    // Replaced before the first Run, so the second animator has not yet entered a state with its
    // own controller.
    second.controller = first.controller;  // one asset, two animators
    Run(3, 0.1);
    // Each counts its own updates: 0, 1, 2 for both, interleaved.
    const std::vector<std::string> expected = {"home.enter Home 0",  "home.enter Home 0",
                                               "home.update Home 1", "home.update Home 1",
                                               "home.update Home 2", "home.update Home 2"};
    EXPECT_EQ(lines, expected);
    // Index 2 is Back, the state whose data sets arriveAfter to 2. The cast relies on that state
    // listing a RenderJournalBehaviour first.
    const auto& prototype =
        static_cast<const RenderJournalBehaviour&>(*first.controller->states[2].behaviours[0].prototype);
    EXPECT_EQ(prototype.arriveAfter, 2);
    EXPECT_EQ(prototype.updates, 0);  // the shared prototype is never run
}

TEST_F(StateBehaviourTest, RegistryMakesBehavioursByNameWithCopiedFields) {
    const StateBehaviourType* type = StateBehaviourRegistry::Builtin().Find("RenderJournalBehaviour");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(StateBehaviourRegistry::Builtin().Find("Nothing"), nullptr);
    auto prototype = StateBehaviourRegistry::Create(*type, nullptr);
    static_cast<RenderJournalBehaviour&>(*prototype).label = "bat";
    // Passing a prototype copies its fields into the new instance, whereas the null above gives
    // one with defaults. The label was set in code after creation, so finding "bat" here shows
    // that the current values are copied.
    auto copy = StateBehaviourRegistry::Create(*type, prototype.get());
    EXPECT_EQ(copy->Type(), type);
    EXPECT_EQ(static_cast<RenderJournalBehaviour&>(*copy).label, "bat");
    EXPECT_NE(copy.get(), prototype.get());
}

}  // namespace
}  // namespace ember
