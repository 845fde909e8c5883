// Routines: their waits, stopping them, and their end with their object.
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/unit/core/world_fixture.hpp"

namespace ember {
namespace {

/// How many routine locals are alive. Shared, so a routine freed only with the world still has it.
using Counter = std::shared_ptr<int>;
Counter NewCounter() { return std::make_shared<int>(0); }

/// Counts itself in and out, so a test sees whether a routine's frame (and its locals) was freed.
class Alive {
public:
    // Counts through the member, because the parameter is empty once it has been moved from.
    explicit Alive(Counter count) : count_(std::move(count)) { ++*count_; }
    ~Alive() { --*count_; }
    // A copy would count out without having counted in.
    Alive(const Alive&) = delete;
    Alive& operator=(const Alive&) = delete;

private:
    Counter count_;
};

// A load that finishes when the test sets the flag, so the frame of its end is exact.
class FakeLoad final : public AsyncOperation {
public:
    float Progress() const override { return done ? 1.0f : 0.5f; }
    bool IsDone() const override { return done; }
    bool done = false;
};

// The load is taken by value, so the suspended routine keeps its own share of it. The recorder is
// only referred to and must outlive the routine.
Routine WaitThenNote(Recorder& self, WaitKind kind, float seconds, std::shared_ptr<const AsyncOperation> load) {
    switch (kind) {
        case WaitKind::GameSeconds: co_await WaitSeconds(seconds); break;
        case WaitKind::RealSeconds: co_await WaitRealSeconds(seconds); break;
        case WaitKind::NextFrame: co_await NextFrame(); break;
        case WaitKind::FixedStep: co_await NextFixedStep(); break;
        case WaitKind::Operation: co_await WaitFor(load); break;
        case WaitKind::None: break;
    }
    // Reads the clock at the moment of resuming, so the text tells which part of the frame resumed
    // the routine.
    self.Note(self.GetWorld().Clock().InFixedStep() ? "resumed-in-fixed-step" : "resumed");
}

/// Notes "tick" every frame for as long as it runs.
Routine Ticker(Recorder& self, Counter alive, std::string tick = "tick") {
    // Built before the first wait, so the count rises while StartRoutine is still running. The
    // loop never ends by itself, so the count falls only when the suspended routine is destroyed.
    Alive guard(alive);
    while (true) {
        co_await NextFrame();
        self.Note(tick);
    }
}

struct WaitCase {
    const char* name;
    WaitKind kind;
    float seconds;
    double dt;
    float scale;
    int doneAfterFrame;  // for loads: the frame after which the load is done (0: done from the start)
    int resumeFrame;     // the routine starts after frame 0
    bool inFixedStep;
};

class WaitKindTest : public WorldTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitKindTest, ResumesInTheFrameItsWaitIsOver) {
    const WaitCase& c = GetParam();
    Recorder& a = Record("A");
    auto load = std::make_shared<FakeLoad>();
    // Only a load case with 0 starts out done. The other kinds of wait do not look at the load.
    load->done = c.kind == WaitKind::Operation && c.doneAfterFrame == 0;
    // Frame 0 runs at normal speed. The scale applies from frame 1 on, so at half speed 0.1 s of
    // game time takes ten frames of 0.01 s.
    Frames(1, c.dt);
    world.Clock().SetTimeScale(c.scale);
    a.StartRoutine(WaitThenNote(a, c.kind, c.seconds, load));
    // Twelve frames go past the latest expected frame, 10, so a second resume would be counted
    // too.
    for (int frame = 1; frame <= 12; ++frame) {
        world.RunFrame(c.dt);
        // Set after the frame has run, so the routine can first notice it one frame later: done
        // after frame 2, resumed in frame 3.
        if (frame == c.doneAfterFrame) load->done = true;
    }
    const char* resumed = c.inFixedStep ? "A.resumed-in-fixed-step" : "A.resumed";
    // A routine resumed in the wrong part of the frame writes the other text, and this finds -1.
    EXPECT_EQ(journal.FirstFrameOf(resumed), c.resumeFrame);
    EXPECT_EQ(journal.Count(resumed), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, WaitKindTest,
    ::testing::Values(
        // Game time 0.02 at the start: 0.1 s more is reached in frame 5.
        WaitCase{"GameSeconds", WaitKind::GameSeconds, 0.1f, 0.02, 1, 0, 5, false},
        WaitCase{"GameSecondsAtHalfSpeed", WaitKind::GameSeconds, 0.1f, 0.02, 0.5f, 0, 10, false},
        WaitCase{"RealSecondsAtHalfSpeed", WaitKind::RealSeconds, 0.1f, 0.02, 0.5f, 0, 5, false},
        WaitCase{"ZeroSecondsIsTheNextFrame", WaitKind::GameSeconds, 0, 0.02, 1, 0, 1, false},
        WaitCase{"NextFrame", WaitKind::NextFrame, 0, 0.02, 1, 0, 1, false},
        WaitCase{"NextFixedStep", WaitKind::FixedStep, 0, 0.02, 1, 0, 1, true},
        // 0.005 s frames: the next step is due once 0.02 s have gathered, in frame 3.
        WaitCase{"NextFixedStepOfShortFrames", WaitKind::FixedStep, 0, 0.005, 1, 0, 3, true},
        WaitCase{"LoadDoneLater", WaitKind::Operation, 0, 0.02, 1, 2, 3, false},
        WaitCase{"LoadAlreadyDone", WaitKind::Operation, 0, 0.02, 1, 0, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A finished load does not let the routine run straight on: the wait still suspends it, so nothing
// is noted until a frame has run.
TEST_F(WorldTest, AlreadyDoneLoadStillWaitsForTheNextFrame) {
    Recorder& a = Record("A");
    Frames(1);
    auto load = std::make_shared<FakeLoad>();
    load->done = true;
    a.StartRoutine(WaitThenNote(a, WaitKind::Operation, 0, load));
    EXPECT_EQ(journal.Count("A.resumed"), 0);
    Frames(1);
    EXPECT_EQ(journal.Count("A.resumed"), 1);
}

// The counter belongs to the test body, so this must not be resumed after the body returns.
// Freeing it then is harmless, as no local of it touches the counter.
Routine CountFixedSteps(int& steps) {
    while (true) {
        co_await NextFixedStep();
        ++steps;
    }
}

// Waiting again inside a step means the step after it, even within the same frame. So 0.06 s
// resumes the routine three times, and 0.01 s, too short for a step, not at all.
TEST_F(WorldTest, FixedStepWaitsResumeOncePerStep) {
    Recorder& a = Record("A");
    int steps = 0;
    a.StartRoutine(CountFixedSteps(steps));
    world.RunFrame(0.06);  // three steps
    EXPECT_EQ(steps, 3);
    world.RunFrame(0.01);  // none
    EXPECT_EQ(steps, 3);
}

class RoutineTest : public WorldTest {
protected:
    // Frame 0 is over before each test body, so routines started there first resume in frame 1.
    RoutineTest() : a(Record("A")) { Frames(1); }
    Recorder& a;
    Counter alive = NewCounter();
};

TEST_F(RoutineTest, RunsUntilItsFirstWaitWhenStarted) {
    RoutineHandle handle = a.StartRoutine(Ticker(a, alive));
    EXPECT_TRUE(handle);
    // No frame has run since the start, so StartRoutine itself must have run the body up to its
    // first wait.
    EXPECT_EQ(*alive, 1);
    EXPECT_TRUE(world.GetScheduler().IsRunning(handle));
    Frames(3);
    EXPECT_EQ(journal.Count("A.tick"), 3);
}

// The first ticks only in frame 1 and is stopped. The second ticks in frames 1 to 3 and once more
// in frame 4, which makes 4.
TEST_F(RoutineTest, StopRoutineStopsOnlyThatOne) {
    Counter otherAlive = NewCounter();
    RoutineHandle first = a.StartRoutine(Ticker(a, alive, "first"));
    RoutineHandle second = a.StartRoutine(Ticker(a, otherAlive, "second"));
    EXPECT_NE(first, second);
    Frames(1);
    a.StopRoutine(first);
    EXPECT_FALSE(world.GetScheduler().IsRunning(first));
    Frames(2);
    EXPECT_EQ(journal.Count("A.first"), 1);
    EXPECT_EQ(journal.Count("A.second"), 3);
    EXPECT_EQ(*alive, 0);
    EXPECT_EQ(*otherAlive, 1);
    // A handle that is used up or empty must match no routine, or this would end the second one.
    a.StopRoutine(first);           // again
    a.StopRoutine(RoutineHandle{});  // never started
    Frames(1);
    EXPECT_EQ(journal.Count("A.second"), 4);
}

// Both behaviours sit on one object, so this shows that routines are stopped by behaviour and not
// by object.
TEST_F(RoutineTest, StopAllRoutinesStopsThoseOfThisBehaviourOnly) {
    Recorder& b = a.GetObject().AddComponent<Recorder>();
    // Without a label of its own B would take the object's name and write its ticks as "A.tick".
    b.label = "B";
    Counter bAlive = NewCounter();
    a.StartRoutine(Ticker(a, alive));
    a.StartRoutine(Ticker(a, alive));
    b.StartRoutine(Ticker(b, bAlive));
    EXPECT_EQ(*alive, 2);
    a.StopAllRoutines();
    Frames(2);
    EXPECT_EQ(journal.Count("A.tick"), 0);
    EXPECT_EQ(journal.Count("B.tick"), 2);
    EXPECT_EQ(*alive, 0);
    EXPECT_EQ(*bAlive, 1);
}

Routine OneFrame(Recorder& self, Counter alive) {
    Alive guard(alive);
    co_await NextFrame();
    self.Note("done");
}

TEST_F(RoutineTest, RoutineThatFinishesIsFreed) {
    RoutineHandle handle = a.StartRoutine(OneFrame(a, alive));
    Frames(1);
    EXPECT_EQ(journal.Count("A.done"), 1);
    EXPECT_EQ(*alive, 0);
    EXPECT_FALSE(world.GetScheduler().IsRunning(handle));
    // The scheduler must drop the finished routine itself, not merely report it as no longer
    // running.
    EXPECT_EQ(world.GetScheduler().RoutineCount(), 0u);
}

// The handle is taken by reference because the body first runs before StartRoutine has returned
// it. A copy would stay empty and the stop on the third pass would do nothing.
Routine StopsItselfOnTheThird(Recorder& self, const RoutineHandle& mine, int& ticks, Counter alive) {
    Alive guard(alive);
    while (true) {
        ++ticks;
        if (ticks == 3) {
            // A routine can only be destroyed while it is suspended, so a stop from inside has to
            // wait for the next co_await.
            self.StopRoutine(mine);
            self.Note("stopped-itself");  // it runs on until its next wait
        }
        co_await NextFrame();
    }
}

// The first pass runs at the start, the second in frame 1 and the third in frame 2. The remaining
// four frames must add none.
TEST_F(RoutineTest, RoutineThatStopsItselfEndsAtItsNextWait) {
    int ticks = 0;
    RoutineHandle mine;
    // The handle must exist before this call, since the routine keeps a reference to it and reads
    // it two frames later.
    mine = a.StartRoutine(StopsItselfOnTheThird(a, mine, ticks, alive));
    Frames(6);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(journal.Count("A.stopped-itself"), 1);
    EXPECT_EQ(*alive, 0);
}

Routine StopsAllOnTheSecond(Recorder& self, int& ticks) {
    while (true) {
        if (++ticks == 2) self.StopAllRoutines();
        co_await NextFrame();
    }
}

// The order of starting matters. The first routine makes its second pass in frame 1, ahead of the
// ticker, which is therefore stopped before it has ticked at all.
TEST_F(RoutineTest, RoutineThatStopsAllOfItsBehaviourStopsItselfToo) {
    int ticks = 0;
    a.StartRoutine(StopsAllOnTheSecond(a, ticks));
    a.StartRoutine(Ticker(a, alive));
    Frames(5);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(journal.Count("A.tick"), 0);  // stopped by the first before its turn came
    EXPECT_EQ(*alive, 0);
}

Routine Inner(Recorder& self, Counter alive) {
    Alive guard(alive);
    self.Note("inner-begin");
    co_await NextFrame();
    self.Note("inner-next");
}

Routine Outer(Recorder& self, Counter alive) {
    Alive guard(alive);
    self.Note("outer-begin");
    self.StartRoutine(Inner(self, alive));
    self.Note("outer-after-start");
    co_await NextFrame();
    self.Note("outer-next");
}

// The inner routine runs inside the outer one's StartRoutine call, so its first line falls between
// the outer one's two. In the next frame the outer one resumes first because it was started first,
// although the inner one reached its wait earlier. Both resume between the frame and late hooks.
TEST_F(RoutineTest, RoutineThatStartsAnotherRunsItToItsFirstWaitAtOnce) {
    journal.Clear();
    a.StartRoutine(Outer(a, alive));
    EXPECT_EQ(journal.Lines(), (Lines{"A.outer-begin", "A.inner-begin", "A.outer-after-start"}));
    EXPECT_EQ(*alive, 2);
    journal.Clear();
    Frames(1);
    EXPECT_EQ(journal.Of("A"), (Lines{"A.fixed", "A.frame", "A.outer-next", "A.inner-next", "A.late"}));
    EXPECT_EQ(*alive, 0);
}

Routine StartsMany(Recorder& self, int count, Counter alive) {
    co_await NextFrame();
    // Enough new routines to move the scheduler's storage while this one is running.
    for (int i = 0; i < count; ++i) self.StartRoutine(Ticker(self, alive));
    self.Note("started-many");
    co_await NextFrame();
    self.Note("resumed-after-many");
}

// The 64 tickers start in frame 1 and wait for the next frame, so each has ticked once after frame
// 2. The starter holds no Alive guard and is not part of the count.
TEST_F(RoutineTest, RoutineStartingManyOthersWhileResumedKeepsThemAll) {
    a.StartRoutine(StartsMany(a, 64, alive));
    Frames(2);
    EXPECT_EQ(journal.Count("A.started-many"), 1);
    EXPECT_EQ(journal.Count("A.resumed-after-many"), 1);
    EXPECT_EQ(journal.Count("A.tick"), 64);
    EXPECT_EQ(*alive, 64);
}

// What ends a running routine, and what does not.
struct EndCase {
    const char* name;
    // A plain function pointer, so the cases can use only lambdas that capture nothing.
    void (*act)(World& world, Recorder& owner);
    int ticks;  // of 5 frames, 2 before the act
};

class RoutineEndTest : public WorldTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(RoutineEndTest, EndsWithItsObject) {
    SceneObject& parent = world.CreateObject("Parent");
    // A child object, so that the cases can also act on its parent.
    Recorder& owner = Record("A", &parent);
    Counter alive = NewCounter();
    owner.StartRoutine(Ticker(owner, alive));
    // The act may destroy the owner or its parent, after which the plain references must not be
    // used. These turn false instead.
    Ref<Recorder> ownerRef = owner;
    Ref<SceneObject> parentRef = parent;
    Frames(2);
    GetParam().act(world, owner);
    Frames(3);
    EXPECT_EQ(journal.Count("A.tick"), GetParam().ticks);
    // Two ticks before the act and three after it mean that the routine was not ended. Disabling
    // just the behaviour does this, and the routine must still be alive.
    if (GetParam().ticks == 5) {
        EXPECT_EQ(*alive, 1);
        return;
    }
    EXPECT_EQ(*alive, 0) << "the routine's locals were not destroyed";
    // Only objects that were switched off rather than destroyed can be switched on again. Both are
    // set active, so it does not matter which of them was off.
    if (ownerRef && parentRef) {
        ownerRef->GetObject().SetActive(true);
        parentRef->SetActive(true);
        Frames(2);
        EXPECT_EQ(journal.Count("A.tick"), GetParam().ticks) << "switching back on must not resume it";
    }
}

// Switching off ends it at once; destruction at the end of the frame, so it runs once more.
INSTANTIATE_TEST_SUITE_P(
    Ways, RoutineEndTest,
    ::testing::Values(
        EndCase{"ObjectSwitchedOff", [](World&, Recorder& r) { r.GetObject().SetActive(false); }, 2},
        EndCase{"ParentSwitchedOff", [](World&, Recorder& r) { r.GetObject().Parent()->SetActive(false); }, 2},
        EndCase{"ObjectDestroyed", [](World& w, Recorder& r) { w.Destroy(r.GetObject()); }, 3},
        EndCase{"ParentDestroyed", [](World& w, Recorder& r) { w.Destroy(*r.GetObject().Parent()); }, 3},
        EndCase{"BehaviourDestroyed", [](World& w, Recorder& r) { w.Destroy(r); }, 3},
        EndCase{"BehaviourDisabledOnly", [](World&, Recorder& r) { r.SetEnabled(false); }, 5}),
    [](const auto& info) { return std::string(info.param.name); });

// The line after the switch is still reached, because a running routine is not cut off in the
// middle. It ends at the wait that follows.
Routine SwitchesOwnObjectOff(Recorder& self, Counter alive) {
    Alive guard(alive);
    co_await NextFrame();
    self.GetObject().SetActive(false);
    self.Note("after-switching-off");
    co_await NextFrame();
    self.Note("never");
}

TEST_F(RoutineTest, RoutineThatSwitchesItsOwnObjectOffEndsAtItsNextWait) {
    a.StartRoutine(SwitchesOwnObjectOff(a, alive));
    Frames(3);
    EXPECT_EQ(journal.Count("A.after-switching-off"), 1);
    EXPECT_EQ(journal.Count("A.never"), 0);
    EXPECT_EQ(*alive, 0);
}

Routine Throws(Recorder& self, bool atOnce, Counter alive) {
    Alive guard(alive);
    // Thrown before the first wait, so it comes up inside StartRoutine. The later one comes up
    // while a frame is resuming routines.
    if (atOnce) throw std::runtime_error("boom at once");
    co_await NextFrame();
    self.Note("before-throw");
    throw std::runtime_error("boom later");
}

struct ThrowCase {
    const char* name;
    bool atOnce;
    const char* message;
};

class RoutineThrowsTest : public RoutineTest, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(RoutineThrowsTest, ExceptionIsLoggedAndTheFrameGoesOn) {
    // A separate counter, so that the shared one tells only whether the throwing routine was
    // freed.
    Counter tickerAlive = NewCounter();
    a.StartRoutine(Ticker(a, tickerAlive));
    EXPECT_NO_THROW(a.StartRoutine(Throws(a, GetParam().atOnce, alive)));
    EXPECT_NO_THROW(Frames(3));
    EXPECT_TRUE(LoggedError(GetParam().message));
    EXPECT_TRUE(LoggedError("Recorder"));
    EXPECT_EQ(ErrorCount(), 1);
    EXPECT_EQ(*alive, 0);
    // The ticker ran in all three frames, so the exception ended only its own routine.
    EXPECT_EQ(journal.Count("A.tick"), 3);
    // One more than the ticks, as the journal still holds frame 0 from the fixture.
    EXPECT_EQ(journal.Count("A.frame"), 4);
}

INSTANTIATE_TEST_SUITE_P(Moments, RoutineThrowsTest,
                         ::testing::Values(ThrowCase{"AtOnce", true, "boom at once"},
                                           ThrowCase{"AfterAWait", false, "boom later"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The refusal gives an empty handle and a warning, not an error, and leaves no counted local
// alive.
TEST_F(WorldTest, RoutineCannotStartOnASwitchedOffObject) {
    Recorder& off = RecordInactive("Off");
    Counter alive = NewCounter();
    RoutineHandle handle = off.StartRoutine(Ticker(off, alive));
    EXPECT_FALSE(handle);
    EXPECT_EQ(*alive, 0);
    EXPECT_FALSE(log.Entries().empty());
    EXPECT_EQ(log.Entries().back().level, LogLevel::Warning);
    Frames(2);
    EXPECT_EQ(journal.Count("Off.tick"), 0);
}

Routine WaitsLong(Counter alive) {
    Alive guard(alive);
    // Far longer than the single 0.02 s frame of the test, so the wait is certainly unfinished
    // when the world ends.
    co_await WaitSeconds(100);
}

// Builds its own world instead of using the fixture's, because the world has to end before the
// last check.
TEST(RoutineShutdownTest, RoutineStillWaitingWhenTheWorldEndsIsFreed) {
    Log log;
    log.SetEcho(false);
    // Declared outside the block, so it can still be read once the world is gone.
    Counter alive = NewCounter();
    {
        World world(log);
        Recorder& a = world.CreateObject("A").AddComponent<Recorder>();
        a.StartRoutine(WaitsLong(alive));
        world.RunFrame(0.02);
        // Shows that the routine was alive just before the world ended, so the 0 below comes from
        // the world's destruction.
        EXPECT_EQ(*alive, 1);
    }
    EXPECT_EQ(*alive, 0);
}

}  // namespace
}  // namespace ember
