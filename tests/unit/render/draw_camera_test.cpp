// Cameras: the world <-> screen arithmetic, the follow camera's framing, the brain that hands its
// pose on, and the noise that shakes it.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/transform.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/camera_brain.hpp"
#include "platform/render/camera_noise.hpp"
#include "platform/render/follow_camera.hpp"
#include "platform/system/random.hpp"
#include "tests/unit/render/draw_test_support.hpp"

namespace ember::test {
namespace {

constexpr double kFrame = 1.0 / 60;

// Compares each axis by itself. The default tolerance of 0.001 serves world units and pixels
// alike; pass a wider one where rounding adds up.
void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// One pair of matching points, checked in both directions, so an error shared by the two
// conversions can't cancel out as it could in a plain round trip.
struct ViewCase {
    const char* name;
    CameraView view;
    Vector2 world;
    Vector2 screen;
};

TEST(CameraViewTest, OrthographicSizeIsHalfTheViewHeight) {
    // 720 pixels over 2 x 5 units: 72 pixels a unit; the picture's lower-left corner is (0, 0).
    const CameraView plain{{0, 0}, 0, 5, {1280, 720}};
    // Screen y grows upwards here. In "moved camera" the point is (0, 5) from the centre, and 360
    // + 5 * 72 = 720. "Zoomed out" has 720 / 20 = 36 pixels a unit, so 10 units reach the same
    // edge. In "turned 90" the offset (1, 0) becomes (0, -1) in the view, and 360 - 72 = 288.
    const ViewCase cases[] = {
        {"centre", plain, {0, 0}, {640, 360}},
        {"top edge", plain, {0, 5}, {640, 720}},
        {"bottom-left corner", plain, {-5 * 1280.0f / 720, -5}, {0, 0}},
        {"one unit right", plain, {1, 0}, {712, 360}},
        {"moved camera", {{10, -2}, 0, 5, {1280, 720}}, {10, 3}, {640, 720}},
        {"zoomed out", {{0, 0}, 0, 10, {1280, 720}}, {0, 10}, {640, 720}},
        {"square picture", {{0, 0}, 0, 2, {400, 400}}, {2, 2}, {400, 400}},
        // A view turned a quarter left shows what lies to the world's right below its centre.
        {"turned 90", {{0, 0}, 90, 5, {1280, 720}}, {1, 0}, {640, 288}},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(c.view.WorldToScreen(c.world), c.screen);
        ExpectNear(c.view.ScreenToWorld(c.screen), c.world);
    }
    EXPECT_FLOAT_EQ(plain.WorldSize().y, 10);
    EXPECT_FLOAT_EQ(plain.WorldSize().x, 10 * 1280.0f / 720);
}

// The view's half diagonal is about 10.2 units (8.89 by 5), so no turn can bring in a box that
// lies wholly farther from the centre. Both refused boxes are at least 20 away.
TEST(CameraViewTest, MayShowAcceptsWhatTheViewCoversAtAnyAngle) {
    CameraView view{{0, 0}, 37, 5, {1280, 720}};
    EXPECT_TRUE(view.MayShow({-1, -1}, {1, 1}));
    EXPECT_TRUE(view.MayShow({8, 4}, {9, 5}));  // a corner of the unturned view
    EXPECT_FALSE(view.MayShow({20, 0}, {21, 1}));
    EXPECT_FALSE(view.MayShow({-1, -30}, {1, -20}));
}

class CameraTest : public DrawTest {};

TEST_F(CameraTest, ConversionsUseTheTransformAndTheDisplaySize) {
    // Size 2 gives 720 / 4 = 180 pixels a unit, so the point 2 units above the camera lands 360
    // pixels above the middle, on the top edge.
    Camera& camera = MakeCamera("Main Camera", {3, 4}, 2);
    ExpectNear(camera.PixelSize(), {1280, 720});
    ExpectNear(camera.WorldToScreenPoint({3, 6, 0}), {640, 720});
    ExpectNear(ToVector2(camera.ScreenToWorldPoint({0, 0})), {3 - 2 * 1280.0f / 720, 2});
    // Viewport points are fractions of the picture, with (0.5, 0.5) at its centre. The z of 7
    // plays no part.
    ExpectNear(camera.WorldToViewportPoint({3, 4, 7}), {0.5f, 0.5f});
    ExpectNear(ToVector2(camera.ViewportToWorldPoint({0.5f, 1})), {3, 6});
    camera.GetTransform().SetEulerAngles({0, 0, 90});
    ExpectNear(camera.WorldToScreenPoint({4, 4, 0}), {640, 360 - 180});
}

// The tag wins even with the greatest depth, 9 against -1. A disabled camera doesn't count, so
// switching the tagged one off falls back to the lowest depth.
TEST_F(CameraTest, MainCameraIsTheTaggedOneElseTheLowestDepth) {
    Camera& high = MakeCamera("High");
    high.depth = 5;
    Camera& low = MakeCamera("Low");
    low.depth = -1;
    EXPECT_EQ(Camera::Main(world), &low);
    Camera& tagged = MakeCamera("Tagged");
    tagged.depth = 9;
    tagged.GetObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(world), &tagged);
    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::Main(world), &low);
}

// Sets up a camera and a target in the world of DrawTest. Tests move the target, run frames and
// read where the brain has put the camera.
class FollowCameraTest : public DrawTest {
protected:
    FollowCameraTest() {
        camera = &MakeCamera("Main Camera");
        target = &world.CreateObject("Player");
    }
    FollowCamera& MakeFollow(const std::string& name, int priority = 10) {
        SceneObject& object = world.CreateObject(name);
        FollowCamera& follow = object.AddComponent<FollowCamera>();
        follow.follow.Reset(&target->GetTransform());
        follow.priority = priority;
        // Damping is off by default here, so one frame brings the camera to its exact place. Tests
        // of damping set it themselves.
        follow.damping = {0, 0};
        return follow;
    }
    void MoveTarget(Vector2 to) { target->GetTransform().SetPosition(Vector3(to, 0)); }
    Vector2 CameraAt() const { return ToVector2(camera->GetTransform().Position()); }
    void Run(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.RunFrame(kFrame);
    }

    // Both objects belong to the world; these pointers only borrow them.
    Camera* camera = nullptr;
    SceneObject* target = nullptr;
};

TEST_F(FollowCameraTest, TheCameraTakesTheFollowCamerasPoseAndSize) {
    MoveTarget({4, 2});
    FollowCamera& follow = MakeFollow("CvCam");
    follow.orthographicSize = 15;
    follow.followOffset = {0, 1};
    Run();
    ExpectNear(CameraAt(), {4, 3});
    EXPECT_FLOAT_EQ(camera->orthographicSize, 15);
    EXPECT_FLOAT_EQ(camera->GetTransform().Position().z, -10);  // the camera keeps its depth
    // A size changed between frames (the zoom setting) reaches the camera the next frame.
    follow.orthographicSize = 12;
    Run();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 12);
    // A camera that does not follow follow cameras keeps its own.
    camera->followCameras = false;
    // Size and target both change here, and neither may reach the camera once followCameras is
    // off.
    follow.orthographicSize = 20;
    MoveTarget({9, 9});
    Run();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 12);
    ExpectNear(CameraAt(), {4, 3});
}

TEST_F(FollowCameraTest, ScreenOffsetPutsTheTargetThereOnScreen) {
    MoveTarget({-2, 1});
    FollowCamera& follow = MakeFollow("CvCam");
    // The offset is a fraction of the picture from its lower-left corner: 0.25 * 1280 = 320 and
    // 0.75 * 720 = 540. To show the target there, the camera stands a quarter of the view to its
    // right and a quarter below, at about (2.44, -1.5).
    follow.screenOffset = {0.25f, 0.75f};
    Run(2);
    ExpectNear(camera->WorldToScreenPoint(target->GetTransform().Position()), {320, 540}, 0.01f);
}

TEST_F(FollowCameraTest, DeadZoneHoldsTheCameraAndDampingClosesTheGapSmoothly) {
    FollowCamera& follow = MakeFollow("CvCam");
    follow.deadZone = {0.2f, 0};  // 0.2 of 17.78 units wide: the target may wander 1.78 either way
    Run();
    ExpectNear(CameraAt(), {0, 0});
    // 1.5 is inside the 1.78 units allowed, so the camera holds still.
    MoveTarget({1.5f, 0});
    Run();
    ExpectNear(CameraAt(), {0, 0});
    MoveTarget({3, 0});
    Run();
    // At 3 the target is past the zone, and the camera moves only until the target sits on its
    // edge: 3 - 1.78 = 1.22.
    ExpectNear(CameraAt(), {3 - 0.1f * 1280 / 72, 0});

    follow.deadZone = {0, 0};
    follow.damping = {0.5f, 0};
    const Vector2 before = CameraAt();
    MoveTarget({10, 0});
    Run();
    // ln(100) / 0.5 s: 99% of the gap closes in half a second.
    float expected = before.x + (10 - before.x) * (1 - std::exp(-4.60517f * float(kFrame) / 0.5f));
    // The exponent is 4.605 / 60 / 0.5 = 0.1535, so one frame closes 1 - exp(-0.1535), about 14.2%
    // of the gap. From 1.22 towards 10 that gives about 2.47.
    EXPECT_NEAR(CameraAt().x, expected, 1e-3);
    // With the frame above this makes 30 frames, or 0.5 s. About 1% of the gap should remain, and
    // the tolerance of 1.1% leaves a little room for rounding.
    Run(29);
    EXPECT_NEAR(CameraAt().x, 10, (10 - before.x) * 0.011f);
}

TEST_F(FollowCameraTest, ConfinedThePictureStaysInsideTheBoundsAtEveryEdge) {
    // The picture is 17.78 x 10 units (1280 x 720 at size 5); the bounds a level of 100 x 20.
    FollowCamera& follow = MakeFollow("CvCam");
    follow.confine = true;
    follow.boundsMin = {0, 0};
    follow.boundsMax = {100, 20};
    const float halfWidth = 5 * 1280.0f / 720;
    struct EdgeCase {
        const char* name;
        Vector2 target, camera;
    };
    // The centre must stay half a picture away from each edge, so x runs from 8.89 to 91.11 and y
    // from 5 to 15. Each axis is limited by itself: "beyond the map" ends at the left limit and
    // the upper one at once.
    const EdgeCase cases[] = {
        {"inside", {50, 10}, {50, 10}},
        {"lower-left corner", {1, 1}, {halfWidth, 5}},
        {"upper-right corner", {99, 19}, {100 - halfWidth, 15}},
        {"beyond the map", {-30, 40}, {halfWidth, 15}},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        MoveTarget(c.target);
        Run();
        ExpectNear(CameraAt(), c.camera);
    }
    // Bounds lower than the picture: that axis centres on them.
    follow.boundsMax = {100, 6};
    // A height of 6 can't hold a picture 10 high: the limits would cross, 5 at the bottom and 1 at
    // the top. The middle, 3, is used whatever the target's y.
    MoveTarget({50, 5});
    Run();
    ExpectNear(CameraAt(), {50, 3});
}

TEST_F(FollowCameraTest, ConfinedTheCameraStillDampsUpToTheEdgeAndStopsThere) {
    FollowCamera& follow = MakeFollow("CvCam");
    follow.confine = true;
    follow.boundsMax = {100, 20};
    follow.damping = {0.5f, 0.5f};
    MoveTarget({50, 10});
    // This first frame snaps to the target, so the damping below is measured from x 50 and not
    // from the origin.
    Run();
    MoveTarget({99, 10});
    Run();
    const float edge = 100 - 5 * 1280.0f / 720;
    EXPECT_GT(CameraAt().x, 50);
    EXPECT_LT(CameraAt().x, 60) << "one frame closes only part of the gap";
    // 120 frames are 2 s, four damping times. Each leaves 1% of the gap, so what remains is far
    // below the tolerance.
    Run(120);
    EXPECT_NEAR(CameraAt().x, edge, 1e-3);
}

TEST_F(FollowCameraTest, TheFirstFrameSnapsInsteadOfSwoopingFromTheOrigin) {
    MoveTarget({40, 12});
    FollowCamera& follow = MakeFollow("CvCam");
    // With a damping of 2 s, a first frame that damped would cover under 4% of the way and stand
    // near x 1.5 instead of 40.
    follow.damping = {2, 2};
    Run();
    ExpectNear(CameraAt(), {40, 12});
}

// Each follow camera has its own offset, so the camera's x tells which one was used: 101 for A,
// 201 for B.
TEST_F(FollowCameraTest, TheHighestPriorityLiveFollowCameraWinsAndTheLastEnabledAmongEquals) {
    MoveTarget({1, 1});
    FollowCamera& a = MakeFollow("A", 10);
    a.followOffset = {100, 0};
    FollowCamera& b = MakeFollow("B", 20);
    b.followOffset = {200, 0};
    Run();
    EXPECT_EQ(brain.Active(), &b);
    ExpectNear(CameraAt(), {201, 1});
    b.GetObject().SetActive(false);
    Run();
    EXPECT_EQ(brain.Active(), &a);
    ExpectNear(CameraAt(), {101, 1});
    // C has the same priority as A but was enabled later, so it takes over.
    FollowCamera& c = MakeFollow("C", 10);
    c.followOffset = {300, 0};
    Run();
    EXPECT_EQ(brain.Active(), &c);
    // Switching A off and on makes it the last enabled, which wins the tie back from C without any
    // change of priority.
    a.SetEnabled(false);
    a.SetEnabled(true);
    Run();
    EXPECT_EQ(brain.Active(), &a);
}

TEST_F(FollowCameraTest, WithNoLiveFollowCameraTheCameraKeepsItsOwnPose) {
    camera->GetTransform().SetPosition(Vector3(7, 8, -10));
    Run(3);
    ExpectNear(CameraAt(), {7, 8});
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
}

TEST_F(FollowCameraTest, NoiseShakesTheHandedPoseButNotTheFraming) {
    FollowCamera& follow = MakeFollow("CvCam");
    CameraNoise& noise = follow.GetObject().AddComponent<CameraNoise>();
    Run(5);
    ExpectNear(CameraAt(), {0, 0});  // gain 0: still
    noise.amplitudeGain = 5;
    noise.frequencyGain = 5;
    float largest = 0;
    for (int i = 0; i < 60; ++i) {
        Run();
        largest = std::max(largest, glm::length(CameraAt()));
        // The follow camera's own transform stays where the framing put it.
        ExpectNear(ToVector2(follow.GetTransform().Position()), {0, 0});
        EXPECT_LE(std::abs(CameraAt().x), 0.5f + 1e-4f);  // 0.1 units at gain 1, times 5
    }
    // The limits inside the loop would also hold for a camera that never moved, so this makes sure
    // that it did shake.
    EXPECT_GT(largest, 0.05f);
    // With the gain back at 0 the camera must return exactly to the framing, which shows that the
    // shakes don't add up in its pose.
    noise.amplitudeGain = 0;
    Run();
    ExpectNear(CameraAt(), {0, 0});
}

// Walks from 0 to 4 in steps of 0.001, crossing several lattice points, where a badly joined curve
// would jump. A step below 0.01 means a slope below 10 per unit, and the lower limit of 0.2 rules
// out a flat curve.
TEST(CameraNoiseTest, NoiseIsSmoothBoundedAndZeroOnTheLattice) {
    float previous = CameraNoise::Noise(0, 7);
    EXPECT_FLOAT_EQ(previous, 0);
    float largestStep = 0, largest = 0;
    for (int i = 1; i <= 4000; ++i) {
        float value = CameraNoise::Noise(i * 0.001, 7);
        largestStep = std::max(largestStep, std::abs(value - previous));
        largest = std::max(largest, std::abs(value));
        previous = value;
    }
    EXPECT_FLOAT_EQ(CameraNoise::Noise(3, 7), 0);
    EXPECT_LE(largest, 1.0f);
    EXPECT_GT(largest, 0.2f);
    EXPECT_LT(largestStep, 0.01f);  // no jumps
    // The second argument picks the curve: the same moment on 7 and on 8 must differ.
    EXPECT_NE(CameraNoise::Noise(0.5, 7), CameraNoise::Noise(0.5, 8));
}

// Two runs of the same seed shake alike, and the shake takes nothing from the game's numbers.
TEST(CameraNoiseTest, TheShakeIsTheSameForASeedAndLeavesTheGamesNumbersAlone) {
    // Each call builds its own world and random numbers, so nothing carries over between runs.
    // Random is declared before the world and so outlives it.
    auto shake = [](std::uint64_t seed, std::uint32_t& nextDraw) {
        Log log;
        log.SetEcho(false);
        Random random(seed);
        World world(log);
        world.Provide<Random>(random);
        CameraNoise& noise = world.CreateObject("CvCam").AddComponent<CameraNoise>();
        noise.amplitudeGain = 1;
        noise.Advance(0.37f);
        // Drawn after the noise has advanced. Had the noise taken a number from this generator,
        // this draw would be a later one in the sequence.
        nextDraw = random.NextUInt32();
        return noise.PositionOffset();
    };
    std::uint32_t drawA = 0, drawB = 0, drawC = 0;
    Vector2 a = shake(5, drawA), b = shake(5, drawB), c = shake(6, drawC);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // A fresh generator with seed 5 gives the first number of the sequence, which the run with the
    // shake must still have had waiting.
    EXPECT_EQ(drawA, Random(5).NextUInt32());
}

}  // namespace
}  // namespace ember::test
