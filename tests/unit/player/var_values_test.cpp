/*
 * Checks how the stored difficulty, skin, weapon and bonus become the numbers a level plays with,
 * and which player object the stored skin leaves switched on. Each tuning case writes its keys
 * first and only then adds varValues, which fills its fields while being added. The skin tests
 * stage their objects, fill the switcher's list and make everything live in one call, so the
 * switcher starts with its list complete.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "player/change_player.hpp"
#include "player/var_values.hpp"
#include "save/store_keys.hpp"
#include "tests/support/game_world.hpp"

namespace ember {
namespace {

// Single-precision sums, left to right, as the tuning adds them.
float Sum(std::initializer_list<float> terms) {
    // Float addition rounds at every step, so the order of the terms can change the last bit.
    // Repeating the same order here lets the table be compared with EXPECT_EQ instead of a
    // tolerance.
    float total = 0;
    for (float term : terms) total += term;
    return total;
}

struct Tuning {
    // The rows of kCases fill these by position, so a field that is moved or inserted shifts the
    // meaning of every row.
    int healthPlayer, healthEnemy, healthBoss, fireballSpeed;
    float playerSpeed;
    int playerJump;
    float coinReward, damagePlayer, damageEnenemy;
};

struct TuningCase {
    const char* name;
    std::optional<int> dificulty;  // nullopt: the key is absent
    int skin, weapon, bonus;
    Tuning expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure;
// without it the struct would be shown as raw bytes.
void PrintTo(const TuningCase& c, std::ostream* os) {
    *os << c.name;
}

// Each row gives difficulty, skin, weapon and bonus, then the Tuning in field order. Bonus 0 is a
// bonus too: NormalPlain has fireball speed 15 and player damage 1.5, while the same loadout with
// bonus -1 has 10 and 1, so bonus 0 adds 5 and 0.5. That 0.5 is the last term in the damage sums
// of the rows with bonus 0.
const TuningCase kCases[] = {
    {"NormalPlain", 2, 0, 0, 0, {3, 4, 25, 15, 10, 18, 0, 1.5f, 2}},
    {"AbsentDificultyIsExtreme", std::nullopt, 0, 0, 0, {3, 6, 30, 15, 10, 18, 0, 1.5f, 3}},
    {"EasyPlain", 1, 0, 0, 0, {3, 3, 20, 15, 10, 18, 0, 1.5f, 1}},
    {"ExtremePlain", 3, 0, 0, 0, {3, 6, 30, 15, 10, 18, 0, 1.5f, 3}},
    {"UnknownDificultyIsExtreme", 7, 0, 0, 0, {3, 6, 30, 15, 10, 18, 0, 1.5f, 3}},
    {"CoinRewardOfSkin2Weapon3Bonus3", 1, 2, 3, 3, {4, 3, 20, 15, 10, 18, Sum({0, 0.5f, 0.5f, 1.0f}), 1, 1}},
    {"Bonus2RunsAndJumps", 1, 0, 0, 2, {3, 3, 20, 15, 15, 21, 0, 1, 1}},
    {"Skin4Weapon6SumsInOrder", 2, 4, 6, 0, {5, 4, 25, 21, 10, 18, 0, Sum({1, 0.2f, 0.4f, 0.5f}), 2}},
    {"Skin1Weapon2", 1, 1, 2, 0, {3, 3, 20, 20, 10, 18, 0.3f, Sum({1, 0.2f, 0.5f, 0.5f}), 1}},
    {"Skin3Weapon8Bonus1", 2, 3, 8, 1, {5, 4, 25, 15, 10, 23, 1.0f, Sum({1, 0.5f, 1.0f}), 2}},
    {"Skin5Weapon7", 3, 5, 7, 0, {6, 6, 30, 20, 10, 21, 1.0f, Sum({1, 0.3f, 0.4f, 0.5f}), 3}},
    {"Skin2Weapon9Bonus3", 2, 2, 9, 3, {6, 4, 25, 15, 10, 18, Sum({0, 0.5f, 1.5f, 1.0f}), Sum({1, 0.8f}), 2}},
    {"Weapon5", 2, 0, 5, 0, {4, 4, 25, 15, 10, 18, 0, Sum({1, 0.2f, 0.5f}), 2}},
    {"Weapon1", 1, 0, 1, 0, {3, 3, 20, 18, 10, 18, 0, Sum({1, 0.2f, 0.5f}), 1}},
    {"Weapon4Bonus3", 1, 0, 4, 3, {3, 3, 20, 13, 10, 18, Sum({0, 0.5f, 1.0f}), Sum({1, 0.2f}), 1}},
    // An unknown weapon wipes the skin's increases and the difficulty's enemy numbers, boss
    // health aside; the bonus still comes after.
    {"Weapon12WipesSkinAndDificulty", 3, 1, 12, 0, {3, 3, 30, 15, 10, 18, 1, 1.5f, 1}},
    {"NegativeWeaponWipesToo", 2, 5, -3, 3, {3, 3, 25, 10, 10, 18, 2, 1, 1}},
    // An unknown skin resets before the weapon and bonus add theirs.
    {"Skin7ThenWeapon9Bonus1", 2, 7, 9, 1, {7, 3, 25, 15, 10, 18, Sum({1, 1.5f}), Sum({1, 0.8f}), 1}},
    {"NegativeSkin", 1, -1, 0, 2, {3, 3, 20, 15, 15, 21, 1, 1, 1}},
    {"UnknownBonusAddsNothing", 3, 3, 8, 7, {3, 6, 30, 15, 10, 23, 1.0f, Sum({1, 0.5f, 1.0f}), 3}},
    {"NegativeBonusAddsNothing", 2, 0, 0, -1, {3, 4, 25, 10, 10, 18, 0, 1, 2}},
};

class TuningWorld : public test::GameWorld {
protected:
    TuningWorld() { StillLevel(); }
};

// Only the table needs a parameter; the plain tests below share TuningWorld without one.
class TuningTable : public TuningWorld, public ::testing::WithParamInterface<TuningCase> {};

TEST_P(TuningTable, StoredLoadoutGivesEveryField) {
    const TuningCase& c = GetParam();
    // The key is left unwritten for nullopt, since storing any number would test an unknown
    // difficulty rather than an absent one.
    if (c.dificulty) store->SetInt(keys::kDificulty, *c.dificulty);
    store->SetInt(keys::kEquipedSkin, c.skin);
    store->SetInt(keys::kEquipedWeapon, c.weapon);
    store->SetInt(keys::kEquipedBonus, c.bonus);

    const varValues& v = world.CreateObject("Tuning").AddComponent<varValues>();

    const Tuning& e = c.expected;
    EXPECT_EQ(v.healthPlayer, e.healthPlayer);
    EXPECT_EQ(v.healthEnemy, e.healthEnemy);
    EXPECT_EQ(v.healthBoss, e.healthBoss);
    EXPECT_EQ(v.fireballSpeed, e.fireballSpeed);
    EXPECT_EQ(v.playerSpeed, e.playerSpeed);
    EXPECT_EQ(v.playerJump, e.playerJump);
    EXPECT_EQ(v.coinReward, e.coinReward);
    EXPECT_EQ(v.damagePlayer, e.damagePlayer);
    EXPECT_EQ(v.damageEnenemy, e.damageEnenemy);
}

// The case names become part of the test names, so each must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Loadouts, TuningTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

using TuningDefaults = TuningWorld;

// Absent skin, weapon and bonus keys count as 0, so the result agrees with the
// AbsentDificultyIsExtreme row.
TEST_F(TuningDefaults, AnEmptyStoreGivesTheExtremeTuningWithTheFreeBonus) {
    const varValues& v = world.CreateObject("Tuning").AddComponent<varValues>();
    EXPECT_EQ(v.healthEnemy, 6);
    EXPECT_EQ(v.healthBoss, 30);
    EXPECT_EQ(v.damageEnenemy, 3);
    EXPECT_EQ(v.fireballSpeed, 15);
    EXPECT_EQ(v.damagePlayer, 1.5f);
}

class ChangePlayerTest : public TuningWorld {
protected:
    // Three skins' player objects and the switcher, all going live together.
    std::vector<SceneObject*> MakeSkins(int equipped) {
        store->SetInt(keys::kEquipedSkin, equipped);
        SceneObject& root = Staged("Skins", {0, 0});
        auto& switcher = root.AddComponent<changePlayer>();
        std::vector<SceneObject*> skins;
        for (int i = 0; i < 3; ++i) {
            skins.push_back(&Staged("Player" + std::to_string(i), {0, 0}));
            // The position in this list is the skin number that the stored key is matched against.
            switcher.player.push_back(Ref<SceneObject>(skins.back()));
        }
        std::vector<SceneObject*> roots{&root};
        roots.insert(roots.end(), skins.begin(), skins.end());
        world.MakeLive(roots);
        return skins;
    }
};

TEST_F(ChangePlayerTest, OnlyTheEquippedSkinsPlayerStaysOn) {
    std::vector<SceneObject*> skins = MakeSkins(1);
    EXPECT_FALSE(skins[0]->ActiveSelf());
    EXPECT_TRUE(skins[1]->ActiveSelf());
    EXPECT_FALSE(skins[2]->ActiveSelf());
}

TEST_F(ChangePlayerTest, AnUnknownSkinLeavesEveryPlayerOff) {
    // The list holds skins 0 to 2, so 9 matches no entry and there is no fallback to the first
    // player.
    std::vector<SceneObject*> skins = MakeSkins(9);
    for (SceneObject* skin : skins) EXPECT_FALSE(skin->ActiveSelf());
}

}  // namespace
}  // namespace ember
