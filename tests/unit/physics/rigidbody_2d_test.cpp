/*
 * Checks how a rigid body moves and how it enters, leaves and reports to the simulation. Most
 * tests set velocities or forces, run a known number of steps of 0.02 seconds and compare with a
 * value worked out by hand; gravity is turned off where it would blur the result. The others
 * switch objects off, remove or add a body, and check that the colliders and the transform follow.
 * Body settings are written before a step when a later line relies on them.
 */
#include <cmath>

#include "tests/unit/physics/physics_test_support.hpp"

namespace ember::test {
namespace {

class RigidbodyTest : public PhysicsTest {};

// Box2D integrates velocity, then position, once per step: after n steps of h seconds,
// v = n h g s and the drop is h^2 g s n (n + 1) / 2.
TEST_F(RigidbodyTest, FallsUnderGravityScaledByGravityScale) {
    const float scales[] = {0.0f, 1.0f, 2.0f};
    for (float scale : scales) {
        SCOPED_TRACE(scale);
        // Spread 10 apart along x, so the falling crates cannot meet.
        SceneObject& crate = Crate("Crate" + std::to_string(scale), {10 * scale, 100}, {1, 1}, scale);
        const int steps = 50;
        Step(steps);
        const float h = GameClock::kFixedStep;
        EXPECT_NEAR(BodyOf(crate).Velocity().y, -9.81f * scale * steps * h, 1e-3f);
        EXPECT_NEAR(BodyOf(crate).Velocity().x, 0.0f, 1e-6f);
        // At scale 1 the drop is 0.0004 * 9.81 * 50 * 51 / 2 = 5.003. The textbook g t^2 / 2 would
        // give 4.905, which the tolerance rejects.
        EXPECT_NEAR(Position(crate).y, 100 - h * h * 9.81f * scale * steps * (steps + 1) / 2, 1e-3f);
        // Compared exactly, because the transform must hold the very position the body has after a
        // step.
        EXPECT_EQ(Position(crate), BodyOf(crate).Position());
        world.Destroy(crate);
    }
}

TEST_F(RigidbodyTest, VelocityMovesAndReadsBack) {
    SceneObject& crate = Crate("Crate", {0, 0}, {1, 1}, 0);
    BodyOf(crate).SetVelocity({3, -1});
    // Read before any step, so the new velocity must be visible at once.
    EXPECT_EQ(BodyOf(crate).Velocity(), Vector2(3, -1));
    Step(10);
    // 3 * 10 * 0.02 = 0.6 to the right, and a third of that downwards.
    EXPECT_NEAR(Position(crate).x, 0.6f, 1e-5f);
    EXPECT_NEAR(Position(crate).y, -0.2f, 1e-5f);
    EXPECT_EQ(BodyOf(crate).Velocity(), Vector2(3, -1));
}

TEST_F(RigidbodyTest, VelocitySetBeforeTheObjectIsLiveIsKept) {
    SceneObject& staged = world.CreateStagedObject("Staged");
    auto& body = staged.AddComponent<Rigidbody2D>();
    body.gravityScale = 0;
    staged.AddComponent<BoxCollider2D>();
    // The body is not simulated yet, so the component has to hold this velocity until MakeLive
    // brings the object in.
    body.SetVelocity({2, 0});
    EXPECT_FALSE(body.InSimulation());
    world.MakeLive({&staged});
    EXPECT_TRUE(body.InSimulation());
    Step(5);
    // 2 * 5 * 0.02 = 0.2; a lost velocity would leave the object at 0.
    EXPECT_NEAR(Position(staged).x, 0.2f, 1e-5f);
}

TEST_F(RigidbodyTest, ContinuousForceActsForOneStepPerCallAndHonoursMass) {
    SceneObject& pushed = Crate("Pushed", {0, 0}, {1, 1}, 0);
    SceneObject& once = Crate("Once", {0, 5}, {1, 1}, 0);
    BodyOf(pushed).mass = 2;
    BodyOf(once).mass = 2;
    // Called once before the first step, so it must act in that step and in none of the 49 after
    // it.
    BodyOf(once).AddForce({10, 0});
    const int steps = 50;
    for (int i = 0; i < steps; ++i) {
        BodyOf(pushed).AddForce({10, 0});
        Step();
    }
    const float h = GameClock::kFixedStep;
    // a = F / m = 5.
    EXPECT_NEAR(BodyOf(pushed).Velocity().x, 5.0f, 1e-4f);
    // With a = 5 this is 0.0004 * 5 * 1275 = 2.55.
    EXPECT_NEAR(Position(pushed).x, h * h * 5.0f * steps * (steps + 1) / 2, 1e-3f);
    // One step of the force gives 5 * 0.02 = 0.1, and with nothing to slow the crate it keeps that
    // speed.
    EXPECT_NEAR(BodyOf(once).Velocity().x, 5.0f * h, 1e-6f);
}

TEST_F(RigidbodyTest, ImpulseChangesVelocityAtOnce) {
    SceneObject& crate = Crate("Crate", {0, 0}, {1, 1}, 0);
    BodyOf(crate).mass = 2;
    Step();
    BodyOf(crate).AddForce({4, 0}, ForceMode::Impulse);
    // No step runs after the impulse: the velocity changes by J / m = 4 / 2 = 2 within the call.
    EXPECT_NEAR(BodyOf(crate).Velocity().x, 2.0f, 1e-6f);
}

TEST_F(RigidbodyTest, FreezeRotationKeepsABoxTippingOffALedgeUpright) {
    for (bool freeze : {false, true}) {
        SCOPED_TRACE(freeze);
        // The second case is built 100 away, because the ledge and crate of the first are still in
        // the world.
        float x = freeze ? 100.0f : 0.0f;
        Wall("Ledge", {x, 0}, {2, 1});
        // Its centre hangs 0.3 beyond the ledge's right edge, so it tips over the edge.
        SceneObject& crate = Crate("Crate", {x + 1.3f, 1.2f});
        BodyOf(crate).freezeRotation = freeze;
        Step(60);
        // Brings the angle into -180 to 180, so that 350 degrees counts as a turn of 10.
        float turned = std::abs(std::remainder(BodyOf(crate).Rotation(), 360.0f));
        if (freeze) {
            // Exact, since a frozen body must not turn even by a rounding error.
            EXPECT_EQ(BodyOf(crate).Rotation(), 0.0f);
            EXPECT_EQ(crate.GetTransform().Rotation(), Quaternion(1, 0, 0, 0));
        } else {
            EXPECT_GT(turned, 10.0f);
            // The two angles may differ by whole turns, such as -30 and 330; taking the remainder
            // of the difference removes those.
            EXPECT_NEAR(std::remainder(crate.GetTransform().EulerAngles().z - BodyOf(crate).Rotation(), 360.0f), 0,
                        1e-3f);
        }
    }
}

TEST_F(RigidbodyTest, AngularVelocityIsInDegreesPerSecondAndFrozenBodiesIgnoreIt) {
    SceneObject& spinner = Crate("Spinner", {0, 0}, {1, 1}, 0);
    SceneObject& frozen = Crate("Frozen", {5, 0}, {1, 1}, 0);
    // Any drag would slow the spin and leave it short of 90 degrees.
    BodyOf(spinner).angularDrag = 0;
    BodyOf(frozen).freezeRotation = true;
    Step();  // frozen from now on
    BodyOf(spinner).SetAngularVelocity(90);
    BodyOf(frozen).SetAngularVelocity(90);
    EXPECT_NEAR(BodyOf(spinner).AngularVelocity(), 90.0f, 1e-4f);
    Step(50);
    // 90 degrees per second for 50 * 0.02 = 1 second.
    EXPECT_NEAR(BodyOf(spinner).Rotation(), 90.0f, 1e-2f);
    EXPECT_NEAR(spinner.GetTransform().EulerAngles().z, 90.0f, 1e-2f);
    EXPECT_EQ(BodyOf(frozen).Rotation(), 0.0f);
}

TEST_F(RigidbodyTest, BodyTypesDecideWhatMovesThem) {
    struct Case {
        BodyType type;
        Vector2 expected;  // after 25 steps with velocity (1, 0) and gravity
    };
    // All three get the same velocity: dynamic bodies follow it and fall by 0.0004 * 9.81 * 325 =
    // 1.275, kinematic ones follow it without falling, and static ones ignore both.
    const Case cases[] = {
        {BodyType::Dynamic, {0.5f, -0.02f * 0.02f * 9.81f * 25 * 26 / 2}},
        {BodyType::Kinematic, {0.5f, 0}},
        {BodyType::Static, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        SceneObject& object = Make("Body", {0, 0});
        Rigidbody2D& body = AddBody(object, c.type);
        AddBox(object, {1, 1});
        Step();  // the type takes effect at the step
        // Also clears the fall speed a dynamic body picked up in the step before; with the start
        // taken afterwards, the 25 steps begin from rest in y.
        body.SetVelocity({1, 0});
        Vector2 start = Position(object);
        Step(25);
        Vector2 moved = Position(object) - start;
        EXPECT_NEAR(moved.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(moved.y, c.expected.y, 1e-3f);
        world.Destroy(object);
        Step();
    }
}

TEST_F(RigidbodyTest, ASwitchedOffObjectsBodyLeavesAndComesBackWithItsMotion) {
    SceneObject& crate = Crate("Crate", {0, 10});
    Step(10);
    Vector2 velocity = BodyOf(crate).Velocity();
    // Taken while the crate is falling, at about 9.78 with a speed of -1.96, to compare with after
    // the pause.
    Vector2 where = Position(crate);
    crate.SetActive(false);
    EXPECT_FALSE(BodyOf(crate).InSimulation());
    EXPECT_FALSE(crate.GetComponent<BoxCollider2D>()->InSimulation());
    Step(10);
    EXPECT_EQ(Position(crate), where);
    EXPECT_EQ(physics.OverlapBox(where, {0.5f, 0.5f}, 0), nullptr);
    crate.SetActive(true);
    EXPECT_TRUE(BodyOf(crate).InSimulation());
    // Found without a step in between, so switching on puts the collider back at once.
    EXPECT_EQ(physics.OverlapBox(where, {0.5f, 0.5f}, 0), crate.GetComponent<BoxCollider2D>());
    Step();
    // One step adds 0.196 to the old speed; the ten frames spent switched off must add nothing.
    EXPECT_NEAR(BodyOf(crate).Velocity().y, velocity.y - 9.81f * GameClock::kFixedStep, 1e-4f);
    EXPECT_LT(Position(crate).y, where.y);
}

TEST_F(RigidbodyTest, ASleepingBodyFallsWhenItsGroundIsSwitchedOff) {
    SceneObject& ground = Wall("Ground", {0, 0}, {10, 1});
    SceneObject& crate = Crate("Crate", {0, 1.0f});
    Step(150);
    ASSERT_TRUE(BodyOf(crate).IsSleeping());
    float resting = Position(crate).y;
    // Nothing touches the crate itself, so the loss of its support has to wake it.
    ground.SetActive(false);
    Step(10);
    EXPECT_LT(Position(crate).y, resting - 0.1f);
}

TEST_F(RigidbodyTest, RemovingTheRigidbodyLeavesItsCollidersStatic) {
    SceneObject& crate = Crate("Crate", {0, 10});
    BoxCollider2D& box = *crate.GetComponent<BoxCollider2D>();
    Step(5);
    EXPECT_EQ(box.AttachedRigidbody(), &BodyOf(crate));
    world.Destroy(BodyOf(crate));
    Step();  // the component goes at the end of the frame
    EXPECT_EQ(box.AttachedRigidbody(), nullptr);
    EXPECT_TRUE(box.InSimulation());
    // Taken after the body is gone, because the crate may still fall during the frame that removes
    // it.
    Vector2 where = Position(crate);
    Step(10);
    EXPECT_EQ(Position(crate), where);
    // The collider must still be found at the place where the crate stopped, not where it was
    // created.
    EXPECT_EQ(physics.OverlapBox(where, {0.1f, 0.1f}, 0), &box);
}

TEST_F(RigidbodyTest, ARigidbodyAddedLaterTakesOverItsObjectsCollider) {
    SceneObject& object = Wall("Loose", {0, 10}, {1, 1});
    BoxCollider2D& box = *object.GetComponent<BoxCollider2D>();
    Step();
    EXPECT_EQ(box.AttachedRigidbody(), nullptr);
    Rigidbody2D& body = AddBody(object);
    // Attached as soon as the body is added, without waiting for a step.
    EXPECT_EQ(box.AttachedRigidbody(), &body);
    Step(10);
    EXPECT_LT(Position(object).y, 10.0f);
    EXPECT_EQ(physics.OverlapBox(Position(object), {0.1f, 0.1f}, 0), &box);
}

TEST_F(RigidbodyTest, StepPosesAreKeptForDrawing) {
    SceneObject& crate = Crate("Crate", {0, 0}, {1, 1}, 0);
    BodyOf(crate).SetVelocity({1, 0});
    Step(3);
    // After three steps of 0.02 the body is at 0.06 and the step before it at 0.04; a frame drawn
    // halfway between them would show 0.05.
    EXPECT_NEAR(BodyOf(crate).PreviousPosition().x, 0.04f, 1e-6f);
    EXPECT_NEAR(BodyOf(crate).Position().x, 0.06f, 1e-6f);
}

}  // namespace
}  // namespace ember::test
