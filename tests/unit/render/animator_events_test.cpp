#include <gtest/gtest.h>

#include "platform/core/type_registry.hpp"
#include "platform/render/animator.hpp"
#include "tests/unit/render/render_test_support.hpp"

namespace ember {
namespace {

// Records every call an animation event makes, with the time it came at.
class RenderEventProbe final : public Component {
public:
    std::vector<std::string> calls;
    static void Describe(TypeBuilder<RenderEventProbe>& t) {
        t.Method("Step", &RenderEventProbe::Step)
            .Method("Hit", &RenderEventProbe::Hit)
            .Method("Scale", &RenderEventProbe::Scale)
            .Method("Say", &RenderEventProbe::Say)
            .Method("Toggle", &RenderEventProbe::Toggle)
            .Method("SwitchOff", &RenderEventProbe::SwitchOff);
    }
    void Step() { Record("Step"); }
    void Hit(int amount) { Record("Hit " + std::to_string(amount)); }
    void Scale(float factor) { Record("Scale " + std::to_string(factor)); }
    void Say(std::string text) { Record("Say " + text); }
    void Toggle(bool on) { Record(on ? "Toggle on" : "Toggle off"); }
    void SwitchOff() {
        Record("SwitchOff");
        GetObject().SetActive(false);
    }

private:
    void Record(const std::string& call) {
        char at[32];
        std::snprintf(at, sizeof at, "%.3f ", GetWorld().Clock().GameTime());
        calls.push_back(at + call);
    }
};
EMBER_REGISTER_COMPONENT(RenderEventProbe);

// A second receiver of "Step", to show that every component that has the method gets the call.
class RenderEventEcho final : public Component {
public:
    int steps = 0;
    static void Describe(TypeBuilder<RenderEventEcho>& t) { t.Method("Step", &RenderEventEcho::Step); }
    void Step() { ++steps; }
};
EMBER_REGISTER_COMPONENT(RenderEventEcho);

// One state playing clip "c" (`frames` frames at 10 fps) with `events`.
std::string OneClip(const std::string& events, int frames = 4, bool loop = true) {
    std::string list;
    for (int i = 0; i < frames; ++i) list += (i ? ", " : "") + std::to_string(i % 8);
    return R"({"clips": [{"name": "c", "sheet": "sprites/test.json", "frameRate": 10, "frames": [)" + list +
           "], \"loop\": " + (loop ? "true" : "false") + R"(, "events": [)" + events +
           R"(]}], "states": [{"name": "S", "clip": "c"}]})";
}

class AnimatorEventsTest : public test::RenderWorld {
protected:
    RenderEventProbe& Probe(Animator& animator) {
        return animator.GetObject().AddComponent<RenderEventProbe>();
    }
};

TEST_F(AnimatorEventsTest, EventsFireOncePerLoopAndTimeZeroOnEntry) {
    Animator& animator = MakeAnimator(
        OneClip(R"({"time": 0, "method": "Say", "string": "loop"}, {"time": 0.1, "method": "Step"})"));
    RenderEventProbe& probe = Probe(animator);
    Run(61);  // entry at game time 1/60, then one second
    // Clip time runs from the entry frame: loops start at 0.4 and 0.8 s after it.
    const std::vector<std::string> expected = {"0.017 Say loop", "0.117 Step",     "0.417 Say loop",
                                               "0.517 Step",     "0.817 Say loop", "0.917 Step"};
    EXPECT_EQ(probe.calls, expected);
}

TEST_F(AnimatorEventsTest, ALongFrameFiresWhatItSkipsOver) {
    // 0.4 s loop, and a 0.1 s loop that a third of a second crosses three times.
    Animator& slow = MakeAnimator(OneClip(R"({"time": 0.1, "method": "Step"})"), "Slow");
    Animator& quick = MakeAnimator(OneClip(R"({"time": 0.05, "method": "Step"})", 1), "Quick");
    Animator& once = MakeAnimator(OneClip(R"({"time": 0.4, "method": "Step"})", 4, false), "Once");
    RenderEventProbe& slowProbe = Probe(slow);
    RenderEventProbe& quickProbe = Probe(quick);
    RenderEventProbe& onceProbe = Probe(once);
    Run(1);
    Run(3, 1.0 / 3);                        // 1 s of clip time in three frames
    EXPECT_EQ(slowProbe.calls.size(), 3u);  // 0.1, 0.5, 0.9
    EXPECT_EQ(quickProbe.calls.size(), 10u);
    EXPECT_EQ(onceProbe.calls.size(), 1u);  // the end of a clip that does not loop, once
    Run(5, 1.0 / 3);
    EXPECT_EQ(onceProbe.calls.size(), 1u);
}

TEST_F(AnimatorEventsTest, ArgumentsReachEveryComponentWithTheMethod) {
    Animator& animator = MakeAnimator(OneClip(R"({"time": 0, "method": "Hit", "int": 3},
                                                 {"time": 0, "method": "Scale", "float": 2.5},
                                                 {"time": 0, "method": "Say", "string": "hi"},
                                                 {"time": 0, "method": "Toggle", "bool": true},
                                                 {"time": 0, "method": "Step"},
                                                 {"time": 0, "method": "Hit"},
                                                 {"time": 0, "method": "Scale", "int": 4},
                                                 {"time": 0, "method": "Step", "int": 9})",
                                              4, false));
    RenderEventProbe& probe = Probe(animator);
    RenderEventEcho& echo = animator.GetObject().AddComponent<RenderEventEcho>();
    Run(1);
    // Without an argument a method gets its kind's zero; a number fits a float; a method without
    // an argument ignores the event's.
    const std::vector<std::string> expected = {
        "0.017 Hit 3", "0.017 Scale 2.500000", "0.017 Say hi",         "0.017 Toggle on",
        "0.017 Step",  "0.017 Hit 0",          "0.017 Scale 4.000000", "0.017 Step"};
    EXPECT_EQ(probe.calls, expected);
    EXPECT_EQ(echo.steps, 2);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AnimatorEventsTest, AnEventNobodyReceivesOrThatDoesNotFitIsReportedOnce) {
    Animator& animator = MakeAnimator(
        OneClip(R"({"time": 0.05, "method": "Vanish"}, {"time": 0.1, "method": "Hit", "string": "x"})"));
    RenderEventProbe& probe = Probe(animator);
    Run(60);
    EXPECT_EQ(CountLog(LogLevel::Error,
                       "object \"Level/Hero\": animation event of clip \"c\" calls \"Vanish\", but no "
                       "component of the object has that method"),
              1);
    EXPECT_EQ(CountLog(LogLevel::Error,
                       "object \"Level/Hero\": animation event of clip \"c\" calls RenderEventProbe.Hit, "
                       "which takes int; the event's argument does not fit"),
              1);
    EXPECT_EQ(log.Entries().size(), 2u);
    EXPECT_TRUE(probe.calls.empty());
}

TEST_F(AnimatorEventsTest, AnEventThatSwitchesTheObjectOffEndsThePass) {
    // The end of a death animation switching its enemy off: later events of the same pass must
    // not run, and the animator starts over when the object is back.
    Animator& animator = MakeAnimator(
        OneClip(R"({"time": 0.1, "method": "SwitchOff"}, {"time": 0.2, "method": "Step"})", 4, false));
    RenderEventProbe& probe = Probe(animator);
    Run(1);
    Run(1, 0.3);
    EXPECT_FALSE(animator.GetObject().ActiveSelf());
    animator.GetObject().SetActive(true);
    Run(1);
    EXPECT_EQ(animator.NormalizedTime(), 0);
    const std::vector<std::string> expected = {"0.317 SwitchOff"};
    EXPECT_EQ(probe.calls, expected);
}

}  // namespace
}  // namespace ember
