/*
 * Checks that transforms and simulated bodies stay in agreement, whichever side moves. Code writes
 * a transform and the next step must bring the body there, wake what rested on it or was hit by
 * it, and keep the velocity; the simulation moves a body and its transform and children must
 * follow. Other tests cover bodies carried by a parent, colliders on child objects, and scale or
 * rotation changing a collider's shape. Most expected numbers come from steps of 0.02 seconds.
 */
#include <cmath>

#include "tests/unit/physics/physics_test_support.hpp"

namespace ember::test {
namespace {

class PoseSyncTest : public PhysicsTest {};

TEST_F(PoseSyncTest, ATransformMovedByCodeMovesItsBodyAndKeepsItsVelocity) {
    SceneObject& crate = Crate("Crate", {0, 0}, {1, 1}, 0);
    BodyOf(crate).SetVelocity({1, 0});
    Step(5);
    crate.GetTransform().SetPosition(Vector3(10, 5, 3));
    Step();
    // The step starts from the new place and still applies the velocity: 10 + 1 * 0.02 = 10.02.
    EXPECT_NEAR(BodyOf(crate).Position().x, 10.02f, 1e-5f);
    EXPECT_NEAR(BodyOf(crate).Position().y, 5.0f, 1e-5f);
    EXPECT_EQ(crate.GetTransform().Position().z, 3.0f);  // depth is the transform's own
    EXPECT_EQ(BodyOf(crate).Velocity(), Vector2(1, 0));
    crate.GetTransform().SetEulerAngles({0, 0, 30});
    Step();
    EXPECT_NEAR(BodyOf(crate).Rotation(), 30.0f, 1e-3f);
}

TEST_F(PoseSyncTest, GroundMovedByCodeFromUnderASleepingBodyLetsItFall) {
    struct Case {
        const char* name;
        Vector3 to;
    };
    // The second case keeps the ground under the crate but opens a gap of 0.5, so the lost contact
    // must wake the crate even though there is still something to land on.
    const Case cases[] = {{"far away", {20, 0, 0}}, {"a little lower", {0, -0.5f, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& ground = Wall("Ground", {0, 0}, {4, 1});
        SceneObject& crate = Crate("Crate", {0, 1.0f});
        Step(150);
        ASSERT_TRUE(BodyOf(crate).IsSleeping());
        float resting = Position(crate).y;
        ground.GetTransform().SetPosition(c.to);
        Step(10);
        // Ten steps of free fall are 0.0004 * 9.81 * 55 = 0.216, enough to pass the 0.1 and too
        // little to reach the lowered ground.
        EXPECT_LT(Position(crate).y, resting - 0.1f);
        world.Destroy(ground);
        world.Destroy(crate);
        // Runs a frame so that both objects are gone before the next case builds in the same
        // place.
        Step();
    }
}

TEST_F(PoseSyncTest, AWallPutIntoASleepingBodyCollidesInTheNextStep) {
    Wall("Ground", {0, 0}, {40, 1});
    SceneObject& crate = Crate("Crate", {0, 1.0f});
    SceneObject& wall = Wall("Wall", {-10, 1.5f}, {1, 2});
    Listen(crate);
    Step(150);
    ASSERT_TRUE(BodyOf(crate).IsSleeping());
    // Removes the line about the ground; that contact lasts, so it must not be entered again when
    // the wall arrives.
    journal.clear();
    wall.GetTransform().SetPosition(Vector3(-0.8f, 1.5f, 0));  // 0.2 into the crate
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"150 Crate collision-enter Wall"}));
}

TEST_F(PoseSyncTest, AWallMovedByCodeIntoASleepingBodyPushesIt) {
    Wall("Ground", {0, 0}, {40, 1});
    SceneObject& crate = Crate("Crate", {0, 1.0f});
    SceneObject& pusher = Wall("Pusher", {-3, 1.5f}, {1, 2});
    Step(150);
    ASSERT_TRUE(BodyOf(crate).IsSleeping());
    // The faces start 2.0 apart, so the first 20 moves close the gap and the other 20 push. The
    // pusher ends at x = 1 with its right face at 1.5, which puts a fully pushed crate near 2.0;
    // the check at 1.0 leaves room for overlap.
    for (int i = 0; i < 40; ++i) {
        pusher.GetTransform().Translate(Vector3(0.1f, 0, 0));
        Step();
    }
    EXPECT_GT(Position(crate).x, 1.0f);
}

// The player on a moving platform becomes its child and is carried along, however the platform
// moves; without the parent it stays put (the colliders have no friction to drag it).
TEST_F(PoseSyncTest, ABodyParentedToAMovingObjectIsCarriedWithIt) {
    // The body written first after a step carries no one: the platform made after the player has
    // its body written after the player's, and must still carry it.
    enum class Platform { KinematicBody, KinematicBodyMadeLater, MovedByCode, NotParented };
    for (Platform kind :
         {Platform::KinematicBody, Platform::KinematicBodyMadeLater, Platform::MovedByCode, Platform::NotParented}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // Puts each case on its own height, 0, 10, 20 and 30.
        float y = 10.0f * static_cast<int>(kind);
        bool kinematic = kind == Platform::KinematicBody || kind == Platform::KinematicBodyMadeLater;
        // The centres rest 0.25 + 0.5 = 0.75 apart, so the player starts 0.05 above the platform
        // and drops onto it.
        SceneObject* madeFirst = kind == Platform::KinematicBodyMadeLater ? &Crate("Player", {0, y + 0.8f}) : nullptr;
        SceneObject& platform = Make("Platform", {0, y});
        if (kinematic) AddBody(platform, BodyType::Kinematic);
        AddBox(platform, {4, 0.5f}).friction = 0;
        SceneObject& player = madeFirst ? *madeFirst : Crate("Player", {0, y + 0.8f});
        player.GetComponent<BoxCollider2D>()->friction = 0;
        // Keeps the player upright, so its position changes by sliding or being carried and not by
        // tipping.
        BodyOf(player).freezeRotation = true;
        Step(50);  // settles on the platform
        if (kind != Platform::NotParented) player.GetTransform().SetParent(&platform.GetTransform());
        Vector2 start = Position(player);
        Vector2 platformStart = Position(platform);
        // Both ways of moving cover the same distance: 2 * 50 * 0.02 = 2.0 by velocity and 50 *
        // 0.04 = 2.0 by code.
        if (kinematic) BodyOf(platform).SetVelocity({2, 0});
        for (int i = 0; i < 50; ++i) {
            if (!kinematic) platform.GetTransform().Translate(Vector3(0.04f, 0, 0));
            Step();
            // The body stands where its transform does between steps too (queries see it there).
            ASSERT_NEAR(BodyOf(player).Position().x, Position(player).x, 1e-4f);
        }
        float platformMoved = Position(platform).x - platformStart.x;
        EXPECT_NEAR(platformMoved, 2.0f, 1e-3f);
        // The unparented case proves that contact alone does not move the player, so the other
        // cases really measure the parent's effect.
        float expected = kind == Platform::NotParented ? 0.0f : platformMoved;
        EXPECT_NEAR(Position(player).x - start.x, expected, 0.05f);
        EXPECT_NEAR(Position(player).y, start.y, 0.02f);  // still standing on it
        // Detached first, so that each object is ended by its own Destroy call.
        player.GetTransform().SetParent(nullptr);
        world.Destroy(platform);
        world.Destroy(player);
        Step();
    }
}

TEST_F(PoseSyncTest, ACarriedBodyStillMovesByItsOwnVelocity) {
    SceneObject& platform = Make("Platform", {0, 0});
    AddBody(platform, BodyType::Kinematic);
    // Wide enough that the player cannot walk off, since it gains only 1.0 on the platform.
    AddBox(platform, {40, 0.5f}).friction = 0;
    SceneObject& player = Crate("Player", {0, 0.8f});
    player.GetComponent<BoxCollider2D>()->friction = 0;
    Step(50);
    player.GetTransform().SetParent(&platform.GetTransform());
    float start = Position(player).x;
    BodyOf(platform).SetVelocity({2, 0});
    for (int i = 0; i < 50; ++i) {
        // Only the horizontal part is replaced; writing 0 for y would wipe out what gravity and
        // the contact did in the last step.
        BodyOf(player).SetVelocity({1, BodyOf(player).Velocity().y});
        Step();
    }
    // In one second the platform carries the player 2.0 and its own velocity adds 1.0.
    EXPECT_NEAR(Position(player).x - start, 3.0f, 0.05f);
}

TEST_F(PoseSyncTest, AColliderOnAChildFollowsItsLocalPlaceAndItsBody) {
    SceneObject& body = Make("Body", {0, 0});
    AddBody(body, BodyType::Kinematic);
    SceneObject& hand = Make("Hand", {1, 0}, &body);
    AddBox(hand, {0.5f, 0.5f});
    Step();
    EXPECT_EQ(physics.OverlapBox({1, 0}, {0.1f, 0.1f}, 0), hand.GetComponent<BoxCollider2D>());
    hand.GetTransform().SetLocalPosition({-1, 2, 0});
    BodyOf(body).SetVelocity({5, 0});
    Step(10);  // the body moved 1 to the right
    // The body is now at x = 1 and the hand's local place is (-1, 2), which gives (0, 2). The next
    // check looks at (2, 0), where the hand would be if its local move had been missed.
    EXPECT_EQ(physics.OverlapBox({0, 2}, {0.1f, 0.1f}, 0), hand.GetComponent<BoxCollider2D>());
    EXPECT_EQ(physics.OverlapBox({2, 0}, {0.1f, 0.1f}, 0), nullptr);
}

TEST_F(PoseSyncTest, AColliderMovedUnderABodysObjectRidesThatBody) {
    SceneObject& crate = Crate("Crate", {0, 10});
    SceneObject& loose = Wall("Loose", {5, 10}, {0.5f, 0.5f});
    BoxCollider2D& box = *loose.GetComponent<BoxCollider2D>();
    Step();
    EXPECT_EQ(box.AttachedRigidbody(), nullptr);
    loose.GetTransform().SetParent(&crate.GetTransform());
    Step();
    // Changing the parent is enough to hand the collider to the crate's body by the next step; no
    // component is added or removed.
    EXPECT_EQ(box.AttachedRigidbody(), &BodyOf(crate));
    Step(30);
    EXPECT_LT(Position(loose).y, 8.5f);  // falls with the crate
    // Only gravity acts, so the crate does not turn and the box keeps its distance to the side.
    EXPECT_NEAR(Position(loose).x - Position(crate).x, 5.0f, 1e-4f);
    EXPECT_EQ(physics.OverlapBox(Position(loose), {0.1f, 0.1f}, 0), &box);
}

TEST_F(PoseSyncTest, ScaleChangesTheShapeAndMirroringMovesItsOffset) {
    SceneObject& object = Wall("Scaled", {0, 0}, {1, 1});
    BoxCollider2D& box = *object.GetComponent<BoxCollider2D>();
    box.offset = {1, 0};
    object.GetTransform().SetLocalScale({-2, 1, 1});
    Step();
    Bounds2D bounds = box.Bounds();
    // The offset is scaled with its sign, 1 * -2 = -2, while the size uses the magnitude, 1 * 2 =
    // 2, so the box spans x from -3 to -1.
    EXPECT_EQ(bounds.center, Vector2(-2, 0));
    EXPECT_EQ(bounds.size, Vector2(2, 1));
    EXPECT_EQ(bounds.min, Vector2(-3, -0.5f));
    EXPECT_EQ(bounds.max, Vector2(-1, 0.5f));
    EXPECT_EQ(physics.OverlapBox({-2.9f, 0}, {0.05f, 0.05f}, 0), &box);
    // This point lies on the edge of the unscaled box, which would span 0.5 to 1.5.
    EXPECT_EQ(physics.OverlapBox({0.5f, 0}, {0.05f, 0.05f}, 0), nullptr);
}

TEST_F(PoseSyncTest, BoundsOfATurnedColliderEncloseIt) {
    SceneObject& object = Wall("Turned", {3, 4}, {2, 1});
    object.GetTransform().SetEulerAngles({0, 0, 90});
    // Read without a step or a sync after the turn. A quarter turn swaps the sides, so 2 by 1
    // becomes 1 by 2.
    Bounds2D bounds = object.GetComponent<BoxCollider2D>()->Bounds();
    EXPECT_NEAR(bounds.center.x, 3, 1e-5f);
    EXPECT_NEAR(bounds.center.y, 4, 1e-5f);
    EXPECT_NEAR(bounds.size.x, 1, 1e-5f);
    EXPECT_NEAR(bounds.size.y, 2, 1e-5f);
}

}  // namespace
}  // namespace ember::test
