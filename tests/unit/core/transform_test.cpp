// Positions, rotations and scales through the hierarchy; Euler angles.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/core/math.hpp"
#include "tests/unit/core/world_fixture.hpp"

namespace ember {
namespace {

::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    // Compares each component by absolute difference, so the tolerance doesn't grow with the size
    // of the coordinates.
    if (glm::all(glm::epsilonEqual(actual, expected, tolerance))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

/// Same rotation (q and -q are one rotation).
::testing::AssertionResult SameTurn(const Quaternion& a, const Quaternion& b) {
    // The dot product of unit quaternions is the cosine of half the angle between them, so this
    // limit accepts rotations up to about half a degree apart. The absolute value makes q and -q
    // match.
    if (std::abs(glm::dot(glm::normalize(a), glm::normalize(b))) > 1 - 1e-5f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ";
}

struct ChainCase {
    const char* name;
    Vector3 parentPosition;
    float parentAngle;  // about z, degrees
    Vector3 parentScale;
    Vector3 childLocal;
    Vector3 childWorld;
};

class TransformChainTest : public WorldTest, public ::testing::WithParamInterface<ChainCase> {};

// A child's local position goes to world space by scale, then turn, then offset. In
// TurnedScaledMoved, (1, 0, 0) is doubled to (2, 0, 0), turned 90 degrees to (0, 2, 0) and moved
// to (10, 2, 0). The test checks this through the child, through the parent's point functions and
// through the world position setter.
TEST_P(TransformChainTest, WorldAndLocalPositionsAgree) {
    const ChainCase& c = GetParam();
    Transform& parent = world.CreateObject("Parent").GetTransform();
    parent.SetLocalPosition(c.parentPosition);
    parent.SetLocalEulerAngles({0, 0, c.parentAngle});
    parent.SetLocalScale(c.parentScale);
    Transform& child = world.CreateObject("Child", &parent.GetObject()).GetTransform();
    child.SetLocalPosition(c.childLocal);
    EXPECT_TRUE(Near(child.Position(), c.childWorld));
    EXPECT_TRUE(Near(parent.TransformPoint(c.childLocal), c.childWorld));
    EXPECT_TRUE(Near(parent.InverseTransformPoint(c.childWorld), c.childLocal));
    // Setting the world position lands on the same local one.
    child.SetLocalPosition({0, 0, 0});
    // The child was put back at the origin first, so a setter that did nothing would fail the next
    // check.
    child.SetPosition(c.childWorld);
    EXPECT_TRUE(Near(child.LocalPosition(), c.childLocal));
    // The child has no turn of its own, so it shows the parent's angle. Angles read back in [0,
    // 360): -90 becomes 270, and 0 becomes 360, which fmod brings back to 0.
    EXPECT_NEAR(child.EulerAngles().z, std::fmod(c.parentAngle + 360, 360), 1e-3);
    EXPECT_TRUE(Near(child.LossyScale(), c.parentScale));
}

// The cases take offset, turn and scale one by one before combining them. TurnedBackwards has
// unequal scales, so it also fixes the order: y is doubled before the turn carries it onto x,
// giving 2 rather than 1.
INSTANTIATE_TEST_SUITE_P(
    Chains, TransformChainTest,
    ::testing::Values(ChainCase{"Moved", {10, 0, 0}, 0, {1, 1, 1}, {1, 2, 0}, {11, 2, 0}},
                      ChainCase{"Turned", {0, 0, 0}, 90, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
                      ChainCase{"Scaled", {0, 0, 0}, 0, {2, 3, 1}, {1, 1, 0}, {2, 3, 0}},
                      ChainCase{"Flipped", {5, 0, 0}, 0, {-1, 1, 1}, {2, 0, 0}, {3, 0, 0}},
                      ChainCase{"TurnedScaledMoved", {10, 0, 0}, 90, {2, 2, 1}, {1, 0, 0}, {10, 2, 0}},
                      ChainCase{"TurnedBackwards", {0, 5, 0}, -90, {1, 2, 1}, {0, 1, 0}, {2, 5, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldTest, ThreeLevelsCompose) {
    Transform& a = world.CreateObject("A").GetTransform();
    Transform& b = world.CreateObject("B", &a.GetObject()).GetTransform();
    Transform& c = world.CreateObject("C", &b.GetObject()).GetTransform();
    a.SetLocalPosition({1, 0, 0});
    a.SetLocalEulerAngles({0, 0, 90});
    b.SetLocalPosition({1, 0, 0});
    b.SetLocalScale({2, 2, 2});
    b.SetLocalEulerAngles({0, 0, 90});
    c.SetLocalPosition({1, 0, 0});
    // a turns b's offset to +y; b (turned 180 in all) sends c 2 units along -x.
    EXPECT_TRUE(Near(b.Position(), {1, 1, 0}));
    // The distance is 2 because b's scale doubles c's local offset of 1, while c's own position is
    // given in unscaled units.
    EXPECT_TRUE(Near(c.Position(), {-1, 1, 0}));
    EXPECT_NEAR(c.EulerAngles().z, 180, 1e-3);
    EXPECT_TRUE(Near(c.LossyScale(), {2, 2, 2}));
}

TEST_F(WorldTest, AFlatParentStillPlacesItsChildren) {
    // UI and touch controls carry a z scale of 0; x and y must still map both ways.
    Transform& flat = world.CreateObject("Flat").GetTransform();
    flat.SetLocalPosition({5, 5, 0});
    flat.SetLocalScale({2, 2, 0});
    Transform& child = world.CreateObject("Child", &flat.GetObject()).GetTransform();
    child.SetPosition(Vector3(9, 7, 0));
    // Undoing the parent gives x = (9 - 5) / 2 = 2 and y = (7 - 5) / 2 = 1. Along z a plain
    // inverse would divide by zero; the expected result is 0.
    EXPECT_TRUE(Near(child.LocalPosition(), {2, 1, 0}));
    EXPECT_TRUE(Near(child.Position(), {9, 7, 0}));
}

// The local values expected once the child is below the parent; its world pose before the move is
// the same in both cases.
struct ReparentCase {
    const char* name;
    bool keepWorldPose;
    Vector3 local;
    float localAngle;
    Vector3 localScale;
};

class SetParentTest : public WorldTest, public ::testing::WithParamInterface<ReparentCase> {};

TEST_P(SetParentTest, KeepsTheWorldPoseOrTheLocalValues) {
    const ReparentCase& c = GetParam();
    Transform& parent = world.CreateObject("Parent").GetTransform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 0, 90});
    parent.SetLocalScale({2, 2, 1});
    Transform& child = world.CreateObject("Child").GetTransform();
    child.SetPosition({10, 4, 0});
    child.SetEulerAngles({0, 0, 30});
    child.SetLocalScale({4, 4, 1});
    // To keep the world pose, the parent's transform is undone: the offset (0, 4, 0) turned by -90
    // is (4, 0, 0), halved to (2, 0, 0). The angle is 30 - 90 = -60, read as 300, and the scale 4
    // / 2 = 2. Otherwise the local numbers stay and the object jumps in the world.
    child.SetParent(&parent, c.keepWorldPose);
    EXPECT_EQ(child.GetObject().Parent(), &parent.GetObject());
    EXPECT_EQ(child.Parent(), &parent);
    EXPECT_TRUE(Near(child.LocalPosition(), c.local));
    EXPECT_NEAR(child.LocalEulerAngles().z, c.localAngle, 1e-3);
    EXPECT_TRUE(Near(child.LocalScale(), c.localScale));
    if (c.keepWorldPose) {
        EXPECT_TRUE(Near(child.Position(), {10, 4, 0}));
        EXPECT_NEAR(child.EulerAngles().z, 30, 1e-3);
        EXPECT_TRUE(Near(child.LossyScale(), {4, 4, 1}));
    }
    // And back to the root.
    child.SetParent(nullptr, c.keepWorldPose);
    EXPECT_EQ(child.Parent(), nullptr);
    // Without the flag the world position isn't expected to survive the move, so there is nothing
    // to compare here.
    if (c.keepWorldPose) {
        EXPECT_TRUE(Near(child.Position(), {10, 4, 0}));
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, SetParentTest,
                         ::testing::Values(ReparentCase{"KeepWorldPose", true, {2, 0, 0}, 300, {2, 2, 1}},
                                           ReparentCase{"KeepLocalValues", false, {10, 4, 0}, 30, {4, 4, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldTest, RotateAroundMovesAndTurns) {
    Transform& t = world.CreateObject("A").GetTransform();
    t.SetPosition({2, 0, 0});
    // The offset from the pivot, (1, 0, 0), turns to (0, 1, 0), which puts the object at (1, 1,
    // 0). Its own rotation turns by the same 90 degrees.
    t.RotateAround({1, 0, 0}, {0, 0, 1}, 90);
    EXPECT_TRUE(Near(t.Position(), {1, 1, 0}));
    EXPECT_NEAR(t.EulerAngles().z, 90, 1e-3);
    t.RotateAround({1, 0, 0}, {0, 0, 1}, 270);
    EXPECT_TRUE(Near(t.Position(), {2, 0, 0}));
    // The two turns add up to 360, which must read as 0: a value just under 360 is the same turn
    // but would fail this check.
    EXPECT_NEAR(t.EulerAngles().z, 0, 1e-3);
}

TEST_F(WorldTest, RotateAroundUnderATurnedParentUsesWorldAxes) {
    Transform& parent = world.CreateObject("Parent").GetTransform();
    parent.SetEulerAngles({0, 0, 90});
    Transform& t = world.CreateObject("A", &parent.GetObject()).GetTransform();
    t.SetPosition({2, 0, 0});
    // Pivot and axis are in world space. If the new position were stored as a local one, the
    // parent's turn would carry (0, 2, 0) on to (-2, 0, 0). The final angle of 180 is the parent's
    // 90 plus this turn.
    t.RotateAround({0, 0, 0}, {0, 0, 1}, 90);
    EXPECT_TRUE(Near(t.Position(), {0, 2, 0}));
    EXPECT_NEAR(t.EulerAngles().z, 180, 1e-3);
}

struct TranslateCase {
    const char* name;
    Space space;
    Vector3 expected;
};

class TranslateTest : public WorldTest, public ::testing::WithParamInterface<TranslateCase> {};

TEST_P(TranslateTest, MovesAlongItsOwnOrTheWorldsAxes) {
    // Below a parent scaled by 3 and turned 90 degrees; the object itself turned another 90.
    Transform& parent = world.CreateObject("Parent").GetTransform();
    parent.SetEulerAngles({0, 0, 90});
    parent.SetLocalScale({3, 3, 3});
    Transform& t = world.CreateObject("A", &parent.GetObject()).GetTransform();
    t.SetLocalEulerAngles({0, 0, 90});
    t.SetPosition({1, 1, 0});
    // The step's length is in world units for both spaces. If the parent's scale of 3 leaked in,
    // the object would land at x = -2 for Self and x = 4 for World.
    t.Translate({1, 0, 0}, GetParam().space);
    EXPECT_TRUE(Near(t.Position(), GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Spaces, TranslateTest,
                         // Own axes: +x points along world -x after the two turns; one world unit, not scaled.
                         ::testing::Values(TranslateCase{"Self", Space::Self, {0, 1, 0}},
                                           TranslateCase{"World", Space::World, {2, 1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both objects get the same call apart from the space. The parent is turned about y so that local
// z and world z differ; otherwise the two results would be equal.
TEST_F(WorldTest, RotateInOwnOrWorldAxes) {
    Transform& parent = world.CreateObject("Parent").GetTransform();
    parent.SetEulerAngles({0, 90, 0});
    Transform& self = world.CreateObject("Self", &parent.GetObject()).GetTransform();
    Transform& worldly = world.CreateObject("World", &parent.GetObject()).GetTransform();
    self.Rotate({0, 0, 1}, 90, Space::Self);
    worldly.Rotate({0, 0, 1}, 90, Space::World);
    EXPECT_TRUE(Near(self.LocalEulerAngles(), {0, 0, 90}));
    // About world z: the local x axis (world -z after the parent's turn) stays put.
    EXPECT_TRUE(Near(worldly.Rotation() * Vector3(1, 0, 0), {0, 0, -1}));
    EXPECT_TRUE(Near(worldly.Rotation() * Vector3(0, 0, 1), {0, 1, 0}));
    // In a quaternion product the right factor acts first, so a world-axis turn goes on the left
    // of the existing rotation.
    EXPECT_TRUE(SameTurn(worldly.Rotation(), QuaternionFromAxisAngle({0, 0, 1}, 90) * parent.Rotation()));
}

TEST(MathTest, EulerAnglesTurnZThenXThenY) {
    // Three right angles show the order: +x goes to +y, then +z, then back to +x. Turning about x,
    // then y, then z would leave it at -z.
    Quaternion q = QuaternionFromEuler({90, 90, 90});
    // z: +x to +y; x: +y to +z; y: +z to +x.
    EXPECT_TRUE(Near(q * Vector3(1, 0, 0), {1, 0, 0}));
    EXPECT_TRUE(Near(QuaternionFromEuler({0, 0, 90}) * Vector3(1, 0, 0), {0, 1, 0}));
}

TEST(MathTest, ZeroAxisGivesNoTurn) {
    // A zero axis has no direction to normalise; dividing by its length would give NaN, which
    // fails the comparison. The expected quaternion lists w first and is the identity.
    EXPECT_TRUE(SameTurn(QuaternionFromAxisAngle({0, 0, 0}, 45), Quaternion(1, 0, 0, 0)));
    // An axis of length 5 must act like a unit axis, so the length may not change the angle.
    EXPECT_TRUE(SameTurn(QuaternionFromAxisAngle({0, 0, 5}, 90), QuaternionFromEuler({0, 0, 90})));
}

struct EulerCase {
    Vector3 in;
    Vector3 out;  // as read back, each in [0, 360)
};

class EulerRoundTripTest : public ::testing::TestWithParam<EulerCase> {};

// Several angle triples can describe one turn, so the test checks both the exact triple chosen and
// that it rebuilds the original rotation.
TEST_P(EulerRoundTripTest, ReadsBackTheSameTurn) {
    const EulerCase& c = GetParam();
    Quaternion q = QuaternionFromEuler(c.in);
    Vector3 back = EulerFromQuaternion(q);
    EXPECT_TRUE(Near(back, c.out, 1e-3f));
    EXPECT_TRUE(SameTurn(QuaternionFromEuler(back), q));
    // The tolerance above would accept -0.0005 where 0 is expected; the range check does not.
    for (float angle : {back.x, back.y, back.z}) {
        EXPECT_GE(angle, 0);
        EXPECT_LT(angle, 360);
    }
}

// At x = 90, a z turn of 30 acts like a y turn of -30, so {90, 0, 30} reads back as y = 330 and z
// = 0. Changing which triple is picked at or past the pole breaks these cases even if the rotation
// stays correct.
INSTANTIATE_TEST_SUITE_P(
    Angles, EulerRoundTripTest,
    ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{0, 0, 90}, {0, 0, 90}},
                      EulerCase{{0, 0, -90}, {0, 0, 270}}, EulerCase{{0, 0, 450}, {0, 0, 90}},
                      EulerCase{{0, 0, 180}, {0, 0, 180}}, EulerCase{{0, 180, 0}, {0, 180, 0}},
                      EulerCase{{0, -180, 0}, {0, 180, 0}}, EulerCase{{30, 45, 60}, {30, 45, 60}},
                      EulerCase{{10, 200, 300}, {10, 200, 300}}, EulerCase{{-30, 0, 0}, {330, 0, 0}},
                      EulerCase{{0, 359.5f, 0}, {0, 359.5f, 0}},
                      // Past the pole the same turn reads with x back in range.
                      EulerCase{{120, 0, 0}, {60, 180, 180}},
                      // At the pole y and z turn about one axis: all of it is read into y.
                      EulerCase{{90, 0, 30}, {90, 330, 0}}, EulerCase{{270, 40, 0}, {270, 40, 0}}));

}  // namespace
}  // namespace ember
