/*
 * Checks what casts and overlap queries report: which collider wins, where and how it was hit, and
 * what happens with arguments that make no sense. Walls are placed by hand and mostly queried
 * without a step, so a transform changed after its creation needs SyncTransforms or a step before
 * queries see it. Results are compared by object name, with one word standing for no hit, so that
 * hits and misses fit in the same tables. Equal hits are settled by instance id, which keeps the
 * results repeatable.
 */
#include <cmath>
#include <limits>

#include "tests/unit/physics/physics_test_support.hpp"

namespace ember::test {
namespace {

class QueriesTest : public PhysicsTest {
protected:
    SceneObject& WallOn(const std::string& name, int layer, Vector2 position, Vector2 size = {1, 1},
                        bool trigger = false) {
        SceneObject& wall = Wall(name, position, size, trigger);
        wall.SetLayer(layer);
        return wall;
    }
    // Accepts null, which is how a query reports that it hit nothing.
    static std::string NameOf(const Collider* collider) {
        return collider ? collider->GetObject().Name() : std::string("nothing");
    }
};

// The melee sight test: a box cast over no distance finds the first collider it overlaps on its mask.
TEST_F(QueriesTest, AnOverlapCastFindsOnlyCollidersOnItsMask) {
    // The query box reaches 0.5 from the origin and this wall begins at 0.4, so they overlap by
    // 0.1; the walls at -0.9 and above overlap by as much.
    WallOn("OnMask", 10, {0.9f, 0});
    WallOn("OtherLayer", 11, {-0.9f, 0});
    // Shares layer 10 but begins at 4.5, so a hit by mask alone would show up as the wrong name.
    WallOn("Far", 10, {5, 0});
    WallOn("Trigger", 12, {0, 0.9f}, {1, 1}, true);
    struct Case {
        LayerMask mask;
        bool hitTriggers;
        const char* expected;
    };
    const Case cases[] = {
        {LayerMask::Of(10), true, "OnMask"},
        {LayerMask::Of(11), true, "OtherLayer"},
        {LayerMask::Of(13), true, "nothing"},
        {LayerMask::Of(12), true, "Trigger"},
        {LayerMask::Of(12), false, "nothing"},
        {{LayerMask::Of(10).bits | LayerMask::Of(11).bits}, true, "OnMask"},  // both overlap: lower id
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // The setting stays on the physics world between queries, so each case writes it anew.
        physics.SetQueriesHitTriggers(c.hitTriggers);
        // The direction points at OtherLayer, yet with both layers in the mask OnMask wins: over
        // no distance the id decides, not the direction.
        CastHit hit = physics.BoxCast({0, 0}, {1, 1}, 0, {-1, 0}, 0, c.mask);
        EXPECT_EQ(NameOf(hit.collider), c.expected);
        EXPECT_EQ(hit.fraction, 0.0f);
        EXPECT_EQ(hit.distance, 0.0f);
        EXPECT_EQ(NameOf(physics.OverlapBox({0, 0}, {1, 1}, 0, c.mask)), c.expected);
    }
}

TEST_F(QueriesTest, TiesGoToTheLowestInstanceIdAndNearerHitsComeFirst) {
    // Two walls meet at y = 0, where the ray runs: both are hit at the same fraction.
    for (bool firstBelow : {true, false}) {
        SCOPED_TRACE(firstBelow);
        float x = firstBelow ? 5.0f : 25.0f;
        SceneObject& first = Wall("First", {x, firstBelow ? -0.5f : 0.5f}, {1, 1});
        SceneObject& second = Wall("Second", {x, firstBelow ? 0.5f : -0.5f}, {1, 1});
        // Repeated to show that the same query keeps giving the same answer.
        for (int i = 0; i < 3; ++i) {
            CastHit hit = physics.Raycast({x - 5, 0}, {1, 0}, 10);
            EXPECT_EQ(NameOf(hit.collider), "First");
            // The ray starts 5 before the walls' centre, and their near face is 0.5 closer.
            EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
        }
        // Made last and so highest in id, yet its face at 2.5 beats the tie at 4.5: the id counts
        // only between equal distances.
        SceneObject& nearer = Wall("Nearer", {x - 2, 0}, {1, 1});
        EXPECT_EQ(NameOf(physics.Raycast({x - 5, 0}, {1, 0}, 10).collider), "Nearer");
        for (SceneObject* o : {&first, &second, &nearer}) world.Destroy(*o);
        Step();
    }
}

TEST_F(QueriesTest, CastsReportWhereAndHowTheyHit) {
    Wall("Ground", {0, 0}, {10, 1});
    Wall("Side", {5, 3}, {1, 4});
    Wall("Diamond", {20, 0}, {1, 1}).GetTransform().SetEulerAngles({0, 0, 45});
    // The diamond was turned after it was made, and no step runs here to pass that on to the
    // queries.
    physics.SyncTransforms();
    struct Case {
        const char* name;
        Vector2 center, size, direction;
        float distance;
        const char* expected;
        float fraction;
        Vector2 normal, point;
    };
    // In the first case the cast box's underside starts at 2.5 and meets the ground's top at 0.5,
    // so it travels 2 of 5, a fraction of 0.4. The second has a direction ten times as long and
    // must give the same, because distance alone sets the reach. Starting inside gives fraction 0
    // with a normal against the direction and the cast's own centre as the point. In the last case
    // the boxes touch at 0.5 and part at once, which is no hit.
    const Case cases[] = {
        {"down onto the ground", {2, 3}, {1, 1}, {0, -1}, 5, "Ground", 0.4f, {0, 1}, {2, 0.5f}},
        {"direction need not be unit length", {2, 3}, {1, 1}, {0, -10}, 5, "Ground", 0.4f, {0, 1}, {2, 0.5f}},
        {"sideways into a wall", {0, 3}, {1, 1}, {1, 0}, 10, "Side", 0.4f, {-1, 0}, {4.5f, 3}},
        {"starting inside", {0, 0}, {1, 1}, {0, -1}, 5, "Ground", 0.0f, {0, 1}, {0, 0}},
        {"too short", {2, 3}, {1, 1}, {0, -1}, 1.9f, "nothing", 0, {0, 0}, {0, 0}},
        {"moving away from a touch", {2, 1}, {1, 1}, {0, 1}, 5, "nothing", 0, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CastHit hit = physics.BoxCast(c.center, c.size, 0, c.direction, c.distance);
        ASSERT_EQ(NameOf(hit.collider), c.expected);
        // A miss has no fraction, normal or point worth comparing.
        if (!hit) continue;
        EXPECT_NEAR(hit.fraction, c.fraction, 1e-5f);
        EXPECT_NEAR(hit.distance, c.fraction * c.distance, 1e-4f);
        EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-5f);
        EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-5f);
        EXPECT_NEAR(hit.point.x, c.point.x, 1e-4f);
        EXPECT_NEAR(hit.point.y, c.point.y, 1e-4f);
    }
    // A ray onto the diamond's left corner; an infinite ray reaches as far as any other.
    CastHit corner = physics.Raycast({15, 0}, {1, 0}, std::numeric_limits<float>::infinity());
    EXPECT_EQ(NameOf(corner.collider), "Diamond");
    // The half diagonal of a unit square is 0.707, so the corner is 4.293 away.
    EXPECT_NEAR(corner.distance, 5 - std::sqrt(0.5f), 1e-4f);
    // A corner belongs to two faces and either normal may come back; both point to the left, so
    // only the sign is checked.
    EXPECT_LT(corner.normal.x, 0);
    // A turned cast box: its corner reaches down 0.707 instead of 0.5.
    CastHit turned = physics.BoxCast({-2, 3}, {1, 1}, 45, {0, -1}, 5);
    // From the centre at 3 to the ground's top at 0.5 are 2.5, less the 0.707 of the corner:
    // 1.793.
    EXPECT_NEAR(turned.distance, 2.5f - std::sqrt(0.5f), 1e-4f);
}

TEST_F(QueriesTest, QueriesSeeWhatTheLastStepSawUntilTransformsAreSynced) {
    SceneObject& wall = Wall("Wall", {0, 0}, {1, 1});
    wall.GetTransform().SetPosition(Vector3(10, 0, 0));
    // The move is not yet known to the queries, so the wall is still found at its old place.
    EXPECT_EQ(NameOf(physics.OverlapBox({0, 0}, {0.5f, 0.5f}, 0)), "Wall");
    physics.SyncTransforms();
    EXPECT_EQ(NameOf(physics.OverlapBox({0, 0}, {0.5f, 0.5f}, 0)), "nothing");
    EXPECT_EQ(NameOf(physics.OverlapBox({10, 0}, {0.5f, 0.5f}, 0)), "Wall");
    wall.GetTransform().SetPosition(Vector3(20, 0, 0));
    Step();
    EXPECT_EQ(NameOf(physics.OverlapBox({20, 0}, {0.5f, 0.5f}, 0)), "Wall");
}

TEST_F(QueriesTest, OverlapBoxAllListsEveryOverlapInIdOrder) {
    WallOn("A", 1, {2, 0});
    WallOn("B", 1, {-2, 0});
    WallOn("C", 2, {0, 2});
    WallOn("D", 1, {0, -2});
    std::vector<Collider*> found;
    // A square turned 45 degrees with a half diagonal of 2.1 reaches the four walls' near faces.
    physics.OverlapBoxAll({0, 0}, {2.1f * std::sqrt(2.0f), 2.1f * std::sqrt(2.0f)}, 45, LayerMask::Of(1), found);
    std::vector<std::string> names;
    for (Collider* c : found) names.push_back(NameOf(c));
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "D"}));
    physics.OverlapBoxAll({0, 0}, {1, 1}, 0, LayerMask::All(), found);
    // The list still held three colliders from the call before, so an empty result shows that old
    // contents are replaced.
    EXPECT_TRUE(found.empty());
}

TEST_F(QueriesTest, BadArgumentsAreLoggedAndHitNothing) {
    Wall("Ground", {0, 0}, {10, 1});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each call below spoils a single argument, so each of the nine errors belongs to one check.
    EXPECT_FALSE(physics.BoxCast({nan, 0}, {1, 1}, 0, {0, -1}, 1));
    EXPECT_FALSE(physics.BoxCast({0, 0}, {1, inf}, 0, {0, -1}, 1));
    EXPECT_FALSE(physics.BoxCast({0, 0}, {-1, 1}, 0, {0, -1}, 1));
    EXPECT_FALSE(physics.BoxCast({0, 0}, {1, 1}, nan, {0, -1}, 1));
    EXPECT_FALSE(physics.BoxCast({0, 0}, {1, 1}, 0, {nan, -1}, 1));
    // Infinity is a valid ray length, but NaN and negative lengths are refused.
    EXPECT_FALSE(physics.Raycast({0, 3}, {0, -1}, nan));
    EXPECT_FALSE(physics.Raycast({0, 3}, {0, -1}, -1));
    EXPECT_FALSE(physics.Raycast({2e6f, 3}, {0, -1}, 10));
    EXPECT_EQ(physics.OverlapBox({0, 0}, {nan, 1}, 0), nullptr);
    EXPECT_EQ(ErrorCount(), 9);
    EXPECT_TRUE(Logged("physics: BoxCast: centre (nan, 0) is not finite or beyond 1e6; nothing is hit"));
    EXPECT_TRUE(Logged("physics: Raycast: distance -1 is not 0 or more; nothing is hit"));
    // A sound cast still works.
    EXPECT_TRUE(physics.Raycast({0, 3}, {0, -1}, 10));
}

}  // namespace
}  // namespace ember::test
