// Level 7, the first boss: its map holds what the result counts and keeps the boss and its rewards
// waiting; the boss's three attacks come on their own timers and under their own conditions, hurt
// by their own numbers, and its health is the difficulty's; the recorded play-through beats it and
// finishes the level at every difficulty.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/scenarios/recorded_run.hpp"

namespace ember::scenario::level7 {
namespace {

using level1::Fields;
using level1::FindObject;
using level1::Json;
using level1::LevelRun;
using level1::PlayerFrame;
using level1::PlayLevel;

constexpr const char* kScene = "7Game";
/// The recorded play-through at `dificulty`: the boss's health differs, and so does the fight.
std::string RunFile(int dificulty) { return "level7_full_run_" + std::to_string(dificulty) + ".txt"; }
constexpr const char* kBody = "Level/Boss/Boss1/Body";
constexpr const char* kBall = "Level/Boss/Boss1/Ball";
constexpr const char* kLedge = "Level/Traps/Ledge_1";
constexpr int kFps = 60;

LevelRun Play(const ScenarioFolder& folder, const std::string& script, int frames, int dificulty,
              const std::vector<std::string>& traced = {kBody, kBall, kLedge}) {
    return PlayLevel(folder, script, frames, {"dificulty=int:" + std::to_string(dificulty)}, traced, kScene);
}

std::string At(int frame, const std::string& command) { return std::to_string(frame) + " " + command + "\n"; }

/// The traced frame at which `path` is first active in the scene, or -1.
int FirstActive(const LevelRun& run, const std::string& path) {
    for (const Json& line : run.trace) {
        const Json* object = FindObject(line, path);
        if (object && (*object)["activeInScene"] == true) return line["frame"];
    }
    return -1;
}

const Json* TracedAt(const LevelRun& run, int frame, const std::string& path) {
    for (const Json& line : run.trace)
        if (line["frame"] == frame) return FindObject(line, path);
    return nullptr;
}

double BossX(const LevelRun& run, int frame) {
    const Json* body = TracedAt(run, frame, kBody);
    return body ? (*body)["position"][0].get<double>() : 0;
}

TEST(Level7Map, HoldsTheElevenChestsWithTheBossAndItsRewardsWaiting) {
    ScenarioFolder folder;
    LevelRun run = Play(folder, "", 2, 2);
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    EXPECT_THAT(run.Problems(), ::testing::IsEmpty());
    const Json counter = Fields(FindObject(run.report, "Level/Progress/ChestCounter"), "ControllerChestsCount");
    EXPECT_EQ(counter["levelIndex"], 7);
    EXPECT_EQ(counter["chest1Total"], 2);
    EXPECT_EQ(counter["chest2Total"], 4);
    EXPECT_EQ(counter["chest3Total"], 5);
    EXPECT_EQ((*FindObject(run.report, kBody))["activeInScene"], false) << "the boss sleeps until the arena";
    EXPECT_EQ((*FindObject(run.report, kLedge))["activeInScene"], false);
    EXPECT_EQ((*FindObject(run.report, "Level/Pickups/StarChest_Arena"))["activeInScene"], false);
}

// The recorded approach, then the player walks into the arena and waits behind the cover block,
// where the level volleys break, until the boss walks up to it.
std::string BehindCover(int dificulty) {
    const std::string approach = RecordedRunUntil(RunFile(dificulty), "cover");
    return approach + At(LastFrame(approach) + 44, "axis move 0 0");
}

struct FightCase {
    int dificulty;
    double bossHealth;  // varValues.healthBoss
    double strike;      // varValues.damageEnenemy
};

class Level7Fight : public ::testing::TestWithParam<FightCase> {};

TEST_P(Level7Fight, EachAttackComesOnItsOwnTimerAndTheBossHasTheDifficultysHealth) {
    const FightCase c = GetParam();
    ScenarioFolder folder;
    const std::string script = BehindCover(c.dificulty);
    LevelRun run = Play(folder, script, LastFrame(script) + 22 * kFps, c.dificulty);
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    EXPECT_THAT(run.Problems(), ::testing::IsEmpty());
    const int woke = FirstActive(run, kBody);
    ASSERT_GT(woke, 0) << "walking in wakes the boss";
    EXPECT_EQ(Fields(TracedAt(run, woke, kBody), "Health")["currentHealth"], c.bossHealth);
    const std::vector<int> track = run.SoundFrames("boss1");
    ASSERT_THAT(track, ::testing::SizeIs(1));
    EXPECT_NEAR(track[0], woke, 1) << "the boss track starts with the fight";

    // Volleys: five seconds (300 frames, whose sum is a hair over 5) after waking and apart, while the
    // boss walks; the waking frame is the timer's first.
    const std::vector<int> volleys = run.SoundFrames("boss1_volley");
    ASSERT_GE(volleys.size(), 2u);
    EXPECT_EQ(volleys[0] - woke, 5 * kFps - 1);
    for (std::size_t i = 1; i < volleys.size(); ++i) EXPECT_GE(volleys[i] - volleys[i - 1], 5 * kFps);
    // Homing balls: ten seconds apart at least, and never while the last is still out.
    const std::vector<int> casts = run.SoundFrames("boss1_cast");
    ASSERT_GE(casts.size(), 1u);
    EXPECT_EQ(casts[0] - woke, 10 * kFps - 1);
    for (const int cast : casts) {
        const Json* ball = TracedAt(run, cast - 1, kBall);
        ASSERT_NE(ball, nullptr);
        EXPECT_EQ((*ball)["activeInScene"], false) << "a ball released at frame " << cast << " while one was out";
    }
    // The strike: only once the boss has walked up to the player, and it deals the difficulty's
    // enemy damage (the cover took every bullet; the ball, outside its reach, never came).
    const std::vector<int> strikes = run.SoundFrames("boss1_strike");
    ASSERT_GE(strikes.size(), 1u);
    const PlayerFrame* standing = run.At(strikes[0]);
    ASSERT_NE(standing, nullptr);
    EXPECT_LT(BossX(run, strikes[0]) - standing->x, 3.5) << "struck from afar";
    const PlayerFrame* hit = run.First([](const PlayerFrame& p) { return p.health < 3; }, woke);
    ASSERT_NE(hit, nullptr);
    EXPECT_GT(hit->frame, strikes[0]);
    EXPECT_DOUBLE_EQ(hit->health, 3 - c.strike);
}

INSTANTIATE_TEST_SUITE_P(Dificulties, Level7Fight,
                         ::testing::Values(FightCase{1, 20, 1}, FightCase{2, 25, 2}, FightCase{3, 30, 3}),
                         [](const auto& info) { return "Dificulty" + std::to_string(info.param.dificulty); });

TEST(Level7Bullets, AGunBulletTakesItsOwnDamageNotTheDifficultys) {
    // Off the cover and a few steps on, the player stands under the level bullets' path; at extreme
    // difficulty, where anything but a bullet takes all three hit points at once, it jumps into the
    // first volley's bullet as it comes.
    std::string script = RecordedRunUntil(RunFile(3), "boss");
    const int onCover = LastFrame(script);
    script += At(onCover + 20, "axis move 1 0") + At(onCover + 50, "axis move 0 0") +
              At(onCover + 412, "press jump");
    ScenarioFolder folder;
    LevelRun run = Play(folder, script, onCover + 480, 3);
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    const PlayerFrame* hit = run.First([](const PlayerFrame& p) { return p.health < 3; }, onCover);
    ASSERT_NE(hit, nullptr) << "the bullet missed the jumping player";
    EXPECT_DOUBLE_EQ(hit->health, 2);
    EXPECT_GT(BossX(run, hit->frame) - hit->x, 4) << "hit from afar, so by a shot";
    EXPECT_THAT(run.SoundFrames("boss1_strike"), ::testing::IsEmpty());
    EXPECT_THAT(run.SoundFrames("boss1_cast"), ::testing::IsEmpty());
    // Standing, the same bullets fly over the player's head.
    const std::string standing = script.substr(0, script.rfind(At(onCover + 412, "press jump")));
    LevelRun still = Play(folder, standing, onCover + 480, 3);
    ASSERT_EQ(still.game.exitCode, 0) << still.game.err;
    EXPECT_EQ(still.player.back().health, 3);
}

class Level7FullRun : public ::testing::TestWithParam<int> {};

TEST_P(Level7FullRun, BeatsTheBossOnceAndFinishesWithEveryChestAndThreeStars) {
    ScenarioFolder folder;
    const std::string script = RecordedRunUntil(RunFile(GetParam()));
    LevelRun run = Play(folder, script, LastFrame(script) + 60, GetParam());
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    EXPECT_THAT(run.Problems(), ::testing::IsEmpty());
    EXPECT_EQ((*FindObject(run.report, "Level/Progress/EndZone/Dialog"))["activeInScene"], true);
    EXPECT_EQ(run.report["prefs"]["Lv7"]["value"], 3);
    EXPECT_EQ(run.player.back().health, 3) << "the run takes no hit";
    // The boss fell once and was removed; its death sound, then the sting that ends its track.
    EXPECT_EQ(FindObject(run.report, kBody), nullptr);
    const std::vector<int> deaths = run.SoundFrames("boss1_death");
    ASSERT_THAT(deaths, ::testing::SizeIs(1));
    const std::vector<int> stings = run.SoundFrames("boss1_victory");
    ASSERT_THAT(stings, ::testing::SizeIs(1));
    EXPECT_GE(stings[0], deaths[0]);
    EXPECT_EQ(Fields(FindObject(run.report, "Level/Boss/ArenaEntry"), "BossArenaEntry")["ended"], true);
    // The rewards came with the death, not before.
    const int ledge = FirstActive(run, kLedge);
    EXPECT_GT(ledge, deaths[0]);
    EXPECT_EQ((*FindObject(run.report, kLedge))["activeInScene"], true);
}

INSTANTIATE_TEST_SUITE_P(Dificulties, Level7FullRun, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Dificulty" + std::to_string(info.param); });

}  // namespace
}  // namespace ember::scenario::level7
