// What level 1 teaches and how it answers: signs name the key or button of each move on the
// device in use, slugs hurt on contact, and a checkpoint counts however high the player passes it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/scenarios/level1_support.hpp"

namespace ember::scenario::level1 {
namespace {

std::string SignText(const LevelRun& run, int sign) {
    const std::string path = "Level/Signs/Sign_" + std::to_string(sign) + "/Panel/Box/Text";
    return Fields(FindObject(run.report, path), "TextLabel")["text"];
}

bool SignShown(const LevelRun& run, int sign) {
    const Json* panel = FindObject(run.report, "Level/Signs/Sign_" + std::to_string(sign) + "/Panel");
    return panel && (*panel)["activeInScene"].get<bool>();
}

TEST(Level1Signs, ShowTheKeyOfTheDeviceInUseWhileThePlayerIsNear) {
    ScenarioFolder folder;
    // Standing at the start: the first sign's lesson, in keyboard keys.
    LevelRun start = PlayLevel(folder, "", 5);
    ASSERT_EQ(start.game.exitCode, 0) << start.game.err;
    EXPECT_TRUE(SignShown(start, 1));
    EXPECT_EQ(SignText(start, 1), "Run: Left / Right");
    EXPECT_FALSE(SignShown(start, 2));

    // A gamepad's button, then on to the first step: the jump sign names the gamepad's button, and
    // the run sign is gone.
    ScenarioFolder pad;
    LevelRun walked =
        PlayLevel(pad, "1 gamepad 0 button a down\n2 gamepad 0 button a up\n30 axis move 1 0\n", 80);
    ASSERT_EQ(walked.game.exitCode, 0) << walked.game.err;
    EXPECT_FALSE(SignShown(walked, 1));
    EXPECT_TRUE(SignShown(walked, 2));
    EXPECT_EQ(SignText(walked, 2), "Jump: A, hold it to jump higher");
}

TEST(Level1Slugs, HurtAPlayerWhoWalksIntoThem) {
    // The recorded run's first moves over the steps, then on to the right without stopping or
    // shooting: into the first slug.
    const std::vector<std::string> start = Section("start");
    ScenarioFolder folder;
    LevelRun run = PlayLevel(folder, Lines({start[0], start[1], start[2]}), 400);
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    EXPECT_THAT(run.Problems(), ::testing::IsEmpty());
    const PlayerFrame* hurt = run.First([](const PlayerFrame& p) { return p.health < 3; });
    ASSERT_NE(hurt, nullptr) << "the slug only shoved the player";
    EXPECT_GT(hurt->x, 16);
    EXPECT_LT(hurt->x, 27);
    const Json tuning = Fields(FindObject(run.report, kTuning), "varValues");
    EXPECT_DOUBLE_EQ(3 - hurt->health, tuning["damageEnenemy"].get<double>())
        << "the difficulty's enemy damage";
    EXPECT_THAT(run.SoundFrames("hurt"), ::testing::Not(::testing::IsEmpty()));
}

TEST(Level1Checkpoints, OneJumpedOverStillCounts) {
    // The recorded run up to the arena runs on past the first checkpoint (x 91); this one jumps
    // twice as it comes, so it passes the post well above the post's own height.
    const std::string before = FullRunUntil("arena");
    ScenarioFolder probe;
    LevelRun walk = PlayLevel(probe, before, 900);
    ASSERT_EQ(walk.game.exitCode, 0) << walk.game.err;
    const PlayerFrame* runUp = walk.First([](const PlayerFrame& p) { return p.x >= 87.5 && p.y < 4.1; });
    ASSERT_NE(runUp, nullptr);
    const int jump = runUp->frame + 1;

    ScenarioFolder folder;
    const std::string jumps =
        std::to_string(jump) + " press jump\n" + std::to_string(jump + 14) + " press jump\n";
    LevelRun run = PlayLevel(folder, before + jumps, jump + 90);
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    const PlayerFrame* over = run.First([](const PlayerFrame& p) { return p.x >= 91; }, jump);
    ASSERT_NE(over, nullptr);
    EXPECT_GT(over->y, 6.5) << "the player's feet pass above the old 2-unit trigger";
    const Json respawn = Fields(ActivePlayer(run.report), "PLayerRespawn");
    EXPECT_EQ(respawn["currentCheckpoint"], "Level/Rooms/Room_2/Checkpoint");
    EXPECT_THAT(run.SoundFrames("checkpoint"), ::testing::SizeIs(1));
}

}  // namespace
}  // namespace ember::scenario::level1
