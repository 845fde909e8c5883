// Level 1's stone walls and its dash: clinging, wall jumps up the chimney, dashing over the gap and
// into a wall.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/scenarios/level1_support.hpp"

namespace ember::scenario::level1 {
namespace {

bool Standing(const PlayerFrame& p) { return std::abs(p.vy) < 0.01 && p.gravityScale == 7; }

TEST(Level1Walls, ThePlayerClingsInTheAirAndWallJumpsUpTheChimney) {
    const std::vector<std::string> climb = Section("chimney");
    ASSERT_GE(climb.size(), 4u);
    ScenarioFolder folder;
    // The first wall jump and the turn towards the hanging wall, then no more presses: the player
    // clings to it in the air and stays there.
    LevelRun cling = PlayLevel(folder, FullRunUntil("chimney") + Lines({climb[0], climb[1], climb[2]}),
                               std::stoi(climb[2]) + 150);
    ASSERT_EQ(cling.game.exitCode, 0) << cling.game.err;
    const PlayerFrame* held = cling.First(
        [](const PlayerFrame& p) { return p.x < 129 && p.y > 5.5 && p.gravityScale == 0; }, std::stoi(climb[2]));
    ASSERT_NE(held, nullptr) << "the player must cling to the hanging wall";
    // The body meets the wall a little inside it and is pushed out over the next few frames.
    const PlayerFrame* settled = cling.At(held->frame + 15);
    const PlayerFrame* later = cling.At(held->frame + 120);
    ASSERT_TRUE(settled && later);
    EXPECT_NEAR(settled->x, held->x, 0.1);
    EXPECT_NEAR(later->y, settled->y, 0.01) << "clinging holds the player still, two seconds on";
    EXPECT_NEAR(later->x, settled->x, 0.01);
    EXPECT_EQ(later->vx, 0);
    EXPECT_EQ(later->vy, 0);

    // The whole climb: each press on a wall pushes away and up; the top is the plateau at 13.
    LevelRun up = PlayLevel(folder, FullRunUntil("jumpcut"), std::stoi(climb.back()) + 120);
    int wallJumps = 0;
    for (std::size_t i = 0; i + 2 < climb.size(); i += 3) {  // stop, jump, then turn to the other wall
        const int press = std::stoi(climb[i + 1]);
        const PlayerFrame* onWall = up.At(press - 1);
        const PlayerFrame* pushed = up.At(press + 2);
        ASSERT_TRUE(onWall && pushed) << press;
        EXPECT_EQ(onWall->gravityScale, 0) << "clinging at frame " << press - 1;
        EXPECT_GT(pushed->y, onWall->y) << press;
        EXPECT_GT(std::abs(pushed->x - onWall->x), 0.1) << "pushed off the wall at frame " << press;
        ++wallJumps;
    }
    EXPECT_EQ(wallJumps, 4);
    EXPECT_NE(up.First([](const PlayerFrame& p) { return p.x > 132 && p.y > 12.9 && Standing(p); },
                       std::stoi(climb.back())),
              nullptr)
        << "four wall jumps bring the player onto the plateau";
}

TEST(Level1Dash, ADashCoversFiveUnitsWithoutFalling) {
    ScenarioFolder folder;
    LevelRun run = PlayLevel(folder, "10 key B tap\n", 60);
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    const PlayerFrame* start = run.At(9);
    const PlayerFrame* dashing = run.At(15);
    const PlayerFrame* done = run.At(40);
    ASSERT_TRUE(start && dashing && done);
    EXPECT_FALSE(dashing->doMove);
    EXPECT_EQ(dashing->gravityScale, 0);
    EXPECT_NEAR(dashing->vx, 24, 1e-3);
    EXPECT_NEAR(done->x - start->x, 24 * 0.2, 0.5);  // dashVelocity x dashTime
    EXPECT_TRUE(done->doMove);
    EXPECT_EQ(done->gravityScale, 7);
    EXPECT_NEAR(done->y, start->y, 0.05);
}

TEST(Level1Dash, AShoulderButtonDashesLikeB) {
    ScenarioFolder folder;
    LevelRun keys = PlayLevel(folder, "10 key B tap\n", 60);
    LevelRun pad = PlayLevel(folder, "10 gamepad 0 button rightshoulder down\n11 gamepad 0 button rightshoulder up\n", 60);
    ASSERT_EQ(pad.game.exitCode, 0) << pad.game.err;
    const PlayerFrame* dashing = pad.At(15);
    const PlayerFrame* done = pad.At(40);
    const PlayerFrame* keyDone = keys.At(40);
    ASSERT_TRUE(dashing && done && keyDone);
    EXPECT_NEAR(dashing->vx, 24, 1e-3);
    EXPECT_NEAR(done->x, keyDone->x, 1e-4);
}

TEST(Level1Dash, OnlyADashCarriesThePlayerOverTheWideGap) {
    // Let go and dash; then run, jump in the grace and air jump at the top.
    const std::vector<std::string> dash = Section("dash");
    ASSERT_EQ(dash.size(), 5u);
    const std::string toTheGap = FullRunUntil("dash");
    const int end = std::stoi(dash.back()) + 120;
    ScenarioFolder folder;
    LevelRun over = PlayLevel(folder, toTheGap + Lines(dash), end);
    ASSERT_EQ(over.game.exitCode, 0) << over.game.err;
    EXPECT_NE(over.First([](const PlayerFrame& p) { return p.x > 188.5 && p.y > 12.9 && Standing(p); }), nullptr)
        << "dash, grace jump and air jump clear the 12-unit gap";

    // The same jumps without the dash: running on instead of dashing, the player drops into the pit.
    std::vector<std::string> noDash = {dash[2], dash[3], dash[4]};
    LevelRun short_ = PlayLevel(folder, toTheGap + Lines(noDash), end);
    EXPECT_EQ(short_.First([](const PlayerFrame& p) { return p.x > 188.5 && p.y > 12.9; }), nullptr);
    EXPECT_NE(short_.First([](const PlayerFrame& p) { return p.x > 176 && p.y < 9; }), nullptr);
}

TEST(Level1Dash, AWallStopsADashShort) {
    const std::vector<std::string> wall = Section("dashwall");  // axis 0 and B on the same frame
    ASSERT_GE(wall.size(), 2u);
    const int tap = std::stoi(wall[1]);
    ScenarioFolder folder;
    LevelRun run = PlayLevel(folder, FullRunUntil("dashwall") + Lines({wall[0], wall[1]}), tap + 60);
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    const PlayerFrame* start = run.At(tap - 1);
    ASSERT_NE(start, nullptr);
    const PlayerFrame* stopped =
        run.First([](const PlayerFrame& p) { return p.vx == 0 && p.gravityScale == 0; }, tap + 1);
    ASSERT_NE(stopped, nullptr) << "the dash must end against the wall";
    EXPECT_LT(stopped->frame, tap + 12) << "stopped before the dash's 0.2 s were over";
    EXPECT_LT(stopped->x, 196 - 0.375 + 0.25);  // the wall's face, less half the box; a fast body sinks in a little
    EXPECT_LT(stopped->x - start->x, 24 * 0.2 - 0.5);
    const PlayerFrame* after = run.At(tap + 50);
    ASSERT_NE(after, nullptr);
    EXPECT_LT(after->x, 196 - 0.375 + 0.25) << "nothing carries the player through the wall";
}

}  // namespace
}  // namespace ember::scenario::level1
