// Switching objects on and off through the hierarchy.
#include <gtest/gtest.h>

#include "tests/unit/core/world_fixture.hpp"

namespace ember {
namespace {

// Has no calls of its own and leaves nothing in the journal; it is there to be found by a
// component lookup.
class Tail final : public Behaviour {};

// Root
//   Child
//     Grandchild
//   Off (switched off)
//     Below
class HierarchyTest : public WorldTest {
protected:
    HierarchyTest() {
        root = &Record("Root").GetObject();
        child = &Record("Child", root).GetObject();
        grandchild = &Record("Grandchild", child).GetObject();
        off = &RecordInactive("Off", root).GetObject();
        below = &Record("Below", off).GetObject();
        // Building the tree already causes create and enable calls. They are dropped here, so each
        // test sees just what it caused itself.
        journal.Clear();
    }
    /// "1" where the object is active in the scene, in the order Root, Child, Grandchild, Off, Below.
    std::string InScene() const {
        std::string flags;
        for (SceneObject* o : {root, child, grandchild, off, below}) flags += o->ActiveInScene() ? '1' : '0';
        return flags;
    }
    // The object's own switch, whatever its parents say; same order as InScene, so the two strings
    // can be compared place by place.
    std::string Self() const {
        std::string flags;
        for (SceneObject* o : {root, child, grandchild, off, below}) flags += o->ActiveSelf() ? '1' : '0';
        return flags;
    }
    SceneObject* Named(std::string_view name) const { return world.FindByPath(name); }

    SceneObject* root;
    SceneObject* child;
    SceneObject* grandchild;
    SceneObject* off;
    SceneObject* below;
};

TEST_F(HierarchyTest, BelowASwitchedOffObjectNothingWasCalled) {
    // Below is on by its own switch but not in the scene, because Off above it is off: the last
    // digit is 1 here and 0 in the next line.
    EXPECT_EQ(Self(), "11101");
    EXPECT_EQ(InScene(), "11100");
    EXPECT_FALSE(below->GetComponent<Recorder>()->IsActiveAndEnabled());
}

// The steps share one tree, so each starts from the state the step before left behind, and their
// order matters.
struct SwitchStep {
    const char* path;
    bool on;
    Lines calls;
    const char* self;     // ActiveSelf afterwards: Root, Child, Grandchild, Off, Below
    const char* inScene;  // ActiveInScene afterwards
};

TEST_F(HierarchyTest, SwitchingParentsOnAndOffReachesTheComponentsBelow) {
    const SwitchStep steps[] = {
        {"Root", false, {"Root.disable", "Child.disable", "Grandchild.disable"}, "01101", "00000"},
        {"Root/Off", true, {}, "01111", "00000"},  // still below a switched-off root: silent
        {"Root", true,
         {"Root.enable", "Child.enable", "Grandchild.enable", "Off.create", "Off.enable", "Below.create",
          "Below.enable"},
         "11111", "11111"},
        {"Root/Child", false, {"Child.disable", "Grandchild.disable"}, "10111", "10011"},
        {"Root/Child", false, {}, "10111", "10011"},  // already off
        {"Root/Off", false, {"Off.disable", "Below.disable"}, "10101", "10000"},
        {"Root", false, {"Root.disable"}, "00101", "00000"},
        {"Root/Child", true, {}, "01101", "00000"},
        {"Root", true, {"Root.enable", "Child.enable", "Grandchild.enable"}, "11101", "11100"},
    };
    for (const SwitchStep& step : steps) {
        SCOPED_TRACE(std::string(step.path) + (step.on ? " on" : " off"));
        // Cleared per step, so the expected calls are those of this switch alone.
        journal.Clear();
        // The path has to find objects that are off as well: Root/Off is looked up while both it
        // and Root are off.
        world.FindByPath(step.path)->SetActive(step.on);
        EXPECT_EQ(journal.Lines(), step.calls);
        EXPECT_EQ(Self(), step.self);
        EXPECT_EQ(InScene(), step.inScene);
    }
}

TEST_F(HierarchyTest, MovingUnderASwitchedOffParentSwitchesOff) {
    // Moving changes the scene state of the whole branch, parents before children, but not Child's
    // own switch. That is why moving it out to the top level is enough to bring both back.
    child->SetParent(off);
    EXPECT_EQ(journal.Lines(), (Lines{"Child.disable", "Grandchild.disable"}));
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(grandchild->ActiveInScene());
    journal.Clear();
    child->SetParent(nullptr);
    EXPECT_EQ(journal.Lines(), (Lines{"Child.enable", "Grandchild.enable"}));
    EXPECT_EQ(child->Path(), "Child");
}

TEST_F(HierarchyTest, ASwitchedOffObjectMissesItsFrameCallsAndItsChildrensToo) {
    off->SetActive(true);
    child->SetActive(false);
    Frames(1);
    // Start calls wait for the first frame and come before everything else in it. After that each
    // phase passes through all active objects before the next begins. Child and Grandchild went
    // off before that frame, so they do not even start.
    EXPECT_EQ(journal.InFrame(0),
              (Lines{"Root.start", "Off.start", "Below.start", "Root.fixed", "Off.fixed", "Below.fixed", "Root.frame",
                     "Off.frame", "Below.frame", "Root.late", "Off.late", "Below.late"}));
}

TEST_F(HierarchyTest, ParentCannotBecomeAChildOfItsDescendant) {
    // Accepting this would close a ring in which climbing from parent to parent has no end. The
    // move is refused with an error and the tree stays as it was.
    root->SetParent(grandchild);
    EXPECT_TRUE(LoggedError("own descendant"));
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_EQ(grandchild->Path(), "Root/Child/Grandchild");
}

// When an object comes on, its create and enable calls already see the whole hierarchy as on: a
// parent's create may look for components below it.
struct SwitchOnCase {
    const char* name;
    // Receives the switched-off holder and must bring the object below it into the active scene. A
    // plain function pointer, so the lambdas given for it cannot capture anything.
    void (*switchOn)(World& world, SceneObject& parent);
};

class SwitchOnLookupTest : public WorldTest, public ::testing::WithParamInterface<SwitchOnCase> {};

TEST_P(SwitchOnLookupTest, ParentsCreateCallFindsTheActiveChildBelowIt) {
    SceneObject& holder = world.CreateObject("Holder");
    // Off before anything is put below it, so Parent's create call is held back until switchOn
    // runs.
    holder.SetActive(false);
    SceneObject& parent = world.CreateObject("Parent", &holder);
    SceneObject& child = world.CreateObject("Child", &parent);
    child.AddComponent<Tail>();
    Recorder& recorder = parent.AddComponent<Recorder>();
    bool childActive = false;
    Tail* found = nullptr;
    recorder.react = [&](Recorder& self, std::string_view hook) {
        // The captured locals are gone once the test body ends, while the fixture's world lives
        // on. Leaving early for other hooks keeps a later call from touching them.
        if (hook != "create") return;
        childActive = child.ActiveInScene();
        found = self.GetObject().GetComponentInChildren<Tail>();
    };
    GetParam().switchOn(world, holder);
    ASSERT_EQ(journal.Lines(), (Lines{"Parent.create", "Parent.enable"}));
    EXPECT_TRUE(childActive);
    EXPECT_EQ(found, child.GetComponent<Tail>());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SwitchOnLookupTest,
    ::testing::Values(SwitchOnCase{"SetActive", [](World&, SceneObject& holder) { holder.SetActive(true); }},
                      SwitchOnCase{"SetParent", [](World&, SceneObject& holder) {
                                       // Takes Parent out from under the holder, which stays off
                                       // itself.
                                       holder.Children().front()->SetParent(nullptr);
                                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldTest, ComponentSwitchedOffInsideItsCreateCallGetsNoEnable) {
    SceneObject& object = world.CreateObject("A");
    object.SetActive(false);
    Recorder& a = object.AddComponent<Recorder>();
    a.react = [](Recorder& self, std::string_view hook) {
        // Create is the last call this component gets: no enable, no start or frame calls in the
        // two frames that follow, and no disable, since it was not enabled.
        if (hook == "create") self.SetEnabled(false);
    };
    object.SetActive(true);
    Frames(2);
    EXPECT_EQ(journal.Lines(), (Lines{"A.create"}));
}

TEST_F(WorldTest, ObjectSwitchedOffByAnEarlierComponentSkipsTheEnableOfLaterOnes) {
    SceneObject& object = world.CreateObject("A");
    object.SetActive(false);
    Recorder& first = object.AddComponent<Recorder>();
    // Both recorders sit on the same object, so labels are needed to tell them apart in the
    // journal.
    first.label = "first";
    first.react = [](Recorder& self, std::string_view hook) {
        if (hook == "enable") self.GetObject().SetActive(false);
    };
    object.AddComponent<Recorder>().label = "second";
    object.SetActive(true);
    // The disable of the first comes from inside its own enable call. The second still gets its
    // create call afterwards, but its enable is dropped because the object is off by then.
    EXPECT_EQ(journal.Lines(), (Lines{"first.create", "first.enable", "first.disable", "second.create"}));
    EXPECT_FALSE(object.ActiveInScene());
}

}  // namespace
}  // namespace ember
