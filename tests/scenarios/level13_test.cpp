// Level 13, the frost oracle's hall, played with its recorded script at every difficulty: it
// finishes with every chest and three stars, no hit taken, the oracle beaten at that difficulty's
// boss health, its track started with the fight and closed with the sting.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/scenarios/level1_support.hpp"

namespace ember::scenario::level13 {
namespace {

using namespace level1;  // the runs, reports and traces of a level (PlayLevel takes the scene)

constexpr const char* kBoss = "Level/Enemies/Boss2Fight/Boss";

std::string FullRun() {
    std::ifstream in(std::string(EMBERLINE_SCENARIO_DIR) + "/level13_full_run.txt");
    EXPECT_TRUE(in) << "cannot read level13_full_run.txt";
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int LastFrame(const std::string& script) {
    int last = 0;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] != '#') last = std::max(last, std::stoi(line));
    return last;
}

class Level13FullRun : public ::testing::TestWithParam<int> {};

TEST_P(Level13FullRun, TheRecordedRunBeatsTheOracleAndFinishesWithEveryChest) {
    const int dificulty = GetParam();
    const std::string script = FullRun();
    ScenarioFolder folder;
    LevelRun run = PlayLevel(folder, script, LastFrame(script) + 120, {"dificulty=int:" + std::to_string(dificulty)},
                             {kBoss}, "13Game");
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    EXPECT_THAT(run.Problems(), ::testing::IsEmpty());

    // The oracle woke with the difficulty's boss health and was beaten.
    const double bossHealth[] = {0, 20, 25, 30};
    double first = -1;
    bool died = false;
    for (const Json& line : run.trace) {
        const Json* boss = FindObject(line, kBoss);
        if (!boss || !(*boss)["activeInScene"].get<bool>()) continue;
        const Json health = Fields(boss, "Health");
        if (first < 0) first = health["currentHealth"].get<double>();
        died = died || health["dead"].get<bool>();
    }
    EXPECT_DOUBLE_EQ(first, bossHealth[dificulty]);
    EXPECT_TRUE(died);
    EXPECT_EQ(FindObject(run.report, kBoss), nullptr) << "gone after its death clip";

    // Its track began with the fight and the sting closed it.
    EXPECT_FALSE(run.SoundFrames("boss2").empty());
    EXPECT_FALSE(run.SoundFrames("boss2_victory").empty());
    EXPECT_FALSE(run.SoundFrames("boss2_death").empty());

    const Json* dialog = FindObject(run.report, "Level/Progress/EndZone/Dialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ((*dialog)["activeInScene"], true) << "the result dialog came up";
    ASSERT_TRUE(run.report["prefs"].contains("Lv13"));
    EXPECT_EQ(run.report["prefs"]["Lv13"]["value"], 3) << "all eleven chests: three stars";
    ASSERT_FALSE(run.player.empty());
    EXPECT_EQ(run.player.back().health, 3) << "the run takes no hit";
}

INSTANTIATE_TEST_SUITE_P(Dificulties, Level13FullRun, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Dificulty" + std::to_string(info.param); });

}  // namespace
}  // namespace ember::scenario::level13
