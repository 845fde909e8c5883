// Level 1 as the shipped data builds it: the tuning of the stored loadout reaches the player, the
// enemies and the skin and weapon switches.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/scenarios/level1_support.hpp"

namespace ember::scenario::level1 {
namespace {

// One case: `prefs` is the input, and the numbers after it are what the report must show. The
// cases fill the fields by position, so a new field has to be added at the same place in each of
// them. `name` becomes part of the test name and must be unique, without spaces or punctuation.
struct Loadout {
    const char* name;
    std::vector<std::string> prefs;
    int skin, weapon;
    int healthPlayer, healthEnemy, healthBoss, fireballSpeed;
    double playerSpeed;
    int playerJump;
    double coinReward, damagePlayer, damageEnenemy;
};

class Level1Tuning : public ::testing::TestWithParam<Loadout> {};

TEST_P(Level1Tuning, OneFrameReportsTheTuningAndItsReaders) {
    const Loadout& c = GetParam();
    ScenarioFolder folder;
    // An empty script and a single frame leave no input that could change the values before they
    // are reported.
    LevelRun run = PlayLevel(folder, "", 1, c.prefs);
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    EXPECT_EQ(run.report["scene"]["name"], "1Game");
    EXPECT_THAT(run.Problems(), ::testing::IsEmpty());

    const Json tuning = Fields(FindObject(run.report, kTuning), "varValues");
    ASSERT_FALSE(tuning.is_null());
    EXPECT_EQ(tuning["healthPlayer"], c.healthPlayer);
    EXPECT_EQ(tuning["healthEnemy"], c.healthEnemy);
    EXPECT_EQ(tuning["healthBoss"], c.healthBoss);
    EXPECT_EQ(tuning["fireballSpeed"], c.fireballSpeed);
    // Both sides are narrowed to float, since a value such as 1.6f is not equal to the double 1.6.
    EXPECT_FLOAT_EQ(tuning["playerSpeed"].get<float>(), c.playerSpeed);
    EXPECT_EQ(tuning["playerJump"], c.playerJump);
    EXPECT_FLOAT_EQ(tuning["coinReward"].get<float>(), c.coinReward);
    EXPECT_FLOAT_EQ(tuning["damagePlayer"].get<float>(), c.damagePlayer);
    EXPECT_FLOAT_EQ(tuning["damageEnenemy"].get<float>(), c.damageEnenemy);

    // Only the equipped skin's player takes part, and it took its numbers from the tuning.
    const Json* player = ActivePlayer(run.report);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ((*player)["path"], "Level/Actors/Players/Player_" + std::to_string(c.skin) + "/Player");
    EXPECT_EQ(Fields(player, "Health")["startingHealth"], c.healthPlayer);
    EXPECT_FLOAT_EQ(Fields(player, "PlayerMovement")["speed"].get<float>(), c.playerSpeed);
    EXPECT_EQ(Fields(player, "PlayerMovement")["jumpPower"], c.playerJump);
    const std::string holders = "Level/Actors/Players/Player_" + std::to_string(c.skin) + "/Fireballs/Weapon_";
    // Exactly one of the ten holders may be active: for weapon 3, Weapon_3 must report true and
    // the other nine false. This reads the holder's own "active" flag, not "activeInScene".
    for (int w = 0; w < 10; ++w) {
        const Json* holder = FindObject(run.report, holders + std::to_string(w));
        ASSERT_NE(holder, nullptr) << w;
        EXPECT_EQ((*holder)["active"], w == c.weapon) << w;
    }
    EXPECT_EQ(Fields(player, "PlayerAttack")["test"], holders + std::to_string(c.weapon));
    // The health bar watches the same player.
    EXPECT_EQ(Fields(FindObject(run.report, "Canvas/HealthBar"), "Healthbar")["playerHealth"], (*player)["path"]);
    // The slug of the first room took the enemies' health.
    EXPECT_EQ(Fields(FindObject(run.report, "Level/Enemies/Slug_1/Body"), "Health")["startingHealth"],
              c.healthEnemy);
}

// The enemy numbers follow the difficulty: 1 expects enemy health 3, boss health 20 and
// damageEnenemy 1, 2 expects 4, 25 and 2, and 3 expects 6, 30 and 3. The case without preferences
// expects the same three numbers as difficulty 3, and skin and weapon 0. The two bonus cases each
// move different fields: bonus 3 raises coinReward from 0 to 2, while bonus 2 lifts playerSpeed
// from 10 to 15, playerJump from 18 to 21 and fireballSpeed from 15 to 21.
INSTANTIATE_TEST_SUITE_P(
    Loadouts, Level1Tuning,
    ::testing::Values(
        Loadout{"NormalStarter", {"dificulty=int:2"}, 0, 0, 3, 4, 25, 15, 10, 18, 0, 1.5, 2},
        Loadout{"NoDifficultyPlaysExtreme", {}, 0, 0, 3, 6, 30, 15, 10, 18, 0, 1.5, 3},
        Loadout{"EasyMossWithGoldBonus",
                {"dificulty=int:1", "equipedSkin=int:2", "equipedWeapon=int:3", "equipedBonus=int:3"},
                2, 3, 4, 3, 20, 15, 10, 18, 2.0, 1, 1},
        Loadout{"ExtremeDuskWithFastBonus",
                {"dificulty=int:3", "equipedSkin=int:4", "equipedWeapon=int:6", "equipedBonus=int:2"},
                4, 6, 5, 6, 30, 21, 15, 21, 0, 1.6f, 3}),
    [](const ::testing::TestParamInfo<Loadout>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ember::scenario::level1
