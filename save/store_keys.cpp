/*
 * Builds the per-level and per-item key names. Each public function picks a prefix, and Built
 * joins it to the number and an optional suffix. The spellings of the stars, counters and owned
 * flags are matched again by prefix in store_ranges.cpp, so one changed only here would lose its
 * range check.
 */
#include "save/store_keys.hpp"

#include "platform/system/assertion.hpp"

namespace ember::keys {
namespace {

std::string Built(std::string_view prefix, int number, std::string_view suffix = "") {
    EMBER_ASSERT(number >= 0, "key numbers are levels or item indexes, never negative");
    return std::string(prefix) + std::to_string(number) + std::string(suffix);
}

std::string ChestPrefix(int kind, std::string_view after) {
    EMBER_ASSERT(kind >= 1 && kind <= 3, "chest kinds are 1, 2 and 3");
    return "Chest" + std::to_string(kind) + std::string(after);
}

}  // namespace

std::string LevelStarsKey(int level) {
    return Built("Lv", level);
}
std::string BestChestKey(int kind, int level) {
    return Built(ChestPrefix(kind, "-"), level);
}
std::string RunChestKey(int kind, int level) {
    // The kind goes in before the level: RunChestKey(2, 4) gives "Chest2-Actual4", where
    // BestChestKey gives "Chest2-4".
    return Built(ChestPrefix(kind, "-Actual"), level);
}
std::string RunCoinsKey(int level) {
    return Built("coins", level);
}
std::string CoinsTotalKey(int level) {
    return Built("coinsTotal-", level);
}
std::string LevelPercentKey(int level) {
    return Built("lvl-", level, "%");
}
std::string OwnSkinKey(int item) {
    return Built("ownSkin", item);
}
std::string OwnWeaponKey(int item) {
    return Built("ownWeapon", item);
}
std::string OwnBonusKey(int item) {
    return Built("ownBonus", item);
}
std::string SkinKey(int item) {
    return Built("skin", item);
}

}  // namespace ember::keys
