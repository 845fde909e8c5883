#pragma once
#include <limits>
#include <optional>
#include <string_view>

// The ranges of the values the game keeps in the store, checked in one place when the store is
// opened, so no reader has to guard against a tampered or out-of-date file, and the arithmetic of
// the counters, which saturates instead of wrapping round.

namespace ember {
class Log;
class Store;
}  // namespace ember

namespace ember::keys {

/// What exists, for the stored indexes that pick one of them.
inline constexpr int kSkinCount = 6;
inline constexpr int kWeaponCount = 10;
inline constexpr int kBonusCount = 4;
/// Levels on the map, numbered 1 to kLevelCount in the built keys.
inline constexpr int kLevelCount = 13;
inline constexpr int kMaxStars = 3;

/// The most a counter (coins, chests) holds: it stops there instead of wrapping to a negative.
inline constexpr int kCounterCeiling = std::numeric_limits<int>::max();

struct IntRange {
    int min = 0;
    int max = 0;
    /// Where an out-of-range value goes: the nearer end, or for an index the first item.
    bool toDefault = false;
    int fallback = 0;
};
struct FloatRange {
    float min = 0;
    float max = 0;
};

/// The range of an int key, or nothing for a key whose values are not limited.
std::optional<IntRange> IntRangeOf(std::string_view key);
/// The range of a float key, or nothing.
std::optional<FloatRange> FloatRangeOf(std::string_view key);

/// Puts every stored value that is outside its range back inside it (clamped, or the default for
/// an item index) and stores that, with one warning per key naming it. Returns how many changed.
int ClampStoredValues(Store& store, Log& log);

/// counter + amount, held within 0 to kCounterCeiling.
int SaturatingAdd(int counter, int amount);
/// Adds amount to the counter stored under key, saturating.
void AddToCounter(Store& store, std::string_view key, int amount);

}  // namespace ember::keys
