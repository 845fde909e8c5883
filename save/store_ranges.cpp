/*
 * Maps a key's name to the range its value may take, and uses that to repair the whole store in
 * one pass. ClampStoredValues walks the entries, looks each one up by the type it holds, and
 * writes back only the values that fall outside. The counters share their bounds with
 * SaturatingAdd, so what the game adds up later stays within the range checked here.
 */
#include "save/store_ranges.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/store/store.hpp"
#include "platform/system/log.hpp"
#include "save/store_keys.hpp"

namespace ember::keys {
namespace {

constexpr IntRange kCounter{0, kCounterCeiling};
constexpr IntRange kFlag{0, 1};
constexpr IntRange kStars{0, kMaxStars};

// The last valid index is count - 1, so 6 skins give 0 to 5. A bad index falls back to item 0,
// because the nearest item would be an arbitrary choice.
constexpr IntRange Index(int count) {
    return {0, count - 1, true, 0};
}

// Empty text is refused explicitly, since all_of is true for an empty range and a bare prefix
// would then pass as a numbered key.
bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// True when key is prefix followed by a number, e.g. "Lv3" or the map's "Lv07".
bool Numbered(std::string_view key, std::string_view prefix) {
    return key.starts_with(prefix) && AllDigits(key.substr(prefix.size()));
}

bool IsChestKey(std::string_view key) {
    // The length test comes first so that key[5] exists. The shortest key it lets through, such as
    // "Chest1-", still fails below for want of a number.
    if (key.size() < 7 || !key.starts_with("Chest") || key[5] < '1' || key[5] > '3') return false;
    const std::string_view rest = key.substr(6);
    return Numbered(rest, "-Actual") || Numbered(rest, "-");
}

}  // namespace

std::optional<IntRange> IntRangeOf(std::string_view key) {
    // The difficulty's 0 is what a player who never chose one reads; see ember::dificulty.
    if (key == kDificulty) return IntRange{0, dificulty::kExtreme};
    if (key == kActualLvl) return IntRange{0, kLevelCount};
    if (key == kCoins) return kCounter;
    if (key == kGhostRun) return kFlag;
    if (key == kEquipedSkin || key == kSelectedSkin) return Index(kSkinCount);
    if (key == kEquipedWeapon || key == kSelectedWeapon) return Index(kWeaponCount);
    if (key == kEquipedBonus || key == kSelectedBonus) return Index(kBonusCount);
    if (Numbered(key, "Lv")) return kStars;
    // The prefixes overlap without clashing: "coinsTotal-3" also starts with "coins", but
    // "Total-3" is not all digits.
    if (Numbered(key, "coinsTotal-") || Numbered(key, "coins") || IsChestKey(key)) return kCounter;
    if (key == kFullScreen || key == kAssistRespawns || key == kAssistCalm) return kFlag;
    if (Numbered(key, "ownSkin") || Numbered(key, "ownWeapon") || Numbered(key, "ownBonus")) return kFlag;
    return std::nullopt;
}

std::optional<FloatRange> FloatRangeOf(std::string_view key) {
    if (key == kSound || key == kMusic || key == kBrillo) return FloatRange{0.f, 1.f};
    if (key == kFov) return FloatRange{10.f, 20.f};
    if (key == kAssistSpeed) return FloatRange{0.5f, 1.f};
    return std::nullopt;
}

int ClampStoredValues(Store& store, Log& log) {
    int changed = 0;
    for (const StoreEntry& entry : store.Entries()) {
        // The stored type picks the table. A string, or an int under a key that only has a float
        // range, is left as it is.
        if (const int* value = std::get_if<int>(&entry.value)) {
            const std::optional<IntRange> range = IntRangeOf(entry.key);
            if (!range || (*value >= range->min && *value <= range->max)) continue;
            // With 6 skins, a stored skin index of 9 becomes 0, not 5, while a star rating of 7 is
            // clamped to 3.
            const int fixed = range->toDefault ? range->fallback : std::clamp(*value, range->min, range->max);
            log.Warning("store: key \"" + entry.key + "\" holds " + std::to_string(*value) + ", outside " +
                        std::to_string(range->min) + " to " + std::to_string(range->max) + "; using " +
                        std::to_string(fixed));
            store.SetInt(entry.key, fixed);
            ++changed;
        } else if (const float* real = std::get_if<float>(&entry.value)) {
            const std::optional<FloatRange> range = FloatRangeOf(entry.key);
            if (!range || (*real >= range->min && *real <= range->max)) continue;
            const float fixed = std::clamp(*real, range->min, range->max);
            log.Warning("store: key \"" + entry.key + "\" holds " + std::to_string(*real) + ", outside " +
                        std::to_string(range->min) + " to " + std::to_string(range->max) + "; using " +
                        std::to_string(fixed));
            store.SetFloat(entry.key, fixed);
            ++changed;
        }
    }
    return changed;
}

int SaturatingAdd(int counter, int amount) {
    // The sum is made in 64 bits because the int addition could overflow before the clamp saw it.
    // A full counter plus 5 stays at the ceiling, and 3 plus -10 gives 0.
    const std::int64_t sum = static_cast<std::int64_t>(counter) + amount;
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, kCounterCeiling));
}

void AddToCounter(Store& store, std::string_view key, int amount) {
    store.SetInt(key, SaturatingAdd(store.GetInt(key, 0), amount));
}

}  // namespace ember::keys
