// Frame time, game time, the time scale and fixed steps.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/unit/core/world_fixture.hpp"

namespace ember {
namespace {

struct FrameTimeCase {
    const char* name;
    // Goes straight to RunFrame, so it may be too long, negative or not a number.
    double real;
    float scale;
    float frameTime;      // expected game seconds of the frame
    float realFrameTime;  // expected real seconds
};

class FrameTimeTest : public WorldTest, public ::testing::WithParamInterface<FrameTimeCase> {};

// The case runs the first frame of a fresh world, where the total times still equal the times of
// that one frame, so both pairs are checked against the same two numbers.
TEST_P(FrameTimeTest, RealTimeIsCappedThenScaled) {
    const FrameTimeCase& c = GetParam();
    world.Clock().SetTimeScale(c.scale);
    world.RunFrame(c.real);
    const GameClock& clock = world.Clock();
    EXPECT_FLOAT_EQ(clock.FrameTime(), c.frameTime);
    EXPECT_FLOAT_EQ(clock.RealFrameTime(), c.realFrameTime);
    EXPECT_NEAR(clock.GameTime(), c.frameTime, 1e-6);
    EXPECT_NEAR(clock.RealTime(), c.realFrameTime, 1e-6);
    // Frames are numbered from 0, so the count is still 0 after the first one. Journal lines carry
    // the same numbers.
    EXPECT_EQ(clock.FrameCount(), 0);
}

// A 2.5 s hitch at scale 2 shows the order: cut to 1/3 first and then doubled, it gives 2/3.
// Scaling first would give 5, which the cap would cut to 1/3.
INSTANTIATE_TEST_SUITE_P(
    Frames, FrameTimeTest,
    ::testing::Values(FrameTimeCase{"Sixtieth", 1.0 / 60, 1, 1.0f / 60, 1.0f / 60},
                      FrameTimeCase{"HalfSpeed", 0.02, 0.5f, 0.01f, 0.02f},
                      FrameTimeCase{"Paused", 0.02, 0, 0, 0.02f},
                      FrameTimeCase{"ThirdOfASecond", 1.0 / 3, 1, 1.0f / 3, 1.0f / 3},
                      FrameTimeCase{"LongHitchCapped", 2.5, 1, 1.0f / 3, 1.0f / 3},
                      FrameTimeCase{"HitchCappedBeforeScaling", 2.5, 2, 2.0f / 3, 1.0f / 3},
                      FrameTimeCase{"NegativeIsZero", -1, 1, 0, 0},
                      FrameTimeCase{"NotANumberIsZero", std::numeric_limits<double>::quiet_NaN(), 1, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameClockTest, RefusesScalesThatAreNotNumbersOrNegative) {
    GameClock clock;
    // Starts from 0.5 rather than 1, so a bad value that is ignored can be told from one that
    // resets the scale.
    clock.SetTimeScale(0.5f);
    for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        clock.SetTimeScale(bad);
        EXPECT_EQ(clock.TimeScale(), 0.5f) << bad;
    }
    clock.SetTimeScale(0);
    EXPECT_EQ(clock.TimeScale(), 0.0f);
}

/// Counts fixed steps and remembers what the clock said inside them.
class StepCounter final : public Behaviour {
public:
    int steps = 0;
    // One step outside the flag turns this false for good. It also stays true when no step runs,
    // so it means something only beside the step count.
    bool alwaysInFixedStep = true;
    // No frame time is negative, so -1 left here means that no step ran.
    float frameTimeInStep = -1;
    void OnFixedStep() override {
        ++steps;
        alwaysInFixedStep = alwaysInFixedStep && GetWorld().Clock().InFixedStep();
        frameTimeInStep = GetWorld().Clock().FrameTime();
    }
};

struct StepsCase {
    const char* name;
    double dt;
    int framesPerSecond;  // frames that make one second of game time
};

class FixedStepsPerSecondTest : public WorldTest, public ::testing::WithParamInterface<StepsCase> {};

// Steps are compared exactly at each second. 1/144 has no exact binary form, so 144 such frames
// may add up to a hair under a second, yet the 50th step must not slip into the next frame.
TEST_P(FixedStepsPerSecondTest, FiftyStepsInEachSecondOfGameTime) {
    const StepsCase& c = GetParam();
    StepCounter& counter = world.CreateObject("Counter").AddComponent<StepCounter>();
    for (int second = 1; second <= 3; ++second) {
        Frames(c.framesPerSecond, c.dt);
        EXPECT_NEAR(world.Clock().GameTime(), second, 1e-4);
        EXPECT_EQ(counter.steps, 50 * second) << "after second " << second;
    }
    EXPECT_TRUE(counter.alwaysInFixedStep);
    // Inside a step the clock reports the step's length, whatever the length of the frame around
    // it.
    EXPECT_FLOAT_EQ(counter.frameTimeInStep, 0.02f);
    EXPECT_FALSE(world.Clock().InFixedStep());
}

// A 0.05 s frame brings two or three steps, a 1/120 s frame one at most. A 0.5 s frame counts as
// 1/3, so three of them make a second.
INSTANTIATE_TEST_SUITE_P(FrameTimes, FixedStepsPerSecondTest,
                         ::testing::Values(StepsCase{"Dt30", 1.0 / 30, 30}, StepsCase{"Dt60", 1.0 / 60, 60},
                                           StepsCase{"Dt120", 1.0 / 120, 120}, StepsCase{"Dt144", 1.0 / 144, 144},
                                           StepsCase{"Dt0_02", 0.02, 50}, StepsCase{"Dt0_05", 0.05, 20},
                                           StepsCase{"Dt0_5CappedToAThird", 0.5, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldTest, StepsOfOneFrameFollowTheAccumulatedTime) {
    StepCounter& counter = world.CreateObject("Counter").AddComponent<StepCounter>();
    std::vector<int> perFrame;
    for (double dt : {0.01, 0.01, 0.05, 0.005, 1.0}) {
        int before = counter.steps;
        world.RunFrame(dt);
        perFrame.push_back(counter.steps - before);
    }
    // Held: 0.01; 0.02 (one step); 0.05 (two, 0.01 left); 0.015; then a capped third of a second: 0.348.
    EXPECT_EQ(perFrame, (std::vector<int>{0, 1, 2, 0, 17}));
}

// While the time scale is 0 nothing that counts game time moves on; real-time waits still do.
class PausedTest : public WorldTest {
protected:
    static Routine MarkAfter(Recorder& self, float seconds, bool real) {
        if (real) {
            co_await WaitRealSeconds(seconds);
        } else {
            co_await WaitSeconds(seconds);
        }
        self.Note(real ? "real-wait" : "game-wait");
    }
    static Routine MarkAfterFixedStep(Recorder& self) {
        co_await NextFixedStep();
        self.Note("fixed-wait");
    }
};

// Frame 0 leaves both clocks at 0.02. The real wait of 0.1 s is then over at 0.12, in frame 5,
// while everything that counts game time is still pending after 100 paused frames.
TEST_F(PausedTest, TimeScaleZeroStopsGameTimeButNotRealTime) {
    Recorder& a = Record("A");
    StepCounter& counter = a.GetObject().AddComponent<StepCounter>();
    Ref<SceneObject> doomed = Record("Doomed").GetObject();
    Frames(1);
    world.Clock().SetTimeScale(0);
    a.StartRoutine(MarkAfter(a, 0.1f, false));
    a.StartRoutine(MarkAfter(a, 0.1f, true));
    a.StartRoutine(MarkAfterFixedStep(a));
    a.InvokeLater("Ping", 0.1f);
    world.Destroy(*doomed, 0.1f);
    int stepsBefore = counter.steps;
    double gameTime = world.Clock().GameTime();
    journal.Clear();
    Frames(100);
    EXPECT_EQ(world.Clock().GameTime(), gameTime);
    // 101 frames of 0.02 s, counting the one before the pause.
    EXPECT_NEAR(world.Clock().RealTime(), 2.02, 1e-6);
    EXPECT_EQ(counter.steps, stepsBefore);
    EXPECT_EQ(journal.Count("A.fixed"), 0);
    EXPECT_EQ(journal.Count("A.frame"), 100);  // frame calls go on, with a frame time of 0
    EXPECT_EQ(journal.FirstFrameOf("A.real-wait"), 5);
    EXPECT_EQ(journal.Count("A.game-wait"), 0);
    EXPECT_EQ(journal.Count("A.fixed-wait"), 0);
    EXPECT_EQ(journal.Count("A.ping"), 0);
    EXPECT_TRUE(doomed);
    EXPECT_TRUE(a.IsInvoking("Ping"));

    world.Clock().SetTimeScale(1);
    journal.Clear();
    Frames(5);
    // The paused frames were 1 to 100. Frame 101 brings the first step, and the 0.1 s delays need
    // five frames of 0.02 s, so they end in frame 105.
    EXPECT_EQ(journal.FirstFrameOf("A.fixed-wait"), 101);
    EXPECT_EQ(journal.FirstFrameOf("A.game-wait"), 105);
    EXPECT_EQ(journal.FirstFrameOf("A.ping"), 105);
    EXPECT_FALSE(doomed);
}

}  // namespace
}  // namespace ember
