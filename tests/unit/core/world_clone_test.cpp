// Copies of objects made from templates.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/epsilon.hpp>

#include "platform/core/event_list.hpp"
#include "tests/unit/core/world_fixture.hpp"

namespace ember {
namespace {

/// Holds one field of each kind a copy must carry or remap.
class Holder final : public Behaviour {
public:
    int count = 0;
    float speed = 0;
    std::string note;
    std::vector<int> numbers;
    Vector3 offset{0, 0, 0};
    Ref<SceneObject> object;
    Ref<Holder> peer;
    Ref<Recorder> recorder;
    Ref<Transform> transform;
    std::vector<Ref<SceneObject>> objects;
    std::vector<Ref<Holder>> peers;
    EventList onHit;
    int unregisteredValue = 0;  // not a registered field: copies start from the default

    // A copy carries just the fields listed here, so a member added to Holder needs its own line
    // before the tests can expect it in a clone. The references and the event list must be listed
    // too, since remapping them is part of what is tested.
    static void Describe(TypeBuilder<Holder>& t) {
        t.Field("count", &Holder::count)
            .Field("speed", &Holder::speed)
            .Field("note", &Holder::note)
            .Field("numbers", &Holder::numbers)
            .Field("offset", &Holder::offset)
            .Field("object", &Holder::object)
            .Field("peer", &Holder::peer)
            .Field("recorder", &Holder::recorder)
            .Field("transform", &Holder::transform)
            .Field("objects", &Holder::objects)
            .Field("peers", &Holder::peers)
            .Field("onHit", &Holder::onHit);
    }
};
// Registration is what lets a clone recreate the component: a behaviour type without it is dropped
// from the copy, as ComponentOfAnUnregisteredTypeIsLeftOutWithAnError shows.
EMBER_REGISTER_COMPONENT(Holder);

// Template
//   Body (Recorder, Holder)
//     Hand
//   Off (switched off, Recorder)
// Outside (Recorder, Holder)
class CloneTest : public WorldTest {
protected:
    // Builds the tree sketched above, with a pose on the root whose parts all differ from the
    // defaults, so that a value the copy failed to take would show. The root has a Holder but no
    // Recorder, so the journal lines of a template come from Body, and from Off once it is
    // switched on.
    CloneTest() {
        original = &world.CreateObject("Template");
        original->SetTag("Enemy");
        original->SetLayer(9);
        original->GetTransform().SetLocalPosition({1, 2, 0});
        original->GetTransform().SetLocalEulerAngles({0, 0, 30});
        original->GetTransform().SetLocalScale({2, 2, 1});
        rootHolder = &original->AddComponent<Holder>();
        body = &world.CreateObject("Body", original);
        body->GetTransform().SetLocalPosition({0, 1, 0});
        body->AddComponent<Recorder>();
        bodyHolder = &body->AddComponent<Holder>();
        hand = &world.CreateObject("Hand", body);
        off = &RecordInactive("Off", original).GetObject();
        outside = &Record("Outside").GetObject();
        outsideHolder = &outside->AddComponent<Holder>();
        // One frame gets the start calls of Body and Outside over with, and the clear drops
        // everything written so far. Without both, the exact line lists in the tests would also
        // hold the setup's own calls.
        Frames(1);
        journal.Clear();
    }

    SceneObject* original;
    Holder* rootHolder;
    SceneObject* body;
    Holder* bodyHolder;
    SceneObject* hand;
    SceneObject* off;
    SceneObject* outside;
    Holder* outsideHolder;
};

TEST_F(CloneTest, CopiesTheHierarchyWithItsRegisteredFields) {
    rootHolder->count = 7;
    rootHolder->speed = 2.5f;
    rootHolder->note = "angry";
    rootHolder->numbers = {1, 2, 3};
    rootHolder->offset = {1, 0, -1};
    rootHolder->unregisteredValue = 99;
    // The enabled switch belongs to the behaviour itself and is not a field of Holder, so it is
    // checked separately on the copied Body.
    body->GetComponent<Recorder>()->SetEnabled(false);

    SceneObject& copy = world.Clone(*original);
    EXPECT_NE(&copy, original);
    EXPECT_EQ(copy.Parent(), nullptr);
    EXPECT_EQ(copy.Name(), "Template");
    EXPECT_EQ(copy.Tag(), "Enemy");
    EXPECT_EQ(copy.Layer(), 9);
    EXPECT_EQ(copy.GetTransform().LocalPosition(), Vector3(1, 2, 0));
    EXPECT_NEAR(copy.GetTransform().LocalEulerAngles().z, 30, 1e-3);
    EXPECT_EQ(copy.GetTransform().LocalScale(), Vector3(2, 2, 1));
    ASSERT_EQ(copy.Children().size(), 2u);
    SceneObject* copyBody = copy.FindChild("Body");
    ASSERT_NE(copyBody, nullptr);
    EXPECT_NE(copyBody, body);
    EXPECT_EQ(copyBody->GetTransform().LocalPosition(), Vector3(0, 1, 0));
    EXPECT_NE(copy.FindChild("Body/Hand"), nullptr);
    EXPECT_FALSE(copy.FindChild("Off")->ActiveSelf());

    Holder* holder = copy.GetComponent<Holder>();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->count, 7);
    EXPECT_EQ(holder->speed, 2.5f);
    EXPECT_EQ(holder->note, "angry");
    EXPECT_EQ(holder->numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(holder->offset, Vector3(1, 0, -1));
    EXPECT_EQ(holder->unregisteredValue, 0);
    EXPECT_FALSE(copyBody->GetComponent<Recorder>()->Enabled());
    // A copy without a parent becomes the last root, after Template and Outside. The order of
    // calls in a frame follows from this.
    EXPECT_EQ(world.SceneRoots().back(), &copy);
}

// The root's Holder points mostly into the template and Body's Holder points only out of it. A
// reference to something inside the template must lead to its counterpart in the copy, and one to
// something outside must keep its target.
TEST_F(CloneTest, ReferencesIntoTheCopyFollowItAndOthersStay) {
    rootHolder->object = original;
    rootHolder->peer = bodyHolder;
    rootHolder->recorder = body->GetComponent<Recorder>();
    rootHolder->transform = &hand->GetTransform();
    // Mixes inside, outside, inside but switched off, and empty. The empty entry must keep its
    // place, so the copied list still has four elements and the indexes match.
    rootHolder->objects = {Ref<SceneObject>(hand), Ref<SceneObject>(outside), Ref<SceneObject>(off), {}};
    // The second entry is the Holder's own address, so the copy has to end up pointing at itself
    // and not at the template's Holder.
    rootHolder->peers = {Ref<Holder>(outsideHolder), Ref<Holder>(rootHolder)};
    bodyHolder->object = outside;
    bodyHolder->peer = outsideHolder;
    bodyHolder->recorder = outside->GetComponent<Recorder>();
    bodyHolder->transform = &outside->GetTransform();

    SceneObject& copy = world.Clone(*original);
    SceneObject& copyBody = *copy.FindChild("Body");
    SceneObject& copyHand = *copy.FindChild("Body/Hand");
    SceneObject& copyOff = *copy.FindChild("Off");
    Holder& inner = *copy.GetComponent<Holder>();
    EXPECT_EQ(inner.object.Get(), &copy);
    EXPECT_EQ(inner.peer.Get(), copyBody.GetComponent<Holder>());
    EXPECT_EQ(inner.recorder.Get(), copyBody.GetComponent<Recorder>());
    EXPECT_EQ(inner.transform.Get(), &copyHand.GetTransform());
    ASSERT_EQ(inner.objects.size(), 4u);
    EXPECT_EQ(inner.objects[0].Get(), &copyHand);
    EXPECT_EQ(inner.objects[1].Get(), outside);
    EXPECT_EQ(inner.objects[2].Get(), &copyOff);
    EXPECT_EQ(inner.objects[3].Get(), nullptr);
    ASSERT_EQ(inner.peers.size(), 2u);
    EXPECT_EQ(inner.peers[0].Get(), outsideHolder);
    EXPECT_EQ(inner.peers[1].Get(), &inner);

    Holder& outward = *copyBody.GetComponent<Holder>();
    EXPECT_EQ(outward.object.Get(), outside);
    EXPECT_EQ(outward.peer.Get(), outsideHolder);
    EXPECT_EQ(outward.recorder.Get(), outside->GetComponent<Recorder>());
    EXPECT_EQ(outward.transform.Get(), &outside->GetTransform());

    // The original still points into itself.
    EXPECT_EQ(rootHolder->object.Get(), original);
    EXPECT_EQ(rootHolder->peer.Get(), bodyHolder);
}

// A binding's target is remapped by the same rule as a plain reference, while its method name is
// carried over unchanged. One binding leads into the template and one out of it, and their order
// is kept.
TEST_F(CloneTest, EventBindingsIntoTheCopyFollowIt) {
    ASSERT_EQ(rootHolder->onHit.Add(*body->GetComponent<Recorder>(), "Ping"), "");
    ASSERT_EQ(rootHolder->onHit.Add(*outside->GetComponent<Recorder>(), "Ping"), "");
    SceneObject& copy = world.Clone(*original);
    const std::vector<EventBinding>& bindings = copy.GetComponent<Holder>()->onHit.Bindings();
    ASSERT_EQ(bindings.size(), 2u);
    EXPECT_EQ(bindings[0].target.Get(), copy.FindChild("Body")->GetComponent<Recorder>());
    EXPECT_EQ(bindings[0].method, "Ping");
    EXPECT_EQ(bindings[1].target.Get(), outside->GetComponent<Recorder>());
}

TEST_F(CloneTest, CopyGetsItsCallsAtOnceAndStartsBeforeItsFirstFrameCall) {
    SceneObject& copy = world.Clone(*original);
    // Renames only the root, which has no Recorder. The copied Body keeps its name, so the
    // original and the copy both journal as "Body".
    copy.SetName("Copy");
    EXPECT_EQ(journal.Lines(), (Lines{"Body.create", "Body.enable"}));
    journal.Clear();
    Frames(1);
    // Calls go in scene order, so of each pair of "Body" lines the first is the original's and the
    // last is the copy's, with Outside between them. The single start is the copy's, because the
    // originals started in the constructor's frame, and it comes before the fixed step as well as
    // the frame call.
    EXPECT_EQ(journal.Lines(), (Lines{"Body.start", "Body.fixed", "Outside.fixed", "Body.fixed", "Body.frame",
                                      "Outside.frame", "Body.frame", "Body.late", "Outside.late", "Body.late"}));
}

TEST_F(CloneTest, SwitchedOffTemplateGivesASwitchedOffCopyThatIsCreatedWhenSwitchedOn) {
    original->SetActive(false);
    // Drops the lines the original writes on being switched off, so that "Body" stays absent
    // unless the copy gets a call.
    journal.Clear();
    SceneObject& copy = world.Clone(*original);
    Frames(2);
    EXPECT_TRUE(journal.Of("Body").empty());
    EXPECT_FALSE(copy.ActiveSelf());
    journal.Clear();
    // No frame runs between the switch and the check: create and enable must come from inside
    // SetActive.
    copy.SetActive(true);
    EXPECT_EQ(journal.Lines(), (Lines{"Body.create", "Body.enable"}));  // "Off" stays off and silent
    journal.Clear();
    copy.FindChild("Off")->SetActive(true);
    EXPECT_EQ(journal.Lines(), (Lines{"Off.create", "Off.enable"}));
}

TEST_F(CloneTest, DisabledBehaviourIsCopiedDisabledAndOnlyCreated) {
    // The original's Recorder is disabled too and stays so. Both share the label "Body", so this
    // is what makes the later lines the copy's alone.
    body->GetComponent<Recorder>()->SetEnabled(false);
    journal.Clear();
    SceneObject& copy = world.Clone(*original);
    Frames(2);
    EXPECT_EQ(journal.Of("Body"), (Lines{"Body.create"}));
    copy.FindChild("Body")->GetComponent<Recorder>()->SetEnabled(true);
    Frames(1);
    // The journal was not cleared after the first check, so the list begins with the create from
    // the clone. Enabling adds no second create.
    EXPECT_EQ(journal.Of("Body"), (Lines{"Body.create", "Body.enable", "Body.start", "Body.fixed", "Body.frame",
                                         "Body.late"}));
}

/// Journals where its object stands when it is created: "create at X,Y turned Z" (whole units).
class PoseProbe final : public Behaviour {
public:
    static void Describe(TypeBuilder<PoseProbe>&) {}
    // Reads the world pose during the create call itself. A pose applied only after the calls
    // would therefore be journalled wrongly, even if the final transform were right.
    void OnCreate() override {
        Vector3 p = GetTransform().Position();
        float angle = GetTransform().EulerAngles().z;
        // Rounding to whole units keeps small float errors out of the text comparison: 44.9999 is
        // written as 45.
        GetWorld().Get<Journal>().Add(GetWorld().Clock().FrameCount(),
                                      "create at " + std::to_string(std::lround(p.x)) + "," +
                                          std::to_string(std::lround(p.y)) + " turned " +
                                          std::to_string(std::lround(angle)));
    }
};
EMBER_REGISTER_COMPONENT(PoseProbe);

struct PlaceCase {
    const char* name;
    bool underParent;
};

class ClonePlacedTest : public CloneTest, public ::testing::WithParamInterface<PlaceCase> {};

// The pose passed to Clone is in world space, whatever the parent. Under this parent, at (10, 0),
// turned 90 and scaled by 2, the world point (3, 4) needs the local position (2, 3.5): doubled it
// is (4, 7), turned it is (-7, 4), and adding 10 to x gives (3, 4).
TEST_P(ClonePlacedTest, CreateCallSeesTheWorldPoseAskedFor) {
    SceneObject& parent = world.CreateObject("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetEulerAngles({0, 0, 90});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    SceneObject* placedParent = GetParam().underParent ? &parent : nullptr;
    original->AddComponent<PoseProbe>();
    // Removes whatever the template's own probe wrote on being added, so the first line can only
    // come from the copy. The probe sits on the root, whose create precedes Body's.
    journal.Clear();
    SceneObject& copy = world.Clone(*original, {3, 4, 0}, QuaternionFromEuler({0, 0, 45}), placedParent);
    EXPECT_EQ(journal.Lines().front(), "create at 3,4 turned 45");
    EXPECT_TRUE(glm::all(glm::epsilonEqual(copy.GetTransform().Position(), Vector3(3, 4, 0), 1e-4f)));
    EXPECT_NEAR(copy.GetTransform().EulerAngles().z, 45, 1e-3);
    EXPECT_EQ(copy.Parent(), placedParent);
    // The parent's scale is not divided out, so under the parent the copy appears at (4, 4, 2).
    EXPECT_EQ(copy.GetTransform().LocalScale(), Vector3(2, 2, 1));  // the template's own scale
}

INSTANTIATE_TEST_SUITE_P(Ways, ClonePlacedTest,
                         ::testing::Values(PlaceCase{"AsARoot", false}, PlaceCase{"UnderAParent", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a pose argument the template's local values are kept and the world pose follows from the
// new parent: 10 + 1 gives x = 11. This is the opposite of the overload that takes a position and
// rotation.
TEST_F(CloneTest, CopyUnderAParentKeepsTheTemplatesLocalPose) {
    SceneObject& parent = world.CreateObject("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    SceneObject& copy = world.Clone(*original, &parent);
    EXPECT_EQ(copy.Parent(), &parent);
    EXPECT_EQ(copy.Path(), "Parent/Template");
    EXPECT_EQ(copy.GetTransform().LocalPosition(), Vector3(1, 2, 0));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(copy.GetTransform().Position(), Vector3(11, 2, 0), 1e-4f)));
}

TEST_F(CloneTest, CopyUnderASwitchedOffParentWaitsForIt) {
    SceneObject& parent = world.CreateObject("Parent");
    parent.SetActive(false);
    journal.Clear();
    // The copy's own switch is on and only its parent's is off, so the create and enable calls are
    // held back until the parent is switched on.
    SceneObject& copy = world.Clone(*original, &parent);
    EXPECT_TRUE(copy.ActiveSelf());
    EXPECT_FALSE(copy.ActiveInScene());
    EXPECT_TRUE(journal.Lines().empty());
    parent.SetActive(true);
    EXPECT_EQ(journal.Lines(), (Lines{"Body.create", "Body.enable"}));
}

// A missing registration costs only that one component. The object that held it and the other
// components are still copied, and the logged error names the template object by its path.
TEST_F(CloneTest, ComponentOfAnUnregisteredTypeIsLeftOutWithAnError) {
    class Unregistered final : public Behaviour {};
    hand->AddComponent<Unregistered>();
    SceneObject& copy = world.Clone(*original);
    EXPECT_TRUE(LoggedError("Template/Body/Hand"));
    EXPECT_EQ(copy.FindChild("Body/Hand")->GetComponent<Unregistered>(), nullptr);
    EXPECT_NE(copy.FindChild("Body")->GetComponent<Holder>(), nullptr);
}

// Being kept across loads is not inherited by a copy. ClearScene takes the copy and Outside away,
// while the original survives and is still found by path, though it is not counted among the
// scene's roots.
TEST_F(CloneTest, CopyOfAKeptObjectBelongsToTheScene) {
    world.KeepAcrossLoads(*original);
    SceneObject& copy = world.Clone(*original);
    world.ClearScene();
    EXPECT_TRUE(original->IsAlive());
    EXPECT_EQ(world.FindByPath("Template"), original);
    EXPECT_EQ(world.SceneRoots().size(), 0u);
    (void)copy;
}

}  // namespace
}  // namespace ember
