// Levels 6 (the caves) and 8 (the ravine) played with their recorded scripts at every difficulty,
// and their beasts met as a player who does not follow the script meets them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/scenarios/level1_support.hpp"

namespace ember::scenario::beasts {
namespace {

using namespace level1;  // the runs, reports and traces of a level (PlayLevel takes the scene)

std::vector<std::string> RunLines(int level) {
    const std::string name = "level" + std::to_string(level) + "_full_run.txt";
    std::ifstream in(std::string(EMBERLINE_SCENARIO_DIR) + "/" + name);
    EXPECT_TRUE(in) << "cannot read " << name;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// The play-through up to, not including, section `until`, and then the first `more` commands of
/// that section; all of it when `until` is empty.
std::string RunUntil(int level, const std::string& until = "", std::size_t more = 0) {
    std::string script;
    bool inside = false;
    for (const std::string& line : RunLines(level)) {
        if (line.starts_with("# section ")) {
            if (inside) break;
            if (!until.empty() && line == "# section " + until) {
                if (more == 0) return script;
                inside = true;
                continue;
            }
        }
        if (inside && !line.empty() && line[0] != '#' && more-- == 0) break;
        script += line + "\n";
    }
    EXPECT_TRUE(until.empty() || inside) << "no section \"" << until << "\"";
    return script;
}

int LastFrame(const std::string& script) {
    int last = 0;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] != '#') last = std::max(last, std::stoi(line));
    return last;
}

std::string At(int frame, const std::string& command) { return std::to_string(frame) + " " + command + "\n"; }

/// The traced object at `path` on each line of the trace (null where it is missing).
std::vector<const Json*> Track(const LevelRun& run, const std::string& path) {
    std::vector<const Json*> out;
    for (const Json& line : run.trace) out.push_back(FindObject(line, path));
    return out;
}

struct FullRunCase {
    int level;
    int dificulty;
};

class BeastLevelFullRun : public ::testing::TestWithParam<FullRunCase> {};

TEST_P(BeastLevelFullRun, TheRecordedRunFinishesWithEveryChestAndStars) {
    const auto [level, dificulty] = GetParam();
    const std::string script = RunUntil(level);
    ScenarioFolder folder;
    LevelRun run = PlayLevel(folder, script, LastFrame(script) + 120, {"dificulty=int:" + std::to_string(dificulty)},
                             {}, std::to_string(level) + "Game");
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    EXPECT_THAT(run.Problems(), ::testing::IsEmpty());
    const Json* dialog = FindObject(run.report, "Level/Progress/EndZone/Dialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ((*dialog)["activeInScene"], true) << "the result dialog came up";
    EXPECT_EQ(run.report["timeScale"], 0.0);
    const std::string stars = "Lv" + std::to_string(level);
    ASSERT_TRUE(run.report["prefs"].contains(stars)) << "no " << stars << " stored";
    EXPECT_EQ(run.report["prefs"][stars]["value"], 3) << "all eleven chests: three stars";
    const Json counter = Fields(FindObject(run.report, "Level/Progress/ChestCounter"), "ControllerChestsCount");
    ASSERT_FALSE(counter.is_null());
    EXPECT_GT(counter["totalCoin"].get<int>(), 0);
    EXPECT_FALSE(run.player.empty());
    EXPECT_EQ(run.player.back().health, 3) << "the run takes no hit";
}

INSTANTIATE_TEST_SUITE_P(Levels6And8, BeastLevelFullRun,
                         ::testing::Values(FullRunCase{6, 1}, FullRunCase{6, 2}, FullRunCase{6, 3}, FullRunCase{8, 1},
                                           FullRunCase{8, 2}, FullRunCase{8, 3}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level) + "Dificulty" +
                                    std::to_string(info.param.dificulty);
                         });


double Num(const Json* object, std::string_view type, std::string_view field) {
    const Json f = Fields(object, type);
    return f.is_null() || f[std::string(field)].is_null() ? 0.0 : f[std::string(field)].get<double>();
}

TEST(Level6Beasts, ABatChasesAPlayerWhoComesNearAndFliesHomeWhenThePlayerRunsOff) {
    // The run up to the first bat and its stop 5.7 units from the perch; then, instead of shooting,
    // the player runs back the way it came.
    std::string script = RunUntil(6, "bat1", 1);
    const int stopped = LastFrame(script);
    script += At(stopped + 30, "axis move -1 0") + At(stopped + 140, "axis move 0 0");
    ScenarioFolder folder;
    LevelRun run = PlayLevel(folder, script, stopped + 600, {"dificulty=int:1"}, {"Level/Enemies/Bat_1"}, "6Game");
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    const std::vector<const Json*> bat = Track(run, "Level/Enemies/Bat_1");
    const double homeX = (*bat.front())["position"][0], homeY = (*bat.front())["position"][1];
    int leftHome = -1, cameBack = -1;
    double farthest = 0;
    for (std::size_t i = 1; i < bat.size(); ++i) {
        if (!bat[i] || !bat[i - 1]) continue;
        const double x = (*bat[i])["position"][0], y = (*bat[i])["position"][1];
        const double away = std::hypot(x - homeX, y - homeY);
        if (leftHome < 0 && away > 1e-4) {
            leftHome = static_cast<int>(i);
            EXPECT_LT(Num(bat[i - 1], "bat", "distance"), 6) << "it sets off only once the player is within 6";
        }
        farthest = std::max(farthest, away);
        if (leftHome >= 0 && cameBack < 0 && farthest > 1 && away < 1e-4) cameBack = static_cast<int>(i);
    }
    ASSERT_GE(leftHome, 0) << "the bat never chased";
    EXPECT_GT(farthest, 2);
    ASSERT_GE(cameBack, 0) << "the bat never came home";
    EXPECT_GT(Num(bat[static_cast<std::size_t>(cameBack)], "bat", "distance"), 9) << "it turned home past 9 units";
    EXPECT_EQ(run.player.back().health, 3) << "the player got away untouched";
}

TEST(Level6Beasts, TheWraithReleasesABatOnlyWithThePlayerInReach) {
    // Stopped 10 units off the wraith for three seconds: nothing; then within 8: a bat comes out.
    // At the extreme difficulty, as recorded: the shots at the beasts before it do not kill it.
    std::string script = RunUntil(6, "wraith", 1);
    const int stopped = LastFrame(script);
    ScenarioFolder folder;
    LevelRun far = PlayLevel(folder, script, stopped + 180, {"dificulty=int:3"}, {}, "6Game");
    ASSERT_EQ(far.game.exitCode, 0) << far.game.err;
    auto released = [](const Json& report) {
        int n = 0;
        for (const Json& o : report["objects"]) n += o["path"] == "BatTemplate" && o["activeInScene"] == true;
        return n;
    };
    EXPECT_EQ(released(far.report), 0);
    script += At(stopped + 181, "axis move 1 0") + At(stopped + 199, "axis move 0 0");  // short of the pit at 60
    LevelRun near = PlayLevel(folder, script, stopped + 260, {"dificulty=int:3"}, {}, "6Game");
    ASSERT_EQ(near.game.exitCode, 0) << near.game.err;
    EXPECT_EQ(released(near.report), 1);
    EXPECT_THAT(near.SoundFrames("wraith_call"), ::testing::SizeIs(1));
}

TEST(Level6Beasts, TheSlimesBallHomesOnThePlayerAndGivesUpWhenThePlayerOutrunsIt) {
    // From the stop 8.5 units off the slime the player steps in to draw the ball, then runs off (at
    // the extreme difficulty, as recorded, where the ball would kill at a touch).
    std::string script = RunUntil(6, "slime1", 1);
    const int stopped = LastFrame(script);
    // A player within 7 of it (at the left end of its walk) draws the ball; the player turns at once.
    script += At(stopped + 5, "axis move 1 0") + At(stopped + 19, "axis move -1 0");
    ScenarioFolder folder;
    LevelRun run = PlayLevel(folder, script, stopped + 260, {"dificulty=int:3"}, {"Level/Enemies/Slime_1/Ball"}, "6Game");
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    const std::vector<const Json*> ball = Track(run, "Level/Enemies/Slime_1/Ball");
    int launched = -1, off = -1;
    double startX = 0, minX = 1e9;
    for (std::size_t i = static_cast<std::size_t>(stopped); i < ball.size(); ++i) {
        if (!ball[i]) continue;
        const bool on = (*ball[i])["activeInScene"] == true;
        if (launched < 0 && on) {
            launched = static_cast<int>(i);
            startX = (*ball[i])["position"][0];
        }
        if (launched >= 0 && on) minX = std::min(minX, (*ball[i])["position"][0].get<double>());
        if (launched >= 0 && off < 0 && !on) off = static_cast<int>(i);
    }
    ASSERT_GE(launched, 0) << "the slime never launched";
    EXPECT_THAT(run.SoundFrames("slime_shot"), ::testing::SizeIs(1));
    EXPECT_LT(minX, startX - 1) << "the ball followed the fleeing player";
    ASSERT_GE(off, 0) << "the ball never gave up";
    EXPECT_EQ(run.player.back().health, 3) << "outrun, it never struck";
}

TEST(Level8Beasts, TheGoblinPicksItsAttackByTheDistanceBands) {
    // 16.5 units off: nothing; then the player walks in (over the chest before the goblin): embers
    // while it is within 15, the ground slam once it stands close.
    std::string script = RunUntil(8, "goblin1", 1);
    const int stopped = LastFrame(script);
    const int walk = stopped + 120;
    ScenarioFolder folder;
    LevelRun probe = PlayLevel(folder, script + At(walk, "axis move 1 0"), walk + 120, {"dificulty=int:1"}, {}, "8Game");
    const PlayerFrame* atChest = probe.First([](const PlayerFrame& p) { return p.x >= 32.6; }, walk);
    ASSERT_NE(atChest, nullptr) << "the walk never reached the chest";
    // Over the chest, then a stop short of the goblin's body (its touch hurts too).
    script += At(walk, "axis move 1 0") + At(atChest->frame + 1, "press jump") + At(atChest->frame + 36, "axis move 0 0");
    LevelRun run = PlayLevel(folder, script, walk + 420, {"dificulty=int:1"}, {"Level/Enemies/Goblin_1/Body"}, "8Game");
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    const std::vector<int> throws = run.SoundFrames("goblin_throw");
    ASSERT_FALSE(throws.empty()) << "no ember was thrown";
    EXPECT_GT(throws.front(), walk) << "none while the player stood past 15 units";
    const std::vector<const Json*> goblin = Track(run, "Level/Enemies/Goblin_1/Body");
    int slam = -1;
    for (std::size_t i = 0; i < goblin.size(); ++i) {
        const Json f = Fields(goblin[i], "Goblin");
        if (!f.is_null() && f["isPerformingAoe"] == true && slam < 0) slam = static_cast<int>(i);
    }
    ASSERT_GE(slam, 0) << "no slam close up";
    const PlayerFrame* there = run.At(slam);
    ASSERT_NE(there, nullptr);
    EXPECT_LE(std::abs(there->x - 40), 3.5) << "the slam comes only within 3.5 units";
    const int lastThrow = throws.back();
    const PlayerFrame* thrownAt = run.At(lastThrow);
    ASSERT_NE(thrownAt, nullptr);
    EXPECT_GT(std::abs(thrownAt->x - 40), 3.5) << "no ember at a player this close";
}

TEST(Level8Beasts, TheRhinoFindsItsWayThroughTheMazeToThePlayerFacingTheWayItRuns) {
    // Past the door, the player stands by the hall's first chest and does not shoot.
    std::string script = RunUntil(8, "maze", 2);
    const int stopped = LastFrame(script);
    ScenarioFolder folder;
    LevelRun run = PlayLevel(folder, script, stopped + 1500, {"dificulty=int:1"},
                             {"Level/Enemies/Rhino_1", "Level/Enemies/Rhino_1/GFX"}, "8Game");
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    const std::vector<const Json*> rhino = Track(run, "Level/Enemies/Rhino_1");
    const std::vector<const Json*> gfx = Track(run, "Level/Enemies/Rhino_1/GFX");
    double closest = 1e9, highest = 0;
    int faced = 0;
    for (std::size_t i = 1; i < rhino.size(); ++i) {
        if (!rhino[i] || !gfx[i] || !gfx[i - 1] || (*rhino[i])["activeInScene"] != true) continue;
        highest = std::max(highest, (*rhino[i])["position"][1].get<double>());
        if (const PlayerFrame* p = run.At(static_cast<int>(i))) {
            closest = std::min(closest, std::hypot((*rhino[i])["position"][0].get<double>() - p->x,
                                                   (*rhino[i])["position"][1].get<double>() - p->y));
        }
        const Json agent = Fields(rhino[i], "PathAgent");
        const double vx = agent["desiredVelocity"][0];
        const double scale = (*gfx[i])["scale"][0], before = (*gfx[i - 1])["scale"][0];
        if (vx >= 0.01) {
            EXPECT_LT(scale, 0) << "frame " << i << ": running right faces right";
        } else if (vx <= -0.01) {
            EXPECT_GT(scale, 0) << "frame " << i;
        } else {
            EXPECT_EQ(scale, before) << "frame " << i << ": a standing wish keeps the facing";
        }
        faced += std::abs(vx) >= 0.01;
    }
    EXPECT_GT(highest, 17) << "it started at the top of the maze";
    EXPECT_LT(closest, 1.5) << "it reached the player";
    EXPECT_GT(faced, 100);
    EXPECT_THAT(run.Problems(), ::testing::IsEmpty()) << "no 'no path' on the way";
}

}  // namespace
}  // namespace ember::scenario::beasts
