/*
 * Checks SweepBox against results worked out by hand: whether a box moved along a translation
 * touches a target, at what fraction of the way, and with which normal and point. A table covers
 * plain hits, misses, and starts that already overlap or touch; a second test turns the target by
 * an eighth of a turn.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/physics/detail/box_sweep.hpp"

namespace ember::detail {
namespace {

constexpr float kQuarterTurn = 1.5707963f;
constexpr float kEighthTurn = 0.78539816f;

TEST(BoxSweep, FindsTheFirstTouchOfTwoBoxes) {
    struct Case {
        const char* name;
        OrientedBox moving;
        Vector2 translation;
        OrientedBox target;
        bool hit;
        bool inside;
        float fraction;
        Vector2 normal;
        Vector2 point;
    };
    const OrientedBox unit = OrientedBox::Make({0, 0}, {0.5f, 0.5f}, 0);
    // In the first case the centres are 5 apart and the half widths add up to 1, so touch comes
    // after 4 of 10 units, at 0.4. The point has no width, travels 4.5 and gives 0.45. Half
    // across, the boxes share x from 0 to 0.5, whose middle is 0.25. For boxes that start in
    // overlap the fraction is 0 and the normal opposes the motion, or is zero without motion.
    // Boxes that just touch count as a hit at rest but not when moving apart.
    const Case cases[] = {
        {"from the left", OrientedBox::Make({-5, 0}, {0.5f, 0.5f}, 0), {10, 0}, unit, true, false, 0.4f, {-1, 0},
         {-0.5f, 0}},
        {"from above, half across", OrientedBox::Make({0.5f, 5}, {0.5f, 0.5f}, 0), {0, -10}, unit, true, false, 0.4f,
         {0, 1}, {0.25f, 0.5f}},
        {"a point", OrientedBox::Make({-5, 0.25f}, {0, 0}, 0), {10, 0}, unit, true, false, 0.45f, {-1, 0},
         {-0.5f, 0.25f}},
        {"a quarter turn changes nothing", OrientedBox::Make({-5, 0}, {0.5f, 0.5f}, kQuarterTurn), {10, 0}, unit, true,
         false, 0.4f, {-1, 0}, {-0.5f, 0}},
        {"passing by", OrientedBox::Make({-5, 2}, {0.5f, 0.5f}, 0), {10, 0}, unit, false, false, 0, {0, 0}, {0, 0}},
        {"stopping short", OrientedBox::Make({-5, 0}, {0.5f, 0.5f}, 0), {3, 0}, unit, false, false, 0, {0, 0}, {0, 0}},
        {"overlapping, not moving", OrientedBox::Make({0.75f, 0}, {0.5f, 0.5f}, 0), {0, 0}, unit, true, true, 0,
         {0, 0}, {0.5f, 0}},
        {"overlapping, moving", OrientedBox::Make({0.75f, 0}, {0.5f, 0.5f}, 0), {0, -2}, unit, true, true, 0, {0, 1},
         {0.5f, 0}},
        {"touching, moving away", OrientedBox::Make({1, 0}, {0.5f, 0.5f}, 0), {1, 0}, unit, false, false, 0, {0, 0},
         {0, 0}},
        {"touching, not moving", OrientedBox::Make({1, 0}, {0.5f, 0.5f}, 0), {0, 0}, unit, true, true, 0, {0, 0},
         {0.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SweepHit hit = SweepBox(c.moving, c.translation, c.target);
        ASSERT_EQ(hit.hit, c.hit);
        // On a miss the remaining columns are fillers and are not compared.
        if (!hit.hit) continue;
        EXPECT_EQ(hit.startsInside, c.inside);
        EXPECT_NEAR(hit.fraction, c.fraction, 1e-6f);
        EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-6f);
        EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-6f);
        EXPECT_NEAR(hit.point.x, c.point.x, 1e-5f);
        EXPECT_NEAR(hit.point.y, c.point.y, 1e-5f);
    }
}

TEST(BoxSweep, TurnedBoxesMeetOnTheirFaces) {
    // A diamond's upper right face, x + y = 0.707, met by a box falling onto it.
    OrientedBox diamond = OrientedBox::Make({0, 0}, {0.5f, 0.5f}, kEighthTurn);
    OrientedBox point = OrientedBox::Make({0.3f, 5}, {0, 0}, 0);
    SweepHit hit = SweepBox(point, {0, -10}, diamond);
    ASSERT_TRUE(hit.hit);
    // At x = 0.3 the face lies at y = 0.707 - 0.3 = 0.407, so the point falls 4.593 of 10 units
    // and the fraction is about 0.459.
    float meetY = std::sqrt(0.5f) - 0.3f;
    EXPECT_NEAR(hit.fraction, (5 - meetY) / 10, 1e-5f);
    EXPECT_NEAR(hit.normal.x, std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(hit.normal.y, std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(hit.point.x, 0.3f, 1e-4f);
    EXPECT_NEAR(hit.point.y, meetY, 1e-4f);
}

}  // namespace
}  // namespace ember::detail
