// Dying in level 1: before the first checkpoint the game is over at once; after one, the player comes
// back at the last checkpoint as often as the difficulty allows, and then the game is over.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/scenarios/level1_support.hpp"

namespace ember::scenario::level1 {
namespace {

constexpr const char* kLastCheckpoint = "Level/Rooms/Room_5/Checkpoint";

struct DeathCase {
    const char* name;
    std::vector<std::string> prefs;
    int respawns;  // allowed in a level; -1 for no limit
};

const DeathCase kDifficulties[] = {
    {"Easy", {"dificulty=int:1"}, 3},
    {"Normal", {"dificulty=int:2"}, 2},
    {"Extreme", {"dificulty=int:3"}, 1},
    {"NoDifficultyStored", {}, -1},
};

std::string CaseName(const ::testing::TestParamInfo<DeathCase>& info) {
    return info.param.name;
}

/// Deaths (frames the player died on) and respawns (frames it came back on) of a run.
struct Lives {
    std::vector<int> deaths, respawns;
};

Lives LivesOf(const LevelRun& run) {
    Lives lives;
    for (std::size_t i = 1; i < run.player.size(); ++i) {
        const PlayerFrame& before = run.player[i - 1];
        const PlayerFrame& now = run.player[i];
        if (now.dead && !before.dead) lives.deaths.push_back(now.frame);
        if (!now.dead && before.dead) lives.respawns.push_back(now.frame);
    }
    return lives;
}

void ExpectGameOver(const LevelRun& run, bool over) {
    const Json* screen = FindObject(run.report, "Canvas/GameOver");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ((*screen)["activeInScene"], over);
    EXPECT_EQ(run.report["timeScale"], over ? 0.0 : 1.0);
    EXPECT_THAT(run.SoundFrames("game_over"), ::testing::SizeIs(over ? 1 : 0));
}

class Level1DeathBeforeACheckpoint : public ::testing::TestWithParam<DeathCase> {};

TEST_P(Level1DeathBeforeACheckpoint, EndsTheGameWhateverTheDifficulty) {
    // The run up to the kill pit, without its jump: the player runs on into the pit.
    const DeathCase& c = GetParam();
    ScenarioFolder folder;
    const int jump = std::stoi(Section("pit")[0]);
    LevelRun run = PlayLevel(folder, FullRunUntil("pit"), jump + 200, c.prefs);
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    EXPECT_THAT(run.Problems(), ::testing::IsEmpty());
    const Lives lives = LivesOf(run);
    ASSERT_THAT(lives.deaths, ::testing::SizeIs(1));
    EXPECT_THAT(lives.respawns, ::testing::IsEmpty());
    const PlayerFrame* death = run.At(lives.deaths[0]);
    EXPECT_GT(death->x, 75);
    EXPECT_LT(death->x, 78);
    EXPECT_NEAR(death->y, 8, 0.1) << "on the kill floor of the pit";
    const Json respawn = Fields(ActivePlayer(run.report), "PLayerRespawn");
    EXPECT_EQ(respawn["currentCheckpoint"], nullptr);
    EXPECT_EQ(respawn["respawnCount"], 0);
    ExpectGameOver(run, true);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, Level1DeathBeforeACheckpoint, ::testing::ValuesIn(kDifficulties),
                         CaseName);

class Level1Respawns : public ::testing::TestWithParam<DeathCase> {};

TEST_P(Level1Respawns, AtTheLastCheckpointAsOftenAsTheDifficultyAllowsThenTheGameIsOver) {
    // The run up to the gate, still walking right: into the saw pit, and again after each respawn.
    const DeathCase& c = GetParam();
    ScenarioFolder folder;
    const int gate = std::stoi(Section("gate")[0]);
    const int end = gate + 120 * 6;  // a life lasts under two seconds: six deaths at least
    LevelRun run = PlayLevel(folder, FullRunUntil("gate"), end, c.prefs);
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    EXPECT_THAT(run.Problems(), ::testing::IsEmpty());
    const Lives lives = LivesOf(run);
    const Json* checkpoint = FindObject(run.report, kLastCheckpoint);
    ASSERT_NE(checkpoint, nullptr);
    const double checkpointX = (*checkpoint)["position"][0];
    const double checkpointY = (*checkpoint)["position"][1];
    for (int frame : lives.respawns) {
        const PlayerFrame* back = run.At(frame);
        EXPECT_NEAR(back->x, checkpointX, 0.01) << "respawned on frame " << frame;
        EXPECT_NEAR(back->y, checkpointY, 0.02) << "respawned on frame " << frame;
        EXPECT_DOUBLE_EQ(back->health, 3) << "with full health";
        EXPECT_TRUE(back->invulnerable);
    }
    const Json respawn = Fields(ActivePlayer(run.report), "PLayerRespawn");
    EXPECT_EQ(respawn["currentCheckpoint"], kLastCheckpoint);
    if (c.respawns < 0) {
        EXPECT_GE(lives.respawns.size(), 5u) << "no limit";
        EXPECT_EQ(lives.deaths.size(), lives.respawns.size() + (run.player.back().dead ? 1 : 0));
        ExpectGameOver(run, false);
    } else {
        EXPECT_EQ(lives.respawns.size(), static_cast<std::size_t>(c.respawns));
        EXPECT_EQ(lives.deaths.size(), static_cast<std::size_t>(c.respawns) + 1) << "the last death ends it";
        EXPECT_EQ(respawn["respawnCount"], c.respawns);
        ExpectGameOver(run, true);
    }
}

INSTANTIATE_TEST_SUITE_P(Difficulties, Level1Respawns, ::testing::ValuesIn(kDifficulties), CaseName);

}  // namespace
}  // namespace ember::scenario::level1
