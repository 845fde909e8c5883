/*
 * Checks a seeded random generator in two ways: exact sequences that a seed must reproduce, and
 * the bounds and spread of integer and float ranges. Seeds are fixed throughout, so the
 * statistical checks give the same result on each run. Two generators with equal seeds serve as
 * twins wherever a test needs to know whether a call consumed a draw.
 */
#include "platform/system/random.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <vector>

namespace ember {
namespace {

constexpr int kDraws = 20000;

// Takes the generator by reference, so each call continues the sequence where the last one
// stopped.
std::vector<std::uint32_t> FirstRaw(Random& random, int count) {
    std::vector<std::uint32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(random.NextUInt32());
    return values;
}

// Replays and recorded bug reports depend on these exact numbers; a changed generator must show here.
TEST(RandomTest, FixedSeedGivesTheRecordedSequence) {
    Random seedOne(1);
    EXPECT_EQ(FirstRaw(seedOne, 5),
              (std::vector<std::uint32_t>{0x650941bau, 0x54d30301u, 0x25d2f321u, 0x3fabdca9u, 0x2ab8e0a6u}));
    Random seed12345(12345);
    EXPECT_EQ(FirstRaw(seed12345, 5),
              (std::vector<std::uint32_t>{0x89f4befdu, 0x94e95a78u, 0x7a8293bcu, 0xf0f3ccf8u, 0x4b9122d4u}));

    // Same seed as seedOne, so these follow its raw draws scaled to the range: 0x650941ba is about
    // 0.3947 of 2^32, which gives 39. A remainder by 100 would give 66.
    Random ranges(1);
    std::vector<int> dice;
    for (int i = 0; i < 8; ++i) dice.push_back(ranges.Range(0, 100));
    EXPECT_EQ(dice, (std::vector<int>{39, 33, 14, 24, 16, 97, 87, 63}));
}

TEST(RandomTest, ReseedingRestartsTheSequenceAndSeedsDiffer) {
    Random random(77);
    const std::vector<std::uint32_t> first = FirstRaw(random, 16);
    random.Seed(77);
    EXPECT_EQ(FirstRaw(random, 16), first);

    Random other(78);
    EXPECT_NE(FirstRaw(other, 16), first);

    Random byDefault;
    Random seededOne(Random::kDefaultSeed);
    EXPECT_EQ(FirstRaw(byDefault, 4), FirstRaw(seededOne, 4));
}

TEST(RandomTest, SeedZeroStillProducesVariedNumbers) {
    Random random(0);
    // A generator whose state sticks at zero would repeat one value; eight different ones rule
    // that out.
    const std::vector<std::uint32_t> values = FirstRaw(random, 8);
    EXPECT_EQ(std::set<std::uint32_t>(values.begin(), values.end()).size(), values.size());
}

struct IntRangeCase {
    int a;
    int b;
};

class RandomIntRangeTest : public ::testing::TestWithParam<IntRangeCase> {};

TEST_P(RandomIntRangeTest, StaysInsideHalfOpenRange) {
    const auto [a, b] = GetParam();
    Random random(5);
    for (int i = 0; i < kDraws; ++i) {
        const int value = random.Range(a, b);
        // ASSERT ends the test at the first bad draw instead of reporting up to 20000 of them.
        ASSERT_GE(value, a);
        ASSERT_LT(value, b);
    }
}

// A range of width one has a single legal result. INT_MIN to INT_MAX spans 4294967295, too wide
// for an int, so a signed subtraction would overflow, and the last two rows test the arithmetic at
// either end.
INSTANTIATE_TEST_SUITE_P(Ranges, RandomIntRangeTest,
                         ::testing::Values(IntRangeCase{0, 1}, IntRangeCase{0, 2}, IntRangeCase{-3, 3},
                                           IntRangeCase{10, 17}, IntRangeCase{INT_MIN, INT_MAX},
                                           IntRangeCase{INT_MAX - 1, INT_MAX},
                                           IntRangeCase{INT_MIN, INT_MIN + 3}));

// Off-by-one in either direction shows as a value never drawn or one drawn too often.
TEST(RandomTest, IntRangeReachesEveryValueEvenly) {
    Random random(9);
    std::vector<int> counts(6, 0);
    for (int i = 0; i < 60000; ++i) ++counts[random.Range(0, 6)];
    for (int count : counts) {
        // Each value is expected 10000 times with a standard deviation of about 91, so the band of
        // 500 leaves room for chance but not for bias.
        EXPECT_GT(count, 9500);
        EXPECT_LT(count, 10500);
    }
}

TEST(RandomTest, DegenerateIntRangeReturnsLowerEndAndDrawsNothing) {
    Random random(3);
    // The twin makes no range calls. If one of the three calls above had drawn a number, the next
    // raw values would differ.
    Random untouched(3);
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(4, 2), 4);
    EXPECT_EQ(random.Range(INT_MAX, INT_MIN), INT_MAX);
    EXPECT_EQ(random.NextUInt32(), untouched.NextUInt32());
}

// The bounds are separate from the arguments because these may come reversed: 3 to 1 must stay
// within 1 to 3.
struct FloatRangeCase {
    float a;
    float b;
    float low;
    float high;
};

class RandomFloatRangeTest : public ::testing::TestWithParam<FloatRangeCase> {};

TEST_P(RandomFloatRangeTest, StaysInsideClosedRange) {
    const auto [a, b, low, high] = GetParam();
    Random random(11);
    for (int i = 0; i < kDraws; ++i) {
        const float value = random.Range(a, b);
        ASSERT_GE(value, low);
        ASSERT_LE(value, high);
    }
}

// The width of the 3.0e38 row is 6.0e38, beyond the largest float, so computing it in float gives
// infinity. In the last row the ends are only a step or two apart, where rounding could push a
// result outside.
INSTANTIATE_TEST_SUITE_P(Ranges, RandomFloatRangeTest,
                         ::testing::Values(FloatRangeCase{0.0f, 1.0f, 0.0f, 1.0f},
                                           FloatRangeCase{0.8f, 1.2f, 0.8f, 1.2f},
                                           FloatRangeCase{-1.5f, -0.5f, -1.5f, -0.5f},
                                           FloatRangeCase{3.0f, 1.0f, 1.0f, 3.0f},
                                           FloatRangeCase{-3.0e38f, 3.0e38f, -3.0e38f, 3.0e38f},
                                           FloatRangeCase{1.0e-7f, 1.0000001e-7f, 1.0e-7f, 1.0000001e-7f}));

TEST(RandomTest, FloatRangeSpreadsOverTheWholeInterval) {
    Random random(13);
    // Both start outside 0 to 1, so the first draw replaces them.
    float lowest = 2.0f;
    float highest = -1.0f;
    double sum = 0.0;
    for (int i = 0; i < kDraws; ++i) {
        const float value = random.Value01();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        sum += value;
    }
    // About 20 of the 20000 draws should fall below 0.001, and as many above 0.999.
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
}

TEST(RandomTest, EmptyFloatRangeReturnsItsValue) {
    Random random(17);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
    // The two zeros compare equal, so either sign passes.
    EXPECT_EQ(random.Range(-0.0f, 0.0f), 0.0f);
}

}  // namespace
}  // namespace ember
