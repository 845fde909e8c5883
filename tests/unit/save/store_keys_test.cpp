/*
 * Checks the exact text of the storage keys built from level, chest and item numbers. Cases
 * include zero and two-digit numbers, which show that nothing is padded: 3 gives "Lv3" and 13
 * gives "Lv13".
 */
#include "save/store_keys.hpp"

#include <gtest/gtest.h>

namespace ember {
namespace {

TEST(StoreKeysTest, BuiltNamesAreThePrefixAndTheNumber) {
    struct Case {
        // Owns its text because the key functions' results are stored here, while expected can be
        // a view of a literal.
        std::string built;
        std::string_view expected;
    };
    const Case cases[] = {
        {keys::LevelStarsKey(3), "Lv3"},
        {keys::LevelStarsKey(0), "Lv0"},
        {keys::LevelStarsKey(13), "Lv13"},
        {keys::BestChestKey(1, 3), "Chest1-3"},
        {keys::BestChestKey(3, 12), "Chest3-12"},
        {keys::RunChestKey(1, 3), "Chest1-Actual3"},
        {keys::RunChestKey(2, 10), "Chest2-Actual10"},
        {keys::RunCoinsKey(3), "coins3"},
        {keys::CoinsTotalKey(3), "coinsTotal-3"},
        {keys::LevelPercentKey(3), "lvl-3%"},
        {keys::LevelPercentKey(11), "lvl-11%"},
        {keys::OwnSkinKey(0), "ownSkin0"},
        {keys::OwnWeaponKey(2), "ownWeapon2"},
        {keys::OwnBonusKey(10), "ownBonus10"},
        {keys::SkinKey(0), "skin0"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.built, c.expected);
}

}  // namespace
}  // namespace ember
