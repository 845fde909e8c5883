// Interpolated bodies: drawn between their last two physics steps, and the simulation never
// sees it.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "platform/render/body_interpolation.hpp"
#include "platform/render/draw_pass.hpp"
#include "platform/render/follow_camera.hpp"
#include "tests/unit/render/draw_test_support.hpp"

namespace ember::test {
namespace {

constexpr double kFrame = 1.0 / 60;  // not a whole number of fixed steps: remainders vary

// Compares raw bytes, so even 0.0 and -0.0, which == calls equal, count as different here. It
// suits only plain values without padding or pointers, such as the float vectors and quaternions
// passed below.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

/// A world with physics and interpolation; the world goes before its physics.
struct PhysicsScene {
    // The world is handed references to the two systems, which stay members of this struct, so the
    // scene must outlive every use of its world.
    PhysicsScene() {
        log.SetEcho(false);
        world->AddSystem(physics);
        world->Provide<PhysicsWorld>(physics);
        world->AddSystem(interpolation);
        world->Provide<BodyInterpolation>(interpolation);
    }
    // Members are destroyed in reverse order, which would end both systems while the world still
    // refers to them. Resetting the world first keeps them alive until it is gone.
    ~PhysicsScene() { world.reset(); }

    // Makes a 1 x 1 box body at z 0 that asks for interpolation. A test that wants a plain body
    // has to switch the flag off afterwards.
    SceneObject& Body(const std::string& name, Vector2 at, BodyType type = BodyType::Dynamic) {
        SceneObject& object = world->CreateObject(name);
        object.GetTransform().SetPosition(Vector3(at, 0));
        Rigidbody2D& body = object.AddComponent<Rigidbody2D>();
        body.bodyType = type;
        body.interpolate = true;
        object.AddComponent<BoxCollider2D>().size = {1, 1};
        return object;
    }
    /// A falling crate, a floor, a spinning wheel and a kinematic lift: every kind of motion.
    void Populate() {
        Body("Crate", {0, 4});
        SceneObject& floor = world->CreateObject("Floor");
        floor.AddComponent<BoxCollider2D>().size = {20, 1};
        SceneObject& wheel = Body("Wheel", {5, 0});
        wheel.GetComponent<Rigidbody2D>()->gravityScale = 0;
        wheel.GetComponent<Rigidbody2D>()->SetAngularVelocity(137);
        SceneObject& lift = Body("Lift", {-5, 0}, BodyType::Kinematic);
        lift.GetComponent<Rigidbody2D>()->SetVelocity({0.3f, 1.1f});
    }

    Log log;
    std::unique_ptr<World> world = std::make_unique<World>(log);
    PhysicsWorld physics{*world};
    BodyInterpolation interpolation{*world};
};

TEST(BodyInterpolationTest, AlphaIsThePartOfAFixedStepSinceTheLastOne) {
    PhysicsScene scene;
    // The first value shows that a frame is 5/6 of a fixed step. Each frame adds another 5/6 and
    // whole steps are taken out: 5/6, then 10/6 leaves 4/6, then 9/6 leaves 3/6, until the sixth
    // frame leaves 0 and the cycle starts over.
    const float expected[] = {5 / 6.0f, 4 / 6.0f, 3 / 6.0f, 2 / 6.0f, 1 / 6.0f, 0, 5 / 6.0f};
    for (float alpha : expected) {
        scene.world->RunFrame(kFrame);
        EXPECT_NEAR(scene.interpolation.Alpha(), alpha, 1e-4);
    }
    // At time scale 0 the next frame adds no game time, so the remainder must stay at the 5/6 the
    // seventh frame left.
    scene.world->Clock().SetTimeScale(0);
    scene.world->RunFrame(kFrame);
    EXPECT_NEAR(scene.interpolation.Alpha(), 5 / 6.0f, 1e-4);  // a paused game holds its pose
}

TEST(BodyInterpolationTest, DrawsBetweenTheLastTwoStepsAndPutsEverythingBackBitForBit) {
    PhysicsScene scene;
    scene.Populate();
    // At 5/6 of a step per frame, 90 frames make 75 steps and go through the six alpha values 15
    // times.
    for (int frame = 0; frame < 90; ++frame) {
        scene.world->RunFrame(kFrame);
        for (const char* name : {"Crate", "Wheel", "Lift"}) {
            SCOPED_TRACE(std::string(name) + " frame " + std::to_string(frame));
            Transform& transform = scene.world->FindByPath(name)->GetTransform();
            const Rigidbody2D& body = *transform.GetObject().GetComponent<Rigidbody2D>();
            // The local pose is copied before Apply() overwrites it. These copies are what
            // Restore() has to reproduce.
            const Vector3 position = transform.LocalPosition();
            const Quaternion rotation = transform.LocalRotation();
            // The expected place is previous * (1 - alpha) + current * alpha. With alpha 5/6 that
            // is one sixth of the older step and five sixths of the newer one.
            const Vector2 drawn = glm::mix(body.PreviousPosition(), body.Position(), scene.interpolation.Alpha());
            scene.interpolation.Apply();
            EXPECT_NEAR(transform.Position().x, drawn.x, 1e-5);
            EXPECT_NEAR(transform.Position().y, drawn.y, 1e-5);
            // Restoring inside the loop lets the next name start from the simulated pose again.
            // The check is exact because a rounding error left in the transform could feed into
            // the next physics step.
            scene.interpolation.Restore();
            EXPECT_TRUE(SameBits(transform.LocalPosition(), position));
            EXPECT_TRUE(SameBits(transform.LocalRotation(), rotation));
        }
    }
}

// Runs two identical worlds side by side and puts only one through Apply() and Restore(). Any
// trace that drawing leaves behind shows up as a difference between them in a later frame.
TEST(BodyInterpolationTest, TheSimulationRunsTheSameWhetherFramesAreDrawnOrNot) {
    PhysicsScene drawn, undrawn;
    drawn.Populate();
    undrawn.Populate();
    for (int frame = 0; frame < 150; ++frame) {
        drawn.world->RunFrame(kFrame);
        undrawn.world->RunFrame(kFrame);
        drawn.interpolation.Apply();
        drawn.interpolation.Restore();
        for (const char* name : {"Crate", "Wheel", "Lift"}) {
            SCOPED_TRACE(std::string(name) + " frame " + std::to_string(frame));
            const Transform& a = drawn.world->FindByPath(name)->GetTransform();
            const Transform& b = undrawn.world->FindByPath(name)->GetTransform();
            // ASSERT stops at the first frame that differs. Once the worlds have parted, later
            // frames would only repeat the failure.
            ASSERT_TRUE(SameBits(a.Position(), b.Position()));
            ASSERT_TRUE(SameBits(a.Rotation(), b.Rotation()));
            // Velocity is compared too, since it can go wrong a step before the position shows it.
            ASSERT_TRUE(SameBits(a.GetObject().GetComponent<Rigidbody2D>()->Velocity(),
                                 b.GetObject().GetComponent<Rigidbody2D>()->Velocity()));
        }
    }
    // The wheel did turn while drawn, so rotation was part of the check.
    EXPECT_GT(drawn.world->FindByPath("Wheel")->GetTransform().EulerAngles().z, 1);
}

TEST(BodyInterpolationTest, LeavesAloneBodiesThatDoNotAskOrThatCodeJustMoved) {
    PhysicsScene scene;
    SceneObject& plain = scene.Body("Plain", {0, 0});
    plain.GetComponent<Rigidbody2D>()->interpolate = false;
    SceneObject& teleported = scene.Body("Teleported", {3, 0});
    // Two frames are needed to get a physics step: the first reaches only 5/6 of one, the second
    // 10/6.
    scene.world->RunFrame(kFrame);
    scene.world->RunFrame(kFrame);
    // Written straight to the transform after the last step, so the body's two stored steps still
    // lie near (3, 0). Blending them would draw the object back where it came from.
    teleported.GetTransform().SetPosition(Vector3(30, 30, 0));
    scene.interpolation.Apply();
    // Both bodies must be skipped, one for its flag and one for its move, so the count is 0 and
    // not 1.
    EXPECT_EQ(scene.interpolation.MovedCount(), 0);
    EXPECT_EQ(teleported.GetTransform().Position(), Vector3(30, 30, 0));
    scene.interpolation.Restore();
}

// A camera that follows an interpolated body keeps it where the framing put it on screen.
TEST(BodyInterpolationTest, AFollowedBodyStaysPutOnScreenWhenDrawn) {
    PhysicsScene scene;
    Display display;
    CameraBrain brain;
    scene.world->Provide<Display>(display);
    scene.world->Provide<CameraBrain>(brain);
    scene.world->AddSystem(brain);
    SceneObject& player = scene.Body("Player", {0, 10});
    player.AddComponent<SpriteRenderer>().sprite = Picture("sprites/player.png");
    SceneObject& cameraObject = scene.world->CreateObject("Main Camera");
    cameraObject.AddComponent<Camera>();
    FollowCamera& follow = scene.world->CreateObject("CvCam").AddComponent<FollowCamera>();
    follow.follow.Reset(&player.GetTransform());
    // Without damping the camera sits exactly on its target, so any distance from the centre of
    // the picture would come from drawing body and camera at different moments.
    follow.damping = {0, 0};
    NoteBackend backend;
    DrawPass pass(backend);
    for (int frame = 0; frame < 20; ++frame) {
        scene.world->RunFrame(kFrame);
        // Draw() does its own applying and restoring, so the pose is saved before it and compared
        // bit for bit after it.
        const Vector3 simulated = player.GetTransform().Position();
        pass.Draw(*scene.world);
        ASSERT_TRUE(SameBits(player.GetTransform().Position(), simulated));
        const std::vector<DrawVertex>& v = pass.List().Vertices();
        // The player's sprite is the only thing to draw, one quad of four vertices. The assertion
        // also guards the indexing below.
        ASSERT_EQ(v.size(), 4u);
        // Vertices 0 and 2 are opposite corners, so half their sum is the middle of the sprite:
        // (640, 360) in a 1280 x 720 picture.
        const Vector2 centre = (v[0].position + v[2].position) * 0.5f;
        EXPECT_NEAR(centre.x, 640, 1e-3);
        EXPECT_NEAR(centre.y, 360, 1e-3);
    }
    EXPECT_LT(player.GetTransform().Position().y, 9.6f);  // it fell, so interpolation had work to do
    EXPECT_EQ(backend.renders, 20);
}

}  // namespace
}  // namespace ember::test
