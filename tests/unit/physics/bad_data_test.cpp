/*
 * Feeds non-finite, zero, negative and out-of-range values to colliders, bodies and gravity, and
 * checks that they are refused, clamped or replaced with a logged error. Setters are checked right
 * after the call, while plain fields and transforms are judged when a step runs. Several tests
 * step repeatedly to show that a lasting fault is logged once, then repair the value and expect
 * the part back in the simulation. The last test instead destroys the physics while its components
 * live on.
 */
#include <limits>

#include "tests/unit/physics/physics_test_support.hpp"

namespace ember::test {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class BadDataTest : public PhysicsTest {
protected:
    // Matches part of the message, so a table entry may give just its beginning; each matching
    // error adds 1.
    int ErrorsWith(const std::string& text) const {
        int count = 0;
        for (const LogEntry& entry : log.Entries()) {
            count += entry.level == LogLevel::Error && entry.message.find(text) != std::string::npos;
        }
        return count;
    }
};

TEST_F(BadDataTest, ABadColliderSizeIsRefusedOnceWithItsPathAndField) {
    struct Case {
        Vector2 size;
        const char* message;  // after the object's path
        bool inSimulation;
    };
    // The first four sizes keep the collider out. The last two are finite and positive, so they
    // are clamped per axis: 20000 becomes 10000 and 0.0001 becomes 0.001, while the 1 beside them
    // stays.
    const Case cases[] = {
        {{kNaN, 1}, "BoxCollider2D.size (nan, 1) is not a finite size above 0; the collider is left out", false},
        {{0, 1}, "BoxCollider2D.size (0, 1) is not a finite size above 0", false},
        {{-1, 1}, "BoxCollider2D.size (-1, 1) is not a finite size above 0", false},
        {{kInf, 1}, "BoxCollider2D.size (inf, 1) is not a finite size above 0", false},
        {{20000, 1}, "BoxCollider2D.size (20000, 1) (scaled (20000, 1)) is outside 0.001 to 10000 world units; it is "
                     "clamped to (10000, 1)", true},
        {{0.0001f, 1}, "BoxCollider2D.size (0.0001, 1) (scaled (0.0001, 1)) is outside 0.001 to 10000 world units; "
                       "it is clamped to (0.001, 1)", true},
    };
    SceneObject& level = Make("Level", {0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        SceneObject& thing = Make("Thing", {0, 50}, &level);
        AddBody(thing);
        BoxCollider2D& box = AddBox(thing, c.size);
        Step(5);
        EXPECT_EQ(ErrorsWith(std::string("object \"Level/Thing\": ") + c.message), 1);
        EXPECT_EQ(box.InSimulation(), c.inSimulation);
        EXPECT_LT(Position(thing).y, 50.0f);  // the body itself goes on
        // Correcting the field is enough; the next step takes the collider in without any further
        // call.
        box.size = {1, 1};
        Step();
        EXPECT_TRUE(box.InSimulation());
        // The name Thing is used again in the next pass, so the old object is destroyed and a step
        // run first.
        world.Destroy(thing);
        Step();
    }
    EXPECT_EQ(ErrorCount(), 6);
}

TEST_F(BadDataTest, AScaleOrOffsetThatBreaksTheShapeIsRefused) {
    SceneObject& flat = Wall("Flat", {0, 0}, {1, 1});
    // A width of 1 times a scale of 0 leaves no area, although the size field itself is valid.
    flat.GetTransform().SetLocalScale({0, 1, 1});
    SceneObject& lost = Wall("Lost", {5, 0}, {1, 1});
    lost.GetComponent<BoxCollider2D>()->offset = {kNaN, 0};
    Step(3);
    EXPECT_EQ(ErrorsWith("object \"Flat\": BoxCollider2D.size (1, 1) times the object's scale (0, 1) has no finite area"), 1);
    EXPECT_EQ(ErrorsWith("object \"Lost\": Collider.offset (nan, 0) is not finite or beyond 1e6"), 1);
    EXPECT_FALSE(flat.GetComponent<BoxCollider2D>()->InSimulation());
    EXPECT_FALSE(lost.GetComponent<BoxCollider2D>()->InSimulation());
    flat.GetTransform().SetLocalScale({1, 1, 1});
    Step();
    EXPECT_TRUE(flat.GetComponent<BoxCollider2D>()->InSimulation());
}

TEST_F(BadDataTest, ABodyWhoseTransformIsNotFiniteLeavesUntilItIsSoundAgain) {
    SceneObject& crate = Crate("Crate", {0, 10});
    Step();
    // The body stays out through two different bad positions, NaN and then 3e6, which is beyond
    // the 1e6 limit; one error is expected for the whole absence.
    crate.GetTransform().SetPosition(Vector3(kNaN, 0, 0));
    Step(3);
    EXPECT_EQ(ErrorsWith("object \"Crate\": Transform.position (nan, 0) is not finite or beyond 1e6; its body leaves"), 1);
    EXPECT_FALSE(BodyOf(crate).InSimulation());
    crate.GetTransform().SetPosition(Vector3(3e6f, 0, 0));  // still out, and not logged again
    Step();
    EXPECT_FALSE(BodyOf(crate).InSimulation());
    crate.GetTransform().SetPosition(Vector3(1, 2, 0));
    Step();
    EXPECT_TRUE(BodyOf(crate).InSimulation());
    EXPECT_NEAR(BodyOf(crate).Position().x, 1.0f, 1e-5f);
    EXPECT_EQ(ErrorCount(), 1);
}

TEST_F(BadDataTest, NonFiniteMotionIsRefusedAndTheBodyKeepsItsOwn) {
    SceneObject& crate = Crate("Crate", {0, 0}, {1, 1}, 0);
    // A valid velocity goes first, so the refused one has something to leave in place.
    BodyOf(crate).SetVelocity({1, 2});
    BodyOf(crate).SetVelocity({kNaN, 0});
    BodyOf(crate).SetAngularVelocity(kInf);
    BodyOf(crate).AddForce({0, kNaN});
    physics.SetGravity({0, kNaN});
    EXPECT_EQ(BodyOf(crate).Velocity(), Vector2(1, 2));
    EXPECT_EQ(BodyOf(crate).AngularVelocity(), 0.0f);
    EXPECT_EQ(physics.Gravity(), Vector2(0, -9.81f));
    EXPECT_TRUE(Logged("object \"Crate\": Rigidbody2D.velocity (nan, 0) is not finite; it stays (1, 2)"));
    EXPECT_TRUE(Logged("object \"Crate\": Rigidbody2D.angularVelocity inf is not finite; it stays 0"));
    EXPECT_TRUE(Logged("object \"Crate\": Rigidbody2D.AddForce (0, nan) is not finite; it is ignored"));
    EXPECT_TRUE(Logged("physics: gravity (0, nan) is not finite; it stays (0, -9.81)"));
    Step(5);
    // At 1 unit per second, five steps of 0.02 seconds give 0.1, so the simulation runs on the
    // velocity that was kept.
    EXPECT_NEAR(Position(crate).x, 0.1f, 1e-5f);
}

TEST_F(BadDataTest, BadBodyFieldsAreLoggedOnceAndReplaced) {
    SceneObject& crate = Crate("Crate", {0, 0});
    Rigidbody2D& body = BodyOf(crate);
    // These fields are written directly, so nothing is reported until a step reads them; ten steps
    // must still give one error each.
    body.gravityScale = kNaN;
    body.mass = -1;
    body.drag = -2;
    body.bodyType = static_cast<BodyType>(7);
    Step(10);
    EXPECT_EQ(ErrorsWith("object \"Crate\": Rigidbody2D.gravityScale nan is not finite; 1 is used"), 1);
    EXPECT_EQ(ErrorsWith("object \"Crate\": Rigidbody2D.mass -1 is below 0.0001; 0.0001 is used"), 1);
    EXPECT_EQ(ErrorsWith("object \"Crate\": Rigidbody2D.drag -2 is below 0; 0 is used"), 1);
    EXPECT_EQ(ErrorsWith("Rigidbody2D.bodyType 7 is not 0 (dynamic), 1 (kinematic) or 2 (static); the body is dynamic"),
              1);
    EXPECT_EQ(ErrorCount(), 4);
    EXPECT_LT(body.Velocity().y, 0.0f);  // a dynamic body under the last sound gravity scale
    body.gravityScale = 0;
    body.bodyType = BodyType::Dynamic;
    Step();
    // Read after one step, which takes over the new gravity scale. Mass and drag are still bad,
    // but drag is replaced by 0, so the velocity can stay exactly equal.
    float still = body.Velocity().y;
    Step(5);
    EXPECT_EQ(body.Velocity().y, still);
}

TEST(PhysicsWorldLifetime, APhysicsWorldGoneBeforeItsWorldLeavesItsComponentsInert) {
    Log log;
    log.SetEcho(false);
    World world(log);
    SceneObject* crate = nullptr;
    {
        // The inner block ends the physics before the world, while the crate, owned by the world,
        // lives on and is used below.
        PhysicsWorld physics(world);
        world.AddSystem(physics);
        world.Provide<PhysicsWorld>(physics);
        crate = &world.CreateObject("Crate");
        crate->AddComponent<Rigidbody2D>();
        crate->AddComponent<BoxCollider2D>();
        world.RunFrame(GameClock::kFixedStep);
        EXPECT_TRUE(crate->GetComponent<Rigidbody2D>()->InSimulation());
    }
    EXPECT_FALSE(crate->GetComponent<Rigidbody2D>()->InSimulation());
    EXPECT_FALSE(crate->GetComponent<BoxCollider2D>()->InSimulation());
    crate->GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
    world.RunFrame(GameClock::kFixedStep);  // the physics left the frame
    world.Destroy(*crate);
    world.RunFrame(GameClock::kFixedStep);
}

}  // namespace
}  // namespace ember::test
