// Destruction at the end of the frame, after a delay, from inside destroy calls; handles that see it.
#include <gtest/gtest.h>

#include "tests/unit/core/world_fixture.hpp"

namespace ember {
namespace {

class DestroyTest : public WorldTest {
protected:
    DestroyTest() {
        // Adds lines such as "input", "physics" and "end" to the journal between the recorders'
        // lines, so a test can see in which phase of the frame a call happened.
        world.AddSystem(marks);
        target = &Record("Target").GetObject();
        Record("Child", target);
        Record("Other");
        // This is frame 0 and runs the start calls; the first frame a test runs is therefore
        // number 1.
        Frames(1);
        journal.Clear();
    }
    PhaseMarks marks{world, journal};
    SceneObject* target;
};

TEST_F(DestroyTest, ObjectAnswersForTheRestOfTheFrameAndIsGoneAfterIt) {
    Ref<SceneObject> object = target;
    Ref<Recorder> recorder = target->GetComponent<Recorder>();
    Ref<Transform> transform = &target->GetTransform();
    Ref<SceneObject> child = target->Children().front();
    std::size_t before = world.ObjectCount();
    bool answeredInLateFrame = false;
    // Other is the last to get each call, so Target and Child have already had their frame calls
    // when the destruction is requested, and their late calls when the handles are checked.
    world.FindByPath("Other")->GetComponent<Recorder>()->react = [&](Recorder& self, std::string_view hook) {
        if (hook == "frame") self.GetWorld().Destroy(*target);
        if (hook == "late") {
            answeredInLateFrame = object && recorder && child && world.FindByPath("Target/Child") &&
                                  object->IsMarkedForDestruction() && object->Name() == "Target";
        }
    };
    Frames(1);
    EXPECT_TRUE(answeredInLateFrame);
    // Its behaviours still had their late calls; everything below it went at the end, disables first.
    EXPECT_EQ(journal.Lines(), (Lines{"input", "Target.fixed", "Child.fixed", "Other.fixed", "physics", "contacts",
                                      "Target.frame", "Child.frame", "Other.frame", "animators", "Target.late",
                                      "Child.late", "Other.late", "Target.disable", "Child.disable",
                                      "Target.destroy", "Child.destroy", "end"}));
    EXPECT_FALSE(object);
    EXPECT_FALSE(recorder);
    EXPECT_FALSE(transform);
    EXPECT_FALSE(child);
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_EQ(world.FindByPath("Target"), nullptr);
    // Target and its child are gone; Other remains as the one root.
    EXPECT_EQ(world.ObjectCount(), before - 2);
    EXPECT_EQ(world.SceneRoots().size(), 1u);
}

TEST_F(DestroyTest, DelayedDestructionWaitsForGameTime) {
    Ref<SceneObject> object = target;
    world.Destroy(*target, 0.1f);
    Frames(4);  // 0.08 s
    EXPECT_TRUE(object);
    EXPECT_EQ(journal.Count("Target.destroy"), 0);
    Frames(1);  // 0.10 s: gone at the end of this frame
    EXPECT_FALSE(object);
    // Frame 0 ran in the constructor, so the fifth frame here is number 5. At 0.02 s a frame, that
    // is when the 0.1 s are reached.
    EXPECT_EQ(journal.FirstFrameOf("Target.destroy"), 5);
}

TEST_F(DestroyTest, DelayedDestructionOfAnObjectAlreadyGoneIsHarmless) {
    world.Destroy(*target, 0.05f);
    // The immediate request wins at the end of the next frame. The timed one comes due two frames
    // later, when its object no longer exists, and must do nothing.
    world.Destroy(*target);
    Frames(5);
    EXPECT_EQ(journal.Count("Target.destroy"), 1);
    EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(DestroyTest, DestroyingTwiceCallsOnce) {
    world.Destroy(*target);
    world.Destroy(*target);
    // The child is already covered by its parent's request, so naming it again must not give it a
    // second destroy call.
    world.Destroy(*target->Children().front());
    Frames(1);
    EXPECT_EQ(journal.Count("Target.destroy"), 1);
    EXPECT_EQ(journal.Count("Child.destroy"), 1);
}

TEST_F(DestroyTest, DestroyCallsMayDestroyMoreInTheSameFrame) {
    Ref<SceneObject> other = world.FindByPath("Other");
    // Requests made during destruction are handled before the same frame ends, including one for
    // an unrelated root. That is why a single frame leaves no objects at all. Target's child can
    // still be reached here, so objects may not be freed before the destroy calls are through.
    target->GetComponent<Recorder>()->react = [&](Recorder& self, std::string_view hook) {
        if (hook != "destroy") return;
        self.GetWorld().Destroy(*other);                     // another root
        self.GetWorld().Destroy(self.GetObject());           // itself again
        self.GetWorld().Destroy(*self.GetObject().Children().front());  // its own child, already going
    };
    world.Destroy(*target);
    Frames(1);
    EXPECT_FALSE(other);
    EXPECT_EQ(journal.Count("Target.destroy"), 1);
    EXPECT_EQ(journal.Count("Child.destroy"), 1);
    EXPECT_EQ(journal.Count("Other.destroy"), 1);
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(DestroyTest, AChildMovedOutByADisableCallGoesWithItsTree) {
    // A player letting go of its platform as the level goes: it left the tree after the tree was
    // gathered, and must not be left listed as a root once freed.
    SceneObject* child = target->Children().front();
    // Disable calls come before destroy calls, so the child changes parent while its tree is
    // already being taken down.
    child->GetComponent<Recorder>()->react = [](Recorder& self, std::string_view hook) {
        if (hook == "disable") self.GetObject().SetParent(nullptr);
    };
    world.Destroy(*target);
    Frames(1);
    // Goes through what is left of the scene once more, where a leftover entry for the freed child
    // would do harm.
    world.ClearScene();
    EXPECT_EQ(journal.Count("Child.destroy"), 1);
    for (SceneObject* root : world.SceneRoots()) EXPECT_NE(root->Name(), "Child");
}

TEST_F(DestroyTest, ObjectMadeInADestroyCallLives) {
    target->GetComponent<Recorder>()->react = [&](Recorder&, std::string_view hook) {
        // The new object gets create and enable at once, at the end of the first frame, too late
        // for that frame's calls. Start and the rest follow in the second frame, which is why each
        // appears once.
        if (hook == "destroy") Record("Spark");
    };
    world.Destroy(*target);
    Frames(2);
    EXPECT_EQ(journal.Of("Spark"),
              (Lines{"Spark.create", "Spark.enable", "Spark.start", "Spark.fixed", "Spark.frame", "Spark.late"}));
}

TEST_F(DestroyTest, OneComponentGoesAtTheEndOfTheFrameAndTheObjectStays) {
    SceneObject& object = *target;
    Recorder& second = object.AddComponent<Recorder>();
    second.label = "Second";
    Ref<Recorder> first = object.GetComponent<Recorder>();
    journal.Clear();
    // Destroys one component, not its object. The handle stays set, and the component still gets
    // its calls for the coming frame before it is disabled and destroyed.
    world.Destroy(*first);
    EXPECT_TRUE(first);
    Frames(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(journal.Of("Target"), (Lines{"Target.fixed", "Target.frame", "Target.late", "Target.disable",
                                           "Target.destroy"}));
    // With the first recorder gone, the lookup by type moves on to the second, which has been
    // running undisturbed.
    EXPECT_EQ(object.GetComponent<Recorder>(), &second);
    EXPECT_EQ(object.Components().size(), 2u);  // the transform and the second recorder
    Frames(1);
    EXPECT_EQ(journal.Count("Second.frame"), 2);
}

TEST_F(DestroyTest, TheTransformCannotBeDestroyedAlone) {
    // An object can't exist without its transform, so the request is refused with an error and
    // nothing is removed.
    world.Destroy(target->GetTransform());
    Frames(1);
    EXPECT_TRUE(LoggedError("transform cannot be destroyed"));
    EXPECT_TRUE(target->GetTransform().IsAlive());
}

// The recorder is marked twice, by itself and through its object, but its disable and destroy
// calls must each run once.
TEST_F(DestroyTest, ComponentAndItsObjectInOneFrameGetOneDestroyCall) {
    world.Destroy(*target->GetComponent<Recorder>());
    world.Destroy(*target);
    Frames(1);
    EXPECT_EQ(journal.Count("Target.destroy"), 1);
    EXPECT_EQ(journal.Count("Target.disable"), 1);
}

TEST_F(DestroyTest, ObjectThatNeverCameOnGetsNoDestroyCall) {
    // Switched off from the start, this recorder never got its create call. Destroy pairs with
    // create, so the object goes without a line in the journal.
    Ref<Recorder> off = RecordInactive("Off");
    world.Destroy(off->GetObject());
    Frames(1);
    EXPECT_FALSE(off);
    EXPECT_TRUE(journal.Of("Off").empty());
}

TEST(RefTest, EmptyAndEqualHandles) {
    Ref<SceneObject> empty;
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty.Get(), nullptr);
    EXPECT_TRUE(empty == Ref<SceneObject>(nullptr));
    Log log;
    log.SetEcho(false);
    World world(log);
    SceneObject& a = world.CreateObject("A");
    Ref<SceneObject> first = a;
    Ref<SceneObject> second = &a;
    EXPECT_TRUE(first == second);
    EXPECT_TRUE(first == &a);
    Ref<Component> asComponent = Ref<Transform>(a.GetTransform());  // converts to a base handle
    EXPECT_EQ(asComponent.Get(), &a.GetTransform());
    world.Destroy(a);
    // Destroy just marks the object; the handles turn empty when this frame ends.
    world.RunFrame(0.02);
    EXPECT_FALSE(first);
    EXPECT_FALSE(asComponent);
    EXPECT_TRUE(first == empty);  // both read as empty
}

}  // namespace
}  // namespace ember
