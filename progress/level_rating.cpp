#include "progress/level_rating.hpp"

#include <cmath>
#include <cstdio>
#include <limits>

namespace ember::rating {
namespace {

// Highest first: the first row whose start the percentage reaches.
constexpr Rating kRatings[] = {
    {100, 3, {0, 1, 2}, 2},
    {66, 2, {0, 1, 5}, 2},
    {33, 1, {0, 4, 5}, 1},
    {-std::numeric_limits<float>::infinity(), 0, {3, 4, 5}, 0},
};

}  // namespace

float ChestPercent(int chest1, int chest2, int chest3) {
    // Summed as floats: counts read from the store may be large, and an int sum could overflow.
    const float chests = static_cast<float>(chest1) + static_cast<float>(chest2) + static_cast<float>(chest3);
    return chests / static_cast<float>(kLevelChests) * 100.0f;
}

const Rating& RatingFor(float percent) {
    for (const Rating& rating : kRatings) {
        if (percent >= rating.from) return rating;
    }
    return kRatings[std::size(kRatings) - 1];
}

float RoundHalfEven(float value) {
    const float below = std::floor(value);
    const float fraction = value - below;
    if (fraction > 0.5f) return below + 1;
    if (fraction < 0.5f) return below;
    return std::fmod(below, 2.0f) == 0 ? below : below + 1;
}

std::string WholePercent(float percent) {
    // Adding 0 turns -0 into 0, so a tiny negative never prints as "-0".
    const double whole = static_cast<double>(RoundHalfEven(percent)) + 0.0;
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", whole);
    return text;
}

}  // namespace ember::rating
