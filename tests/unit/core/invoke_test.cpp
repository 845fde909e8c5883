// Timed calls of registered methods.
#include <gtest/gtest.h>

#include "tests/unit/core/world_fixture.hpp"

namespace ember {
namespace {

/// Has methods for timed calls that act on another caller.
class Canceller final : public Behaviour {
public:
    // Must be set before CancelOther runs, which uses it without a check.
    Ref<Recorder> other;
    // InvokeLater finds methods by these names, so a method left out here cannot be called later.
    static void Describe(TypeBuilder<Canceller>& t) {
        t.Method("CancelOther", &Canceller::CancelOther).Method("Repeat", &Canceller::Repeat).Method("Say", &Canceller::Say);
    }
    void CancelOther() { other->CancelInvoke("Ping"); }
    // Asks for itself again from inside the call until the third run, which leaves nothing
    // pending.
    void Repeat() {
        ++repeats;
        if (repeats < 3) InvokeLater("Repeat", 0.04f);
    }
    // Registered only to have a method with an argument, which InvokeLater must refuse.
    void Say(std::string) {}
    int repeats = 0;
};
EMBER_REGISTER_COMPONENT(Canceller);

class InvokeTest : public WorldTest {
protected:
    // Runs frame 0 and then empties the journal, so the tests see only what happens after A has
    // started up.
    InvokeTest() : a(Record("A")) {
        Frames(1);
        journal.Clear();
    }
    Recorder& a;
};

struct DelayCase {
    const char* name;
    double dt;
    float delay;
    int frame;  // the frame the call runs in; it is asked for after frame 0
};

class InvokeDelayTest : public InvokeTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(InvokeDelayTest, RunsOnceInTheFrameItIsDue) {
    const DelayCase& c = GetParam();
    world.RunFrame(c.dt);  // frame 1; the call is asked for after it
    journal.Clear();
    a.InvokeLater("Ping", c.delay);
    EXPECT_TRUE(a.IsInvoking("Ping"));
    // Runs frames 2 to c.frame - 1, the last ones in which the call must still be pending. For
    // frame 6 that is four frames, for frame 2 none.
    Frames(c.frame - 2, c.dt);
    EXPECT_EQ(journal.Count("A.ping"), 0);
    EXPECT_TRUE(a.IsInvoking("Ping"));
    Frames(1, c.dt);
    EXPECT_EQ(journal.FirstFrameOf("A.ping"), c.frame);
    EXPECT_FALSE(a.IsInvoking("Ping"));
    // Five further frames would show a call that repeats.
    Frames(5, c.dt);
    EXPECT_EQ(journal.Count("A.ping"), 1);
}

// 0.1 s takes five frames of 0.02 s after frame 1, so it is due in frame 6. As a float, 0.05 lies
// slightly above 3/60, yet the call must run in frame 4 and not slip to frame 5.
INSTANTIATE_TEST_SUITE_P(Delays, InvokeDelayTest,
                         ::testing::Values(DelayCase{"ZeroRunsNextFrame", 0.02, 0, 2},
                                           DelayCase{"NegativeRunsNextFrame", 0.02, -1, 2},
                                           DelayCase{"TenthOfASecond", 0.02, 0.1f, 6},
                                           DelayCase{"ExactMultipleOfASixtieth", 1.0 / 60, 0.05f, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// One frame of 0.1 s makes all three calls due together. C comes before B because it asked first,
// although B was created first, and A comes last because its due time is later.
TEST_F(InvokeTest, DueCallsRunInOrderOfDueTimeThenOfAsking) {
    Recorder& b = Record("B");
    Recorder& c = Record("C");
    c.InvokeLater("Ping", 0.05f);
    b.InvokeLater("Ping", 0.05f);
    a.InvokeLater("Ping", 0.06f);
    world.RunFrame(0.1);
    Lines pings;
    for (const std::string& line : journal.Lines()) {
        if (line.ends_with(".ping")) pings.push_back(line);
    }
    EXPECT_EQ(pings, (Lines{"C.ping", "B.ping", "A.ping"}));
}

// Two calls of the same name are pending, and one cancel by name must remove both. Five frames
// then pass both delays to show that nothing was left behind.
TEST_F(InvokeTest, CancelInvokeByNameOrAll) {
    a.InvokeLater("Ping", 0.02f);
    a.InvokeLater("Ping", 0.04f);
    a.CancelInvoke("Other");
    EXPECT_TRUE(a.IsInvoking("Ping"));
    a.CancelInvoke("Ping");
    EXPECT_FALSE(a.IsInvoking("Ping"));
    a.InvokeLater("Ping", 0.02f);
    a.CancelInvoke();
    EXPECT_FALSE(a.IsInvoking("Ping"));
    Frames(5);
    EXPECT_EQ(journal.Count("A.ping"), 0);
}

TEST_F(InvokeTest, CallCancelledByAnEarlierCallOfTheSameFrameDoesNotRun) {
    Canceller& canceller = world.CreateObject("Canceller").AddComponent<Canceller>();
    canceller.other = a;
    // Asked for before A's call with the same delay, so it runs first and cancels a call that is
    // already due in this frame.
    canceller.InvokeLater("CancelOther", 0.02f);
    a.InvokeLater("Ping", 0.02f);
    Frames(3);
    EXPECT_EQ(journal.Count("A.ping"), 0);
    EXPECT_FALSE(a.IsInvoking("Ping"));
}

// Each 0.04 s delay takes two frames. The calls run in frames 2 and 4, and the third is still
// pending after frame 5 and runs in frame 6.
TEST_F(InvokeTest, CallMayAskForItselfAgain) {
    Canceller& repeater = world.CreateObject("Repeater").AddComponent<Canceller>();
    repeater.InvokeLater("Repeat", 0.04f);
    Frames(5);
    EXPECT_EQ(repeater.repeats, 2);
    EXPECT_TRUE(repeater.IsInvoking("Repeat"));
    Frames(2);
    EXPECT_EQ(repeater.repeats, 3);
    EXPECT_FALSE(repeater.IsInvoking("Repeat"));
}

// A bad name or signature is reported when the call is asked for, not when it would be due, and
// nothing is queued.
TEST_F(InvokeTest, UnknownMethodOrOneWithAnArgumentLogsAnError) {
    a.InvokeLater("NoSuchMethod", 0.1f);
    EXPECT_TRUE(LoggedError("NoSuchMethod"));
    EXPECT_TRUE(LoggedError("\"A\""));
    EXPECT_FALSE(a.IsInvoking("NoSuchMethod"));
    Canceller& canceller = world.CreateObject("Canceller").AddComponent<Canceller>();
    canceller.InvokeLater("Say", 0.1f);
    EXPECT_TRUE(LoggedError("Canceller.Say takes an argument"));
    EXPECT_FALSE(canceller.IsInvoking("Say"));
    EXPECT_EQ(ErrorCount(), 2);
}

TEST_F(InvokeTest, UnregisteredBehaviourHasNoMethodsToCallLater) {
    class Unregistered final : public Behaviour {};
    Unregistered& u = world.CreateObject("U").AddComponent<Unregistered>();
    u.InvokeLater("Ping", 0.1f);
    EXPECT_TRUE(LoggedError("no registered method"));
    EXPECT_FALSE(u.IsInvoking("Ping"));
}

// B is destroyed at the end of frame 1 and both calls are due in frame 2, so only A's is left to
// run. Switching an object off ends its routines but not its timed calls.
TEST_F(InvokeTest, CallsGoOnWhileTheObjectIsSwitchedOffButNotAfterItIsDestroyed) {
    Recorder& b = Record("B");
    a.InvokeLater("Ping", 0.04f);
    b.InvokeLater("Ping", 0.04f);
    a.GetObject().SetActive(false);
    world.Destroy(b.GetObject());
    Frames(3);
    EXPECT_EQ(journal.Count("A.ping"), 1);
    EXPECT_EQ(journal.Count("B.ping"), 0);
}

TEST_F(InvokeTest, DestroyedBehaviourIsNoLongerInvoking) {
    a.InvokeLater("Ping", 1);
    Ref<Recorder> ref = a;
    world.Destroy(a);
    Frames(1);
    EXPECT_FALSE(ref);
    // Together with the frame before, this passes the 1 s delay.
    Frames(60);
    EXPECT_EQ(journal.Count("A.ping"), 0);
}

}  // namespace
}  // namespace ember
