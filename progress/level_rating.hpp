#pragma once
#include <array>
#include <string>

#include "save/store_ranges.hpp"

// The arithmetic of a level's result: the chest percentage, its star rating, and how the
// percentage is written. One home, so the dialog, the stored text and the rating agree.

namespace ember::rating {

/// Chests a level holds by design (2 wooden, 4 silver, 5 gold): the percentage's divisor,
/// whatever a scene really holds.
inline constexpr int kLevelChests = 11;
/// Levels summed on the level map, numbered 1 to kLevels in the stored keys.
inline constexpr int kLevels = keys::kLevelCount;
inline constexpr int kMaxStars = keys::kMaxStars;

/// One row of the rating: from this percentage up (to the next row), these stars.
struct Rating {
    float from = 0;
    int stars = 0;
    /// Entries of the six star objects switched on: 0-2 lit, 3-5 unlit.
    std::array<int, 3> shown{};
    /// The stored best is replaced only while it is at most this.
    int replacesBestUpTo = 0;
};

/// (chest1 + chest2 + chest3) / 11 x 100 in floating point; above 100 with more chests.
float ChestPercent(int chest1, int chest2, int chest3);
/// The row for `percent` (unrounded): below 33 none, 33 one, 66 two, 100 and up three.
const Rating& RatingFor(float percent);
/// The nearest whole number, halves to the even one (72.5 -> 72, 73.5 -> 74), whatever the
/// floating-point rounding mode.
float RoundHalfEven(float value);
/// `percent` as its nearest whole number in decimal ("27"), without a sign for zero.
std::string WholePercent(float percent);

}  // namespace ember::rating
