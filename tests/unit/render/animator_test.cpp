/*
 * Tests the animator's state machine by building small controllers from JSON text, giving them to
 * objects through MakeAnimator and stepping the world with Run, which takes a number of passes and
 * the seconds per pass. Between passes a test sets parameters, calls Play, switches the object or
 * changes the clock, then reads the state name, normalized time, sprite or log. State changes
 * asked for between passes show up only after the next one. The first pass merely enters the start
 * state at time 0, so the tests run one pass before they start counting clip time.
 */
#include "platform/render/animator.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "platform/core/type_registry.hpp"
#include "tests/unit/render/render_test_support.hpp"

namespace ember {
namespace {

using test::TestSheet;

// States A (clip "a": frames 0-3 at 10 fps, 0.4 s) and B (clip "b": frames 4-5), plus the given
// parameters and transitions.
std::string TwoStates(const std::string& parameters, const std::string& transitions, bool loopA = true) {
    // Both arguments are pasted between the brackets as they are, so they must be comma-separated
    // JSON objects, and an empty one leaves an empty list. At 10 fps a pass of 0.1 s moves A by a
    // quarter of its clip and B by half, which is where the normalized times in the tests come
    // from.
    return R"({"parameters": [)" + parameters + R"(],
      "clips": [{"name": "a", "sheet": "sprites/test.json", "frames": [0, 1, 2, 3], "frameRate": 10, "loop": )" +
           (loopA ? "true" : "false") + R"(},
                {"name": "b", "sheet": "sprites/test.json", "frames": [4, 5], "frameRate": 10, "loop": true}],
      "states": [{"name": "A", "clip": "a"}, {"name": "B", "clip": "b"}],
      "transitions": [)" +
           transitions + "]}";
}

// gtest builds a new fixture object for each TEST_F, so what one test leaves in the fixture does
// not carry over to the next.
class AnimatorTest : public test::RenderWorld {};

// Takes each condition through three passes: with the parameter's default, with a value that just
// misses, and with one that fits. The first two must stay in A, so a default that already met the
// condition would fail the case before hold is called.
TEST_F(AnimatorTest, EachConditionKindHoldsBackAndThenLetsThrough) {
    struct Case {
        // Also names the animator's object and labels a failed check, so it should differ from
        // case to case.
        const char* name;
        const char* parameter;
        const char* condition;
        std::function<void(Animator&)> hold;  // the transition must not fire after this
        std::function<void(Animator&)> fire;  // ...and must after this
    };
    // The hold values of greater and less sit exactly on the limit, which pins both comparisons as
    // strict: 2 is not greater than 2, but 2.5 is. "bool equals false" and "float less" need their
    // defaults of true and 5, since false or 0 would meet the condition at once.
    const Case cases[] = {
        {"bool equals true", R"({"name": "p", "type": "bool"})", R"({"parameter": "p", "equals": true})",
         [](Animator& a) { a.SetBool("p", false); }, [](Animator& a) { a.SetBool("p", true); }},
        {"bool equals false", R"({"name": "p", "type": "bool", "default": true})",
         R"({"parameter": "p", "equals": false})", [](Animator& a) { a.SetBool("p", true); },
         [](Animator& a) { a.SetBool("p", false); }},
        {"float greater", R"({"name": "p", "type": "float"})", R"({"parameter": "p", "greater": 2})",
         [](Animator& a) { a.SetFloat("p", 2); }, [](Animator& a) { a.SetFloat("p", 2.5f); }},
        {"float less", R"({"name": "p", "type": "float", "default": 5})", R"({"parameter": "p", "less": 2})",
         [](Animator& a) { a.SetFloat("p", 2); }, [](Animator& a) { a.SetFloat("p", 1.5f); }},
        {"int equals", R"({"name": "p", "type": "int"})", R"({"parameter": "p", "equals": 3})",
         [](Animator& a) { a.SetInteger("p", 2); }, [](Animator& a) { a.SetInteger("p", 3); }},
        {"int notEqual", R"({"name": "p", "type": "int"})", R"({"parameter": "p", "notEqual": 0})",
         [](Animator& a) { a.SetInteger("p", 0); }, [](Animator& a) { a.SetInteger("p", -1); }},
        {"int greater", R"({"name": "p", "type": "int"})", R"({"parameter": "p", "greater": 1})",
         [](Animator& a) { a.SetInteger("p", 1); }, [](Animator& a) { a.SetInteger("p", 2); }},
        {"int less", R"({"name": "p", "type": "int"})", R"({"parameter": "p", "less": 0})",
         [](Animator& a) { a.SetInteger("p", 0); }, [](Animator& a) { a.SetInteger("p", -1); }},
        {"trigger", R"({"name": "p", "type": "trigger"})", R"({"parameter": "p"})",
         [](Animator& a) { a.ResetTrigger("p"); }, [](Animator& a) { a.SetTrigger("p"); }},
    };
    for (const Case& c : cases) {
        Animator& animator =
            MakeAnimator(TwoStates(c.parameter, std::string(R"({"from": "A", "to": "B", "conditions": [)") +
                                                    c.condition + "]}"),
                         c.name);
        Run(1);
        EXPECT_EQ(animator.CurrentStateName(), "A") << c.name;
        c.hold(animator);
        Run(1);
        EXPECT_EQ(animator.CurrentStateName(), "A") << c.name;
        c.fire(animator);
        Run(1);
        EXPECT_EQ(animator.CurrentStateName(), "B") << c.name;
    }
    // A setter of the wrong kind would log a warning, so an empty log also shows that each case's
    // setter matches its parameter type.
    EXPECT_TRUE(log.Entries().empty());
}

// The exit time is a fraction of the clip, so 1 means 0.4 s here. A does not loop, and its time
// must keep counting past the end so that a condition met later can still open the transition.
TEST_F(AnimatorTest, ExitTimeWaitsForTheEndOfTheClipAndThenForConditions) {
    Animator& plain =
        MakeAnimator(TwoStates("", R"({"from": "A", "to": "B", "exitTime": 1})", false), "Plain");
    Animator& gated = MakeAnimator(
        TwoStates(
            R"({"name": "p", "type": "bool"})",
            R"({"from": "A", "to": "B", "exitTime": 1, "conditions": [{"parameter": "p", "equals": true}]})",
            false),
        "Gated");
    // The 0.1 s of the entry pass does not count as clip time. Three more passes reach 0.3 s, or
    // 0.75, and only the fourth reaches 1.
    Run(1, 0.1);  // both enter A
    Run(3, 0.1);
    EXPECT_EQ(plain.CurrentStateName(), "A");
    Run(1, 0.1);  // 0.4 s: the end of the clip
    EXPECT_EQ(plain.CurrentStateName(), "B");
    // The new state starts at 0 in the pass that switches to it and gets none of that pass's time.
    EXPECT_EQ(plain.NormalizedTime(), 0);
    // Seven passes after entry make 0.7 s, a normalized time of 1.75, with the exit time long
    // reached and only p holding the transition back.
    Run(3, 0.1);
    EXPECT_EQ(gated.CurrentStateName(), "A");
    EXPECT_GT(gated.NormalizedTime(), 1.5f);  // a clip that does not loop goes on past its end
    gated.SetBool("p", true);
    Run(1, 0.1);
    EXPECT_EQ(gated.CurrentStateName(), "B");
}

TEST_F(AnimatorTest, ExitTimeIsReachedByFrameTimesThatFallJustShortInFloat) {
    Animator& animator = MakeAnimator(TwoStates("", R"({"from": "A", "to": "B", "exitTime": 1})", false));
    Run(1, 0.01);
    // An exact comparison would still be in A here and leave one pass late, so the exit check has
    // to allow for rounding.
    Run(40, 0.01);  // 0.4 s as forty float hundredths is a hair under the clip's length
    EXPECT_EQ(animator.CurrentStateName(), "B");
}

// Covers two ways to meet an exit time of 0.5 in a looping clip: the condition comes true while
// the loop is already past the half, or one long pass jumps over that whole stretch.
TEST_F(AnimatorTest, ExitTimeBelowOneIsReachedInEveryLoop) {
    const std::string json = TwoStates(
        R"({"name": "p", "type": "bool"})",
        R"({"from": "A", "to": "B", "exitTime": 0.5, "conditions": [{"parameter": "p", "equals": true}]})");
    Animator& animator = MakeAnimator(json);
    Run(1, 0.1);
    Run(2, 0.1);  // 0.2 s: half the first loop, but p is false
    animator.SetBool("p", true);
    Run(1, 0.05);  // 0.25 s: still past half of this loop
    EXPECT_EQ(animator.CurrentStateName(), "B");

    // Normalized time goes 0.375, 0.4375, then 1.1875. The last one is only 0.1875 into its loop,
    // so looking at the current fraction alone would miss the exit; the check has to take in
    // everything passed since the previous pass.
    Animator& late = MakeAnimator(json, "Late");
    Run(1, 0.1);
    Run(1, 0.15);  // 0.15 s: a quarter of the way
    late.SetBool("p", true);
    Run(1, 0.025);  // 0.175 s: not yet half
    EXPECT_EQ(late.CurrentStateName(), "A");
    Run(1, 0.3);  // 0.475 s: leaps over [0.2, 0.4) into the next loop's first quarter
    EXPECT_EQ(late.CurrentStateName(), "B");
}

// TO_SELF is not JSON: the text parses only after HurtController has replaced it. The hurt clip
// lasts 0.2 s, so Hurt ends two passes of 0.1 s after it was entered.
constexpr const char* kHurt = R"({
  "parameters": [{"name": "hurt", "type": "trigger"}],
  "clips": [{"name": "a", "sheet": "sprites/test.json", "frames": [0, 1], "loop": true},
            {"name": "hurt", "sheet": "sprites/test.json", "frames": [6, 7], "frameRate": 10}],
  "states": [{"name": "A", "clip": "a"}, {"name": "B", "clip": "a"}, {"name": "Hurt", "clip": "hurt"}],
  "transitions": [{"from": "any", "to": "Hurt", "conditions": [{"parameter": "hurt"}] TO_SELF},
                  {"from": "Hurt", "to": "A", "exitTime": 1}]
})";

std::string HurtController(bool toSelf) {
    std::string json = kHurt;
    // The 7 is the length of "TO_SELF" and must change with it. If the mark were gone, find would
    // return npos and replace would throw std::out_of_range.
    json.replace(json.find("TO_SELF"), 7, toSelf ? R"(, "toSelf": true)" : "");
    return json;
}

TEST_F(AnimatorTest, AnyStateTransitionsLeaveEveryStateButNotRestartTheirOwn) {
    Animator& animator = MakeAnimator(HurtController(false));
    Run(1, 0.1);
    animator.SetTrigger("hurt");
    Run(1, 0.1);
    EXPECT_EQ(animator.CurrentStateName(), "Hurt");
    // Two passes bring the 0.2 s clip to its exit time, and the return to A happens in the second.
    Run(2, 0.1);
    EXPECT_EQ(animator.CurrentStateName(), "A");
    animator.Play("B");
    Run(1, 0.1);
    animator.SetTrigger("hurt");
    Run(1, 0.1);
    EXPECT_EQ(animator.CurrentStateName(), "Hurt");

    // Set again while hurt: no restart, and the trigger waits, still set, for the next way out.
    Run(1, 0.1);
    // Hurt is at 0.1 s here. The next pass reaches 0.2 s and leaves for A through the exit time,
    // without spending the trigger.
    animator.SetTrigger("hurt");
    Run(1, 0.1);
    EXPECT_EQ(animator.CurrentStateName(), "A");
    EXPECT_TRUE(animator.GetBool("hurt"));
    // The trigger was already set when A was entered, yet Hurt follows only now: a pass takes one
    // transition at most.
    Run(1, 0.1);
    EXPECT_EQ(animator.CurrentStateName(), "Hurt");
    EXPECT_FALSE(animator.GetBool("hurt"));
}

TEST_F(AnimatorTest, AnyStateTransitionToSelfRestartsTheState) {
    Animator& animator = MakeAnimator(HurtController(true));
    Run(1, 0.1);
    animator.SetTrigger("hurt");
    Run(2, 0.1);
    EXPECT_EQ(animator.CurrentStateName(), "Hurt");
    // The first of the two passes enters Hurt at 0, the second adds 0.1 s of the 0.2 s clip.
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.5f);
    animator.SetTrigger("hurt");
    // This pass would also bring the clip to its exit time, so both transitions are open. The one
    // from any state, listed first, must win; otherwise the animator would be in A.
    Run(1, 0.1);
    EXPECT_EQ(animator.CurrentStateName(), "Hurt");
    EXPECT_EQ(animator.NormalizedTime(), 0);
}

TEST_F(AnimatorTest, TriggerIsConsumedOnceAndUnusedTriggersWait) {
    // Both directions wait for the same trigger, so one that was not cleared on use would send the
    // animator back to A in the next pass.
    Animator& bounce =
        MakeAnimator(TwoStates(R"({"name": "go", "type": "trigger"})",
                               R"({"from": "A", "to": "B", "conditions": [{"parameter": "go"}]},
                                                 {"from": "B", "to": "A", "conditions": [{"parameter": "go"}]})"),
                     "Bounce");
    Run(1);
    ASSERT_EQ(CallMethodByName(bounce, "SetTrigger", std::string("go")),
              "");  // as a button or an event would
    Run(1);
    EXPECT_EQ(bounce.CurrentStateName(), "B");
    Run(3);
    EXPECT_EQ(bounce.CurrentStateName(), "B");
    EXPECT_FALSE(bounce.GetBool("go"));

    // Nothing leading out of A asks for "later", so it must stay set through A and be spent only
    // on the way from B to C.
    const std::string chain = R"({
      "parameters": [{"name": "go", "type": "trigger"}, {"name": "later", "type": "trigger"}],
      "clips": [{"name": "a", "sheet": "sprites/test.json", "frames": [0]}],
      "states": [{"name": "A", "clip": "a"}, {"name": "B", "clip": "a"}, {"name": "C", "clip": "a"}],
      "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "go"}]},
                      {"from": "B", "to": "C", "conditions": [{"parameter": "later"}]}]})";
    Animator& waiting = MakeAnimator(chain, "Waiting");
    Run(1);
    waiting.SetTrigger("later");
    Run(2);
    EXPECT_EQ(waiting.CurrentStateName(), "A");
    EXPECT_TRUE(waiting.GetBool("later"));
    waiting.SetTrigger("go");
    Run(1);
    EXPECT_EQ(waiting.CurrentStateName(), "B");
    Run(1);
    EXPECT_EQ(waiting.CurrentStateName(), "C");
    EXPECT_FALSE(waiting.GetBool("later"));

    Animator& reset = MakeAnimator(chain, "Reset");
    Run(1);
    // Set and reset fall between the same two passes, so no transition gets to see the trigger.
    reset.SetTrigger("go");
    reset.ResetTrigger("go");
    Run(1);
    EXPECT_EQ(reset.CurrentStateName(), "A");
}

TEST_F(AnimatorTest, PlayByNameSwitchesAtTheNextPassAndLeavesThePlayingStateAlone) {
    Animator& animator = MakeAnimator(TwoStates("", ""));
    animator.Play("B");  // before the first pass: starts there
    Run(1, 0.1);
    EXPECT_EQ(animator.CurrentStateName(), "B");
    // Play only leaves a request: the name read straight after it is still the old state.
    animator.Play("A");
    EXPECT_EQ(animator.CurrentStateName(), "B");
    Run(1, 0.1);
    EXPECT_EQ(animator.CurrentStateName(), "A");
    EXPECT_EQ(animator.NormalizedTime(), 0);
    Run(1, 0.1);
    animator.Play("A");  // called every frame by gameplay: the state goes on
    Run(1, 0.1);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.5f);
    // The time is a fraction of the clip, not seconds: 0.25 s would read back as 0.625. The pass
    // that restarts the state does not add its own 0.1 s either.
    animator.Play("A", 0.25f);  // with a time it restarts there
    Run(1, 0.1);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.25f);

    // An unknown name leaves the playing state as it is, and repeating it does not repeat the
    // warning.
    animator.Play("Nope");
    animator.Play("Nope");
    Run(1, 0.1);
    EXPECT_EQ(animator.CurrentStateName(), "A");
    EXPECT_EQ(CountLog(LogLevel::Warning, "object \"Level/Hero\": animator has no state \"Nope\" (Play)"), 1);
    EXPECT_TRUE(animator.HasState("B"));
    EXPECT_FALSE(animator.HasState("Nope"));
}

TEST_F(AnimatorTest, CurrentClipNamesAndTheSpriteFollowThePlayingState) {
    Animator& animator = MakeAnimator(TwoStates("", ""));
    SpriteRenderer& renderer = *animator.GetObject().GetComponent<SpriteRenderer>();
    // There is no clip to name until the first pass has entered a state.
    EXPECT_TRUE(animator.CurrentClipNames().empty());
    Run(1, 0.1);
    EXPECT_EQ(animator.CurrentClipNames(), std::vector<std::string>{"a"});
    EXPECT_TRUE(animator.CurrentClipNames(1).empty());
    EXPECT_EQ(renderer.sprite, TestSheet()->Frame(0));
    Run(10, 0.01);  // ten float hundredths fall just short of 0.1 s; the frame must turn all the same
    EXPECT_EQ(renderer.sprite, TestSheet()->Frame(1));
    Run(3, 0.1);  // 0.4 s: the loop starts over
    EXPECT_EQ(renderer.sprite, TestSheet()->Frame(0));
    animator.Play("B");
    Run(1, 0.1);
    EXPECT_EQ(animator.CurrentClipNames(), std::vector<std::string>{"b"});
    EXPECT_EQ(renderer.sprite, TestSheet()->Frame(4));
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesAnimatorsButShowsNewOnes) {
    Animator& animator =
        MakeAnimator(TwoStates(R"({"name": "go", "type": "trigger"})",
                               R"({"from": "A", "to": "B", "conditions": [{"parameter": "go"}]})"));
    Run(3, 0.1);
    // Two passes after entry give 0.2 s, so the value is 0.5 and the sprite is frame 2, which the
    // checks below expect to find unchanged.
    const float time = animator.NormalizedTime();
    world.Clock().SetTimeScale(0);
    // The trigger and the Play call both lead to B, so the final check shows that a request
    // outlives the freeze, but not which of the two caused the switch.
    animator.SetTrigger("go");
    animator.Play("B");
    // Created while the clock stands still. It must still enter its state and show its first
    // frame, or it would keep whatever sprite it had until time moves again.
    Animator& fresh = MakeAnimator(TwoStates("", ""), "Fresh");
    Run(5, 0.1);
    EXPECT_EQ(animator.CurrentStateName(), "A");
    EXPECT_EQ(animator.NormalizedTime(), time);
    EXPECT_EQ(animator.GetObject().GetComponent<SpriteRenderer>()->sprite, TestSheet()->Frame(2));
    EXPECT_EQ(fresh.CurrentStateName(), "A");
    EXPECT_EQ(fresh.GetObject().GetComponent<SpriteRenderer>()->sprite, TestSheet()->Frame(0));
    EXPECT_EQ(fresh.NormalizedTime(), 0);
    world.Clock().SetTimeScale(1);
    Run(1, 0.1);
    EXPECT_EQ(animator.CurrentStateName(), "B");
}

TEST_F(AnimatorTest, SwitchedOffObjectStartsOverWhileDisabledAnimatorOnlyPauses) {
    const std::string json =
        TwoStates(R"({"name": "p", "type": "bool"})",
                  R"({"from": "A", "to": "B", "conditions": [{"parameter": "p", "equals": true}]})");
    Animator& animator = MakeAnimator(json);
    Run(1, 0.1);
    animator.SetBool("p", true);
    Run(2, 0.1);
    ASSERT_EQ(animator.CurrentStateName(), "B");
    // No pass runs between the two calls, so the switching itself has to reset the animator; p is
    // back at its default as soon as the object is on again.
    animator.GetObject().SetActive(false);
    animator.GetObject().SetActive(true);
    EXPECT_FALSE(animator.GetBool("p"));
    Run(1, 0.1);
    EXPECT_EQ(animator.CurrentStateName(), "A");

    animator.SetBool("p", true);
    Run(2, 0.1);
    ASSERT_EQ(animator.CurrentStateName(), "B");
    const float time = animator.NormalizedTime();
    animator.SetEnabled(false);
    Run(3, 0.1);
    EXPECT_EQ(animator.NormalizedTime(), time);
    animator.SetEnabled(true);
    Run(1, 0.1);
    EXPECT_EQ(animator.CurrentStateName(), "B");
    // The three passes spent disabled are not caught up: only the latest 0.1 s counts, half of
    // clip "b". Time goes from 0.5 to 1.0 and does not wrap to 0, although the clip loops.
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), time + 0.5f);
}

TEST_F(AnimatorTest, MistakenParameterCallsWarnOnceAndDoNothing) {
    Animator& animator = MakeAnimator(
        TwoStates(R"({"name": "p", "type": "bool"})",
                  R"({"from": "A", "to": "B", "conditions": [{"parameter": "p", "equals": true}]})"));
    for (int i = 0; i < 3; ++i) {
        animator.SetBool("nope", true);
        // p is a bool, so this must not turn it on; if it did, the animator would leave A below.
        animator.SetFloat("p", 1);
        EXPECT_EQ(animator.GetInteger("p"), 0);
    }
    Run(2);
    EXPECT_EQ(animator.CurrentStateName(), "A");
    EXPECT_EQ(
        CountLog(LogLevel::Warning, "object \"Level/Hero\": animator has no parameter \"nope\" (SetBool)"),
        1);
    EXPECT_EQ(CountLog(LogLevel::Warning,
                       "object \"Level/Hero\": animator parameter \"p\" is a bool, not a float (SetFloat)"),
              1);
    EXPECT_EQ(CountLog(LogLevel::Warning, "animator parameter \"p\" is a bool, not an int (GetInteger)"), 1);

    SceneObject& bare = world.CreateObject("Bare");
    // This animator never gets a controller and no pass runs, so the warning comes from the call
    // itself, once for two calls.
    bare.AddComponent<Animator>().SetTrigger("die");
    bare.GetComponent<Animator>()->SetTrigger("die");
    EXPECT_EQ(CountLog(LogLevel::Warning, "object \"Bare\": animator has no controller (SetTrigger \"die\")"),
              1);
}

// An id can be fetched before the first pass, but it belongs to the controller object, not to the
// parameter's name. Used on an animator with a different controller it is refused with a warning
// and changes nothing, even where the name and type are the same.
TEST_F(AnimatorTest, ParameterIdsAreTiedToTheirController) {
    const std::string json =
        TwoStates(R"({"name": "p", "type": "bool"})",
                  R"({"from": "A", "to": "B", "conditions": [{"parameter": "p", "equals": true}]})");
    Animator& animator = MakeAnimator(json);
    Animator& other = MakeAnimator(json, "Other");
    const AnimatorParameterId id = animator.ParameterId("p");
    ASSERT_TRUE(id.Valid());
    Run(1);
    other.SetBool(id, true);  // another controller asset, though the same text
    animator.SetBool(id, true);
    Run(1);
    EXPECT_EQ(animator.CurrentStateName(), "B");
    EXPECT_EQ(other.CurrentStateName(), "A");
    EXPECT_EQ(CountLog(LogLevel::Warning,
                       "object \"Level/Other\": animator got a parameter id of another controller"),
              1);
}

TEST_F(AnimatorTest, SwappingTheControllerStartsOver) {
    Animator& animator = MakeAnimator(TwoStates("", ""));
    Run(2, 0.1);
    // Plain assignment to the field, with no call to announce it: the next pass has to notice the
    // new controller, drop state A, which it does not have, and enter Z with its own first frame.
    animator.controller =
        test::Controller(R"({"clips": [{"name": "z", "sheet": "sprites/test.json", "frames": [7]}],
                                               "states": [{"name": "Z", "clip": "z"}]})");
    Run(1, 0.1);
    EXPECT_EQ(animator.CurrentStateName(), "Z");
    EXPECT_EQ(animator.GetObject().GetComponent<SpriteRenderer>()->sprite, TestSheet()->Frame(7));
}

}  // namespace
}  // namespace ember
