// Fireballs in level 1 (the damage of the loadout, flying through a heart) and the pause screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/scenarios/level1_support.hpp"

namespace ember::scenario::level1 {
namespace {

constexpr const char* kSlug1 = "Level/Enemies/Slug_1/Body";

// A loadout given as stored preferences and the damage it should lead to; the name becomes the
// last part of the test's name.
struct DamageCase {
    const char* name;
    std::vector<std::string> prefs;
    double damage;  // the tuning's damagePlayer
};

class Level1Fireball : public ::testing::TestWithParam<DamageCase> {};

TEST_P(Level1Fireball, OneFireballTakesTheTuningsDamageFromTheFirstSlug) {
    const DamageCase& c = GetParam();
    // Up onto the small steps and down again, stopped facing the slug of the first room.
    std::vector<std::string> start = Section("start");
    // Takes only the first four lines of the recorded section and adds one attack at frame 110, so
    // a single fireball accounts for all the damage measured.
    const std::string script = Lines({start[0], start[1], start[2], start[3]}) + "110 press attack\n";
    ScenarioFolder folder;
    LevelRun run = PlayLevel(folder, script, 200, c.prefs);
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    const Json tuning = Fields(FindObject(run.report, kTuning), "varValues");
    // Checked apart from the slug's health: a failure here points to how the loadout sets the
    // tuning, a failure below to how the hit is applied.
    EXPECT_FLOAT_EQ(tuning["damagePlayer"].get<float>(), c.damage);
    const Json health = Fields(FindObject(run.report, kSlug1), "Health");
    // The slug starts with 4, so the starter loadout's 1.5 leaves 2.5 and the strongest case's 2.5
    // leaves 1.5. None of the cases kills it.
    EXPECT_FLOAT_EQ(health["currentHealth"].get<float>(), 4 - c.damage);
    EXPECT_EQ(health["dead"], false);
    // The throw must sound in the very frame of the press, and the hit exactly once.
    EXPECT_THAT(run.SoundFrames("fireball"), ::testing::ElementsAre(110));
    EXPECT_THAT(run.SoundFrames("hit"), ::testing::SizeIs(1));
}

// The difficulty is 2 throughout, so the differences between 1.5, 2.0 and 2.5 come from the skin
// or weapon alone.
INSTANTIATE_TEST_SUITE_P(Loadouts, Level1Fireball,
                         ::testing::Values(DamageCase{"Starter", {"dificulty=int:2"}, 1.5},
                                           DamageCase{"FrostSkin", {"dificulty=int:2", "equipedSkin=int:3"}, 2.0},
                                           DamageCase{"Weapon8", {"dificulty=int:2", "equipedWeapon=int:8"}, 2.5}),
                         [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST(Level1Fireball, FliesThroughAHeartAndBurstsOnTheSlugBehindIt) {
    // Stop short of the arena's heart (x 95), the slug patrolling beyond it, and throw once.
    const std::string toTheArena = FullRunUntil("arena");
    ScenarioFolder folder;
    // A first run without a throw, used only to learn when the player comes near the heart. The
    // second run repeats the same movement, which relies on equal input giving equal frames.
    LevelRun walk = PlayLevel(folder, toTheArena, 760);
    const PlayerFrame* there = walk.First([](const PlayerFrame& p) { return p.x >= 92.5; });
    ASSERT_NE(there, nullptr);
    const int stop = there->frame + 1;
    // Leaves 20 frames to come to rest. If x reaches 92.5 at frame 700, the stop is at 701, the
    // throw at 721 and the run ends after 801 frames.
    const int fire = stop + 20;
    const std::string fireball = "Level/Actors/Players/Player_0/Fireballs/Weapon_0/Fireball_0";
    LevelRun run = PlayLevel(
        folder, toTheArena + std::to_string(stop) + " axis move 0 0\n" + std::to_string(fire) + " press attack\n",
        fire + 80, {"dificulty=int:2"}, {fireball, "Level/Pickups/Heart_1"});
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    double farthest = 0;
    for (const Json& line : run.trace) {
        // Positions count only while the ball is active, so where an unused ball is parked cannot
        // pass for flight.
        if (const Json* ball = FindObject(line, fireball); ball && (*ball)["activeInScene"] == true)
            farthest = std::max(farthest, (*ball)["position"][0].get<double>());
    }
    EXPECT_GT(farthest, 95.5) << "the fireball went on past the heart";
    const Json* heart = FindObject(run.report, "Level/Pickups/Heart_1");
    ASSERT_NE(heart, nullptr);
    EXPECT_EQ((*heart)["activeInScene"], true);
    // 2.5 is the starter's 1.5 taken from 4, which shows that the ball still did its full damage
    // after passing the heart.
    EXPECT_FLOAT_EQ(Fields(FindObject(run.report, "Level/Enemies/Slug_2a/Body"), "Health")["currentHealth"].get<float>(),
                    2.5f);
}

// One way into the pause and whether the game is resumed before the end.
struct PauseCase {
    const char* name;
    bool resume;
    bool byPauseKey = false;  // the pause action (Escape, start) instead of the on-screen button
};

class Level1Pause : public ::testing::TestWithParam<PauseCase> {};

TEST_P(Level1Pause, APausedGameHoldsThePlayerAndIgnoresAttacks) {
    const PauseCase& c = GetParam();
    // The direction is held from frame 0 and both attacks fall inside the pause. Resuming comes at
    // frame 40, after them, so a queued attack would show up as a late fireball.
    std::string script = std::string("0 axis move 1 0\n") +
                         (c.byPauseKey ? "10 press pause\n" : "10 click Canvas/PauseButton\n") +
                         "20 press attack\n30 press attack\n";
    if (c.resume) script += "40 click Canvas/PauseMenu/Panel/Resume\n";
    ScenarioFolder folder;
    LevelRun run = PlayLevel(folder, script, 70);
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    EXPECT_THAT(run.Problems(), ::testing::IsEmpty());
    // Frame 11 follows the pause input at 10, 39 is the last before the resume click and 69 is the
    // last of the 70 frames.
    const PlayerFrame* paused = run.At(11);
    const PlayerFrame* stillPaused = run.At(39);
    const PlayerFrame* end = run.At(69);
    ASSERT_TRUE(paused && stillPaused && end);
    EXPECT_EQ(stillPaused->x, paused->x) << "no movement while paused";
    EXPECT_EQ(stillPaused->y, paused->y);
    EXPECT_THAT(run.SoundFrames("fireball"), ::testing::IsEmpty()) << "attack presses are dropped, not queued";
    const Json* player = ActivePlayer(run.report);
    ASSERT_NE(player, nullptr);
    // Looks at the balls themselves as well as the sound, so a throw that made no noise would be
    // noticed too.
    for (int i = 0; i < 4; ++i) {
        const Json* ball = FindObject(run.report, "Level/Actors/Players/Player_0/Fireballs/Weapon_0/Fireball_" +
                                                      std::to_string(i));
        ASSERT_NE(ball, nullptr);
        EXPECT_EQ((*ball)["activeInScene"], false) << i;
    }
    const Json* menu = FindObject(run.report, "Canvas/PauseMenu");
    const Json* button = FindObject(run.report, "Canvas/PauseButton");
    ASSERT_TRUE(menu && button);
    EXPECT_EQ((*menu)["active"], !c.resume);
    EXPECT_EQ((*button)["active"], c.resume);
    // The menu, the button and the time scale must agree: resumed means button shown and scale 1,
    // paused means menu shown and scale 0.
    EXPECT_EQ(run.report["timeScale"], c.resume ? 1.0 : 0.0);
    if (c.resume)
        EXPECT_GT(end->x, paused->x + 3) << "resumed, the held direction runs on";
    else
        EXPECT_EQ(end->x, paused->x);
}

INSTANTIATE_TEST_SUITE_P(Screens, Level1Pause,
                         ::testing::Values(PauseCase{"StaysPaused", false}, PauseCase{"Resumed", true},
                                           PauseCase{"PausedByThePauseKey", false, true}),
                         [](const ::testing::TestParamInfo<PauseCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ember::scenario::level1
