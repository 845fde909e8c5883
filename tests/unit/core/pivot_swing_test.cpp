/*
 * Checks the swing of a transform about a fixed pivot and the angle formula that can drive it.
 * Hold takes the current pose as the rest pose, SwingTo places the transform at an angle measured
 * from that pose, and Release puts the rest pose back. Angle needs no held transform, so it is
 * tested alone.
 */
#include "platform/core/pivot_swing.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "tests/unit/core/world_fixture.hpp"

namespace ember {
namespace {

using PivotSwingTest = WorldTest;

TEST_F(PivotSwingTest, TurnsTheRestPoseAboutThePivotAndBackOnRelease) {
    SceneObject& rope = world.CreateObject("Rope");
    rope.GetTransform().SetPosition(Vector3(2, 6, 0));
    PivotSwing swing;
    EXPECT_FALSE(swing.Holding());
    swing.SwingTo(rope.GetTransform(), 30);  // nothing held: nothing moves
    EXPECT_FLOAT_EQ(rope.GetTransform().Position().x, 2);

    swing.Hold(rope.GetTransform(), Vector3(2, 10, 0));  // hung 4 under the pivot
    struct Case {
        float degrees;
        float x, y;
    };
    const float s = std::sin(30 * std::numbers::pi_v<float> / 180);
    const float c = std::cos(30 * std::numbers::pi_v<float> / 180);
    // The cases share one Hold, so each angle must count from the rest pose and not add to the one
    // before. At 90 degrees the offset (0, -4) becomes (4, 0), which puts the rope at (6, 10).
    for (const Case& k : {Case{0, 2, 6}, Case{90, 6, 10}, Case{-90, -2, 10}, Case{30, 2 + 4 * s, 10 - 4 * c},
                          Case{180, 2, 14}}) {
        swing.SwingTo(rope.GetTransform(), k.degrees);
        EXPECT_NEAR(rope.GetTransform().Position().x, k.x, 1e-4) << k.degrees;
        EXPECT_NEAR(rope.GetTransform().Position().y, k.y, 1e-4) << k.degrees;
    }
    swing.SwingTo(rope.GetTransform(), 30);
    EXPECT_NEAR(rope.GetTransform().EulerAngles().z, 30, 1e-3) << "turned with the swing";
    swing.Release(rope.GetTransform());
    EXPECT_NEAR(rope.GetTransform().Position().x, 2, 1e-5);
    EXPECT_NEAR(rope.GetTransform().Position().y, 6, 1e-5);
    // A quaternion with w = 1 has no turn left in it.
    EXPECT_NEAR(rope.GetTransform().Rotation().w, 1, 1e-6);
}

TEST(PivotSwingAngle, IsTheAmplitudeTimesTheSineOfFrequencyTimesTime) {
    const double pi = std::numbers::pi;
    EXPECT_FLOAT_EQ(PivotSwing::Angle(45, 1, 0), 0);
    EXPECT_NEAR(PivotSwing::Angle(45, 1, pi / 2), 45, 1e-4);
    // Frequency multiplies time directly, in radians: 2 * pi/4 is pi/2, whose sine is 1, giving
    // the full 45.
    EXPECT_NEAR(PivotSwing::Angle(45, 2, pi / 4), 45, 1e-4);
    EXPECT_NEAR(PivotSwing::Angle(45, 1, 3 * pi / 2), -45, 1e-4);
    EXPECT_NEAR(PivotSwing::Angle(10, 0, 100), 0, 1e-6) << "no frequency: no swing";
}

}  // namespace
}  // namespace ember
