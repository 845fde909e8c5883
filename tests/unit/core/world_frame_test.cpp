// The order of calls within a frame and across frames.
#include <gtest/gtest.h>

#include "platform/core/type_registry.hpp"
#include "tests/unit/core/world_fixture.hpp"

namespace ember {
namespace {

// Waits on the given wait, then notes the text in the recorder's journal. Note also hands the text
// to react as a hook name, which the "routine" spawn case relies on. The wait and the text are
// taken by value because the routine lives on after the call that starts it; the recorder is held
// by reference and must still exist when the routine resumes.
template <class Wait>
Routine NoteAfter(Recorder& self, Wait wait, std::string what) {
    co_await wait;
    self.Note(what);
}

// Adds the phase marks to the world, so the journal also holds "input", "physics", "contacts",
// "animators" and "end" lines among the recorders' own. The tests built straight on WorldTest
// expect journals without those lines.
class FrameOrderTest : public WorldTest {
protected:
    FrameOrderTest() { world.AddSystem(marks); }
    PhaseMarks marks{world, journal};
};

TEST_F(FrameOrderTest, StepsOfAFrameComeInTheirOrder) {
    Recorder& a = Record("A");
    // The reaction is set after Record returns, so it misses the create and enable calls, which
    // are filed under frame -1, the time before the first frame.
    a.react = [](Recorder& self, std::string_view hook) {
        int frame = self.GetWorld().Clock().FrameCount();
        if (hook == "start") {
            // Start runs ahead of the fixed step, so this wait ends within frame 0, after the
            // contacts and before the frame calls.
            self.StartRoutine(NoteAfter(self, NextFixedStep(), "after-fixed-step"));
            self.StartRoutine(NoteAfter(self, NextFrame(), "after-frame"));
            // Even a delay of 0 does not run in the frame that asked for it: the ping comes in
            // frame 1, after the frame call and ahead of the routine that waited for the next
            // frame.
            self.InvokeLater("Ping", 0);
        }
        // The disable and destroy calls follow after the late calls of the same frame, before its
        // end, so frame 2 holds phase marks alone.
        if (hook == "late" && frame == 1) self.GetWorld().Destroy(self.GetObject());
    };
    Frames(3);
    EXPECT_EQ(journal.InFrame(-1), (Lines{"A.create", "A.enable"}));
    EXPECT_EQ(journal.InFrame(0), (Lines{"input", "A.start", "A.fixed", "physics", "contacts", "A.after-fixed-step",
                                         "A.frame", "animators", "A.late", "end"}));
    EXPECT_EQ(journal.InFrame(1), (Lines{"input", "A.fixed", "physics", "contacts", "A.frame", "A.ping",
                                         "A.after-frame", "animators", "A.late", "A.disable", "A.destroy", "end"}));
    EXPECT_EQ(journal.InFrame(2), (Lines{"input", "physics", "contacts", "animators", "end"}));
}

// The objects are made in the order First, Second, Child, yet each phase visits First, Child,
// Second, and a phase is finished for all three before the next one begins.
TEST_F(FrameOrderTest, BehavioursAreCalledInSceneOrderPhaseByPhase) {
    SceneObject& first = world.CreateObject("First");
    SceneObject& second = world.CreateObject("Second");
    first.AddComponent<Recorder>();
    // A child comes right after its parent, before the next root, whatever the creation order.
    Record("Child", &first);
    second.AddComponent<Recorder>();
    // Drops the create and enable lines, so the comparison starts with the frame itself.
    journal.Clear();
    Frames(1);
    EXPECT_EQ(journal.Lines(),
              (Lines{"input", "First.start", "Child.start", "Second.start", "First.fixed", "Child.fixed",
                     "Second.fixed", "physics", "contacts", "First.frame", "Child.frame", "Second.frame",
                     "animators", "First.late", "Child.late", "Second.late", "end"}));
}

// Where, in its first frame, an object is made and how many frames later it gets its first frame call.
struct SpawnCase {
    const char* where;  // the hook of the spawning behaviour that makes the new object
    // 0 when the hook runs before the frame calls of its frame, 1 when it runs during or after
    // them.
    int framesToFirstFrameCall;
};

class SpawnMidFrameTest : public FrameOrderTest, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(SpawnMidFrameTest, NewObjectStartsBeforeItsFirstFrameCall) {
    const SpawnCase& c = GetParam();
    // -1 is already the frame count before the first frame, so -2 is free to mean that nothing was
    // spawned yet. It also keeps a hook that runs in several frames from making a second B.
    int spawnFrame = -2;
    Recorder& a = Record("A");
    a.react = [&](Recorder& self, std::string_view hook) {
        if (hook == "start") {
            self.InvokeLater("Ping", 0);
            self.StartRoutine(NoteAfter(self, NextFrame(), "routine"));
        }
        // A has to be destroyed for its destroy hook to run, so that case asks for it in the first
        // frame call. The string_view makes this a comparison of text; two char pointers would
        // compare addresses.
        if (hook == "frame" && std::string_view(c.where) == "destroy") self.GetWorld().Destroy(self.GetObject());
        if (hook == c.where && spawnFrame == -2) {
            spawnFrame = world.Clock().FrameCount();
            Record("B");
        }
    };
    // The latest case is a spawn in frame 1 (ping and routine) with its first frame call in frame
    // 2, so frames 0 to 3 cover them all.
    Frames(4);
    ASSERT_NE(spawnFrame, -2) << "the spawning hook never ran";
    Lines b = journal.Of("B");
    // A fatal check, because the next line indexes the first three entries.
    ASSERT_GE(b.size(), 4u);
    EXPECT_EQ((Lines{b[0], b[1], b[2]}), (Lines{"B.create", "B.enable", "B.start"}));
    EXPECT_EQ(journal.FirstFrameOf("B.create"), spawnFrame);
    EXPECT_EQ(journal.FirstFrameOf("B.frame"), spawnFrame + c.framesToFirstFrameCall);
    EXPECT_EQ(journal.FirstFrameOf("B.start"), journal.FirstFrameOf("B.frame"));
}

// The hook's text doubles as the suffix of the test name, so it must be unique in the table and
// made of characters gtest accepts in names.
INSTANTIATE_TEST_SUITE_P(Hooks, SpawnMidFrameTest,
                         ::testing::Values(SpawnCase{"start", 0}, SpawnCase{"fixed", 0}, SpawnCase{"frame", 1},
                                           SpawnCase{"ping", 1}, SpawnCase{"routine", 1}, SpawnCase{"late", 1},
                                           SpawnCase{"destroy", 1}),
                         [](const auto& info) { return std::string(info.param.where); });

TEST_F(WorldTest, ObjectsMadeInsideStartCallsStartInTheSameFrame) {
    // A start call that makes an object whose start makes another: each starts before the frame calls.
    Recorder& a = Record("A");
    a.react = [&](Recorder&, std::string_view hook) {
        if (hook != "start") return;
        // B gets its reaction after its create and enable calls but before the following start
        // pass reaches it, so it is in time to make C.
        Record("B").react = [&](Recorder&, std::string_view bHook) {
            if (bHook == "start") Record("C");
        };
    };
    Frames(1, 0.01);  // no fixed step in this frame
    EXPECT_EQ(journal.InFrame(0), (Lines{"A.start", "B.create", "B.enable", "B.start", "C.create", "C.enable",
                                         "A.frame", "B.frame", "A.late", "B.late"}));
    // C was made after the last start pass; it starts in the next frame, still before its first frame call.
    Frames(1, 0.01);
    // The two frames of 0.01 s add up to one fixed step, which is why C.fixed appears here
    // although frame 0 had no fixed call.
    EXPECT_EQ(journal.Of("C"), (Lines{"C.create", "C.enable", "C.start", "C.fixed", "C.frame", "C.late"}));
}

// Switching off either the object or the behaviour stops the frame calls; switching back on resumes
// them with an enable call, never a second create or start.
struct SwitchCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table below cannot capture anything.
    void (*set)(Recorder&, bool on);
};

class SwitchOffTest : public WorldTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchOffTest, NoCallsWhileOffAndOneEnableWhenBackOn) {
    Recorder& a = Record("A");
    Frames(1);
    // With the first create and start cleared away, a repeated one would show up in the final
    // comparison.
    journal.Clear();
    GetParam().set(a, false);
    Frames(3);
    GetParam().set(a, true);
    Frames(1);
    EXPECT_EQ(journal.Lines(), (Lines{"A.disable", "A.enable", "A.fixed", "A.frame", "A.late"}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SwitchOffTest,
    ::testing::Values(SwitchCase{"Object", [](Recorder& r, bool on) { r.GetObject().SetActive(on); }},
                      SwitchCase{"Behaviour", [](Recorder& r, bool on) { r.SetEnabled(on); }}),
    [](const auto& info) { return std::string(info.param.name); });

// An inactive object does not even get its create call, unlike a disabled behaviour on an active
// object (see AddedDisabledTest). Create and enable then come within SetActive itself, while start
// waits for the next frame.
TEST_F(WorldTest, ObjectMadeInactiveGetsNoCallsUntilSwitchedOn) {
    Recorder& a = RecordInactive("A");
    Frames(3);
    EXPECT_TRUE(journal.Lines().empty());
    EXPECT_FALSE(a.Started());
    a.GetObject().SetActive(true);
    EXPECT_EQ(journal.Lines(), (Lines{"A.create", "A.enable"}));
    Frames(1);
    EXPECT_EQ(journal.Of("A"), (Lines{"A.create", "A.enable", "A.start", "A.fixed", "A.frame", "A.late"}));
}

// A behaviour that is switched off when it joins a running object gets its create call only; enable
// and start wait until it is switched on.
struct AddedOffCase {
    const char* name;
    // Puts a recorder that is already switched off on a running object "A" and returns it.
    Recorder& (*add)(World& world);
};

class AddedDisabledTest : public WorldTest, public ::testing::WithParamInterface<AddedOffCase> {};

TEST_P(AddedDisabledTest, CreateOnlyUntilEnabled) {
    Recorder& a = GetParam().add(world);
    EXPECT_EQ(journal.Lines(), (Lines{"A.create"}));
    Frames(3);
    EXPECT_EQ(journal.Lines(), (Lines{"A.create"}));
    EXPECT_FALSE(a.Started());
    a.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(journal.Lines(), (Lines{"A.create", "A.enable", "A.start", "A.fixed", "A.frame", "A.late"}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, AddedDisabledTest,
    ::testing::Values(AddedOffCase{"MadeByTheRegistry",
                                   [](World& world) -> Recorder& {
                                       auto made = TypeRegistry::Builtin().Find("Recorder")->create();
                                       // Must come before AddComponent: the object is live and
                                       // active, so an enabled behaviour would get its enable call
                                       // on joining.
                                       made->SetEnabled(false);
                                       // The registry hands out the base type, so the component is
                                       // cast back; that holds because it was created under the
                                       // name "Recorder".
                                       return static_cast<Recorder&>(
                                           world.CreateObject("A").AddComponent(std::move(made)));
                                   }},
                      AddedOffCase{"BuiltOnAStage",
                                   [](World& world) -> Recorder& {
                                       // On a staged object the recorder can be added first and
                                       // switched off afterwards, since no calls are made until
                                       // MakeLive.
                                       SceneObject& staged = world.CreateStagedObject("A");
                                       Recorder& r = staged.AddComponent<Recorder>();
                                       r.SetEnabled(false);
                                       world.MakeLive({&staged});
                                       return r;
                                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldTest, StagedObjectsWaitForMakeLiveAndThenGetCallsInSceneOrder) {
    SceneObject& root = world.CreateStagedObject("Root");
    root.AddComponent<Recorder>();
    SceneObject& child = world.CreateStagedObject("Child", &root);
    child.AddComponent<Recorder>();
    SceneObject& off = world.CreateStagedObject("Off", &root);
    // Joins the world along with its root but stays inactive, so it gets no create call then and
    // no calls in the frame that follows.
    off.SetActive(false);
    off.AddComponent<Recorder>();
    Frames(2);
    EXPECT_TRUE(journal.Lines().empty());
    EXPECT_TRUE(root.IsStaged());
    EXPECT_EQ(world.FindByPath("Root"), nullptr);
    // Naming the root is enough: its children go live with it, parent before child.
    world.MakeLive({&root});
    EXPECT_FALSE(child.IsStaged());
    EXPECT_EQ(journal.Lines(), (Lines{"Root.create", "Root.enable", "Child.create", "Child.enable"}));
    Frames(1);
    EXPECT_EQ(journal.Of("Off"), Lines{});
}

// Builds its own world instead of using the fixture, because the calls under test are made by the
// world's destructor. The kept object goes last although it was created first; the inactive and
// the staged one leave no line.
TEST(WorldShutdown, DisablesAndDestroysEveryLiveObjectKeptOnesIncluded) {
    Log log;
    log.SetEcho(false);
    Journal journal;
    {
        // Lives in an inner block so that it is destroyed before the journal and the log, which it
        // still writes to while shutting down.
        World world(log);
        world.Provide(journal);
        SceneObject& kept = world.CreateObject("Kept");
        kept.AddComponent<Recorder>();
        world.KeepAcrossLoads(kept);
        world.CreateObject("Scene").AddComponent<Recorder>();
        SceneObject& off = world.CreateObject("Off");
        off.SetActive(false);
        off.AddComponent<Recorder>();
        world.CreateStagedObject("Staged").AddComponent<Recorder>();
        world.RunFrame(0.02);
        journal.Clear();
    }
    // Objects that never had a create call get no destroy call either.
    EXPECT_EQ(journal.Lines(), (Lines{"Scene.disable", "Scene.destroy", "Kept.disable", "Kept.destroy"}));
}

}  // namespace
}  // namespace ember
