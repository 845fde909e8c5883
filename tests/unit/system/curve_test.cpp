/*
 * Checks a curve of cubic Hermite segments between keys sorted by time. Evaluate finds the segment
 * around t and blends its end values with the left key's outgoing slope and the right key's
 * incoming slope, both scaled by the interval. Outside the keys the nearest end value holds. The
 * small builders below supply shapes whose results can be worked out by hand.
 */
#include "platform/system/curve.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace ember {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The text-warp arc: rises from 0 to 1 at the middle and falls back.
Curve Arc() {
    // Key fields are time, value, incoming slope, outgoing slope.
    return Curve({{0.0f, 0.0f, 0.0f, 1.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 1.0f, 0.0f}});
}

// Uneven key interval (2) so that a slope not scaled by the interval gives a different value.
Curve WideSegment() {
    // At t = 2 the unscaled slopes would give 1 + 0.5 + 0.25 = 1.75 instead of 2.5.
    return Curve({{1.0f, 2.0f, 0.0f, 4.0f}, {3.0f, 0.0f, -2.0f, 0.0f}});
}

// The slopes equal the rise between keys, so the cubic becomes straight lines. The middle key has
// different slopes on its two sides: using its incoming 10 for the falling part would give 7.5 at
// t = 1.5 instead of 5.
Curve Tent() {
    return Curve({{0.0f, 0.0f, 10.0f, 10.0f}, {1.0f, 10.0f, 10.0f, -10.0f}, {2.0f, 0.0f, -10.0f, -10.0f}});
}

// Two keys at t = 1: the value jumps there instead of dividing by a zero interval.
Curve Jump() {
    return Curve({{0.0f, 0.0f, 0.0f, 0.0f},
                  {1.0f, 1.0f, 0.0f, 0.0f},
                  {1.0f, 3.0f, 0.0f, 0.0f},
                  {2.0f, 3.0f, 0.0f, 0.0f}});
}

struct EvaluateCase {
    std::string label;
    Curve curve;
    float t;
    float expected;
};

TEST(CurveTest, EvaluatesTableOfCases) {
    // An infinite slope on either side of a segment turns it into a step: it holds the left value
    // up to the next key, so 0.999 still reads 1 and 1.0 reads 5. Put through the cubic, such a
    // slope would give infinity or NaN. A NaN time must read the first value and not spread into
    // the result.
    const std::vector<EvaluateCase> cases = {
        {"empty curve", Curve(), 0.3f, 0.0f},
        {"single key before", Curve({{2.0f, 7.0f, 3.0f, 3.0f}}), -10.0f, 7.0f},
        {"single key at", Curve({{2.0f, 7.0f, 3.0f, 3.0f}}), 2.0f, 7.0f},
        {"single key after", Curve({{2.0f, 7.0f, 3.0f, 3.0f}}), 100.0f, 7.0f},
        {"linear before first key", Curve::Linear(0.0f, 0.0f, 1.0f, 10.0f), -1.0f, 0.0f},
        {"linear after last key", Curve::Linear(0.0f, 0.0f, 1.0f, 10.0f), 2.0f, 10.0f},
        {"linear at first key", Curve::Linear(0.0f, 0.0f, 1.0f, 10.0f), 0.0f, 0.0f},
        {"linear at last key", Curve::Linear(0.0f, 0.0f, 1.0f, 10.0f), 1.0f, 10.0f},
        {"linear midpoint", Curve::Linear(0.0f, 0.0f, 1.0f, 10.0f), 0.5f, 5.0f},
        {"linear quarter", Curve::Linear(0.0f, 0.0f, 1.0f, 10.0f), 0.25f, 2.5f},
        {"linear off zero", Curve::Linear(2.0f, -1.0f, 6.0f, 3.0f), 3.0f, 0.0f},
        {"ease midpoint", Curve::EaseInOut(0.0f, 0.0f, 2.0f, 4.0f), 1.0f, 2.0f},
        // s = 1/4: h01 = -2/64 + 3/16 = 0.15625, times 4.
        {"ease quarter", Curve::EaseInOut(0.0f, 0.0f, 2.0f, 4.0f), 0.5f, 0.625f},
        {"constant inside", Curve::Constant(0.0f, 1.0f, 4.5f), 0.7f, 4.5f},
        // s = 1/2, interval 0.5: h10 * 1 * 0.5 + h01 * 1 = 0.125 * 0.5 + 0.5.
        {"arc rising middle", Arc(), 0.25f, 0.5625f},
        {"arc peak", Arc(), 0.5f, 1.0f},
        // h00 * 1 + h11 * 1 * 0.5 = 0.5 - 0.125 * 0.5.
        {"arc falling middle", Arc(), 0.75f, 0.4375f},
        {"arc holds end", Arc(), 1.5f, 0.0f},
        {"arc holds start", Arc(), -0.5f, 0.0f},
        // h00 * 2 + h10 * 4 * 2 + h11 * (-2) * 2 = 1 + 1 + 0.5.
        {"slopes scaled by interval", WideSegment(), 2.0f, 2.5f},
        {"second of three segments", Tent(), 1.5f, 5.0f},
        {"first of three segments", Tent(), 0.5f, 5.0f},
        {"step by out slope", Curve({{0.0f, 1.0f, 0.0f, kInfinity}, {1.0f, 5.0f, 0.0f, 0.0f}}), 0.5f, 1.0f},
        {"step just before key", Curve({{0.0f, 1.0f, 0.0f, kInfinity}, {1.0f, 5.0f, 0.0f, 0.0f}}), 0.999f,
         1.0f},
        {"step reaches key", Curve({{0.0f, 1.0f, 0.0f, kInfinity}, {1.0f, 5.0f, 0.0f, 0.0f}}), 1.0f, 5.0f},
        {"step by in slope", Curve({{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 5.0f, -kInfinity, 0.0f}}), 0.5f, 1.0f},
        {"jump before", Jump(), 0.5f, 0.5f},
        {"jump at shared time", Jump(), 1.0f, 3.0f},
        {"nan time reads first value", Curve::Linear(0.0f, 2.0f, 1.0f, 8.0f), std::nanf(""), 2.0f},
    };
    for (const EvaluateCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f);
    }
}

TEST(CurveTest, KeysAreKeptSortedByTime) {
    // The constructor sorts its keys, which the search for a segment relies on.
    Curve unsorted({{1.0f, 10.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 3.0f, 0.0f, 0.0f}});
    ASSERT_EQ(unsorted.Keys().size(), 3u);
    EXPECT_EQ(unsorted.Keys()[0].time, 0.0f);
    EXPECT_EQ(unsorted.Keys()[1].time, 0.5f);
    EXPECT_EQ(unsorted.Keys()[2].time, 1.0f);
    EXPECT_NEAR(unsorted.Evaluate(0.5f), 3.0f, 1e-6f);

    // AddKey returns the index where the key landed: time 0 goes in front of time 2, and time 1
    // goes between them.
    Curve added;
    EXPECT_EQ(added.AddKey({2.0f, 20.0f, 0.0f, 0.0f}), 0u);
    EXPECT_EQ(added.AddKey({0.0f, 0.0f, 0.0f, 0.0f}), 0u);
    EXPECT_EQ(added.AddKey({1.0f, 10.0f, 0.0f, 0.0f}), 1u);
    // A key at an existing time goes after it, so the later one wins from that time on.
    EXPECT_EQ(added.AddKey({1.0f, 15.0f, 0.0f, 0.0f}), 2u);
    EXPECT_NEAR(added.Evaluate(1.0f), 15.0f, 1e-6f);
    // The segment before the shared time ends at the first of the two keys, so halfway is 5;
    // ending at the later one would give 7.5.
    EXPECT_NEAR(added.Evaluate(0.5f), 5.0f, 1e-5f);
    EXPECT_NEAR(added.Evaluate(3.0f), 20.0f, 1e-6f);
}

TEST(CurveTest, LinearHelperWithZeroIntervalIsFlat) {
    // The slope would be (9 - 4) / 0. Both keys stay at time 1, so earlier times read 4 and later
    // times read 9, while at time 1 itself only a finite result is required.
    const Curve curve = Curve::Linear(1.0f, 4.0f, 1.0f, 9.0f);
    for (const CurveKey& key : curve.Keys()) {
        EXPECT_EQ(key.inSlope, 0.0f);
        EXPECT_EQ(key.outSlope, 0.0f);
    }
    EXPECT_TRUE(std::isfinite(curve.Evaluate(1.0f)));
    EXPECT_EQ(curve.Evaluate(0.0f), 4.0f);
    EXPECT_EQ(curve.Evaluate(2.0f), 9.0f);
}

}  // namespace
}  // namespace ember
