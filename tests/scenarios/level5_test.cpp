// Level 5 as shipped: its map holds what the result counts, the recorded play-through
// (level5_full_run.txt, recorded at the hardest difficulty) finishes at every difficulty, and the
// spike heads, boxes and plates do on the way what the level is built around.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/scenarios/recorded_run.hpp"

namespace ember::scenario::level5 {
namespace {

using level1::ActivePlayer;
using level1::Fields;
using level1::FindObject;
using level1::Json;
using level1::LevelRun;
using level1::PlayLevel;

constexpr const char* kScene = "5Game";
constexpr const char* kRun = "level5_full_run.txt";
constexpr const char* kBox = "Level/Traps/Box_1";
constexpr const char* kGate = "Level/Traps/Gate";

LevelRun Play(const ScenarioFolder& folder, const std::string& script, int frames, int dificulty = 3,
              const std::vector<std::string>& traced = {}) {
    return PlayLevel(folder, script, frames, {"dificulty=int:" + std::to_string(dificulty)}, traced, kScene);
}

// A key that was never saved comes back null, so a missing result shows up as a failed comparison.
Json Pref(const LevelRun& run, const std::string& key) {
    const Json& prefs = run.report["prefs"];
    return prefs.contains(key) ? prefs[key]["value"] : Json();
}

// Here and in Y the pointer is followed unchecked, so the object must have been found in the
// report or the trace line.
double X(const Json* object) { return (*object)["position"][0].get<double>(); }
double Y(const Json* object) { return (*object)["position"][1].get<double>(); }

TEST(Level5Map, HoldsTheElevenChestsTheRatingDividesByAndOneEnd) {
    ScenarioFolder folder;
    LevelRun run = Play(folder, "", 2);
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    EXPECT_THAT(run.Problems(), ::testing::IsEmpty());
    const Json counter = Fields(FindObject(run.report, "Level/Progress/ChestCounter"), "ControllerChestsCount");
    EXPECT_EQ(counter["levelIndex"], 5);
    EXPECT_EQ(Fields(FindObject(run.report, "Level/Progress/EndZone"), "UiHandlerLevel")["levelIndex"], 5);
    EXPECT_EQ(counter["chest1Total"], 2);
    EXPECT_EQ(counter["chest2Total"], 4);
    EXPECT_EQ(counter["chest3Total"], 5);
    EXPECT_GE(counter["coinCount"].get<int>(), 30);
    // The gate object is the bars themselves: active means shut, inactive means open. The box test
    // below reads it the same way.
    EXPECT_EQ((*FindObject(run.report, kGate))["activeInScene"], true) << "the gate starts shut";
    EXPECT_EQ((*FindObject(run.report, "Level/Traps/LaserLever/Laser/Beam"))["activeInScene"], true);
}

// The road a player takes: the level map's entry for the level, then a difficulty.
TEST(Level5Road, TheLevelMapsEntriesForLevelsFourAndFiveLeadIntoThem) {
    for (const int level : {4, 5}) {
        // A new folder for each level, so nothing the first run leaves behind can satisfy the
        // checks on the second.
        ScenarioFolder folder;
        // The run starts on the selection scene with no preferences seeded, so the level number
        // and the difficulty checked below can only come from these two clicks. The 70 frames
        // between them give the difficulty panel time to open, and Normal must be saved as 2.
        const std::string script = "10 click Canvas/Maps/Map1/Level" + std::to_string(level) +
                                   "\n80 click Canvas/Panel/Normal\n";
        LevelRun run = PlayLevel(folder, script, 400, {}, {}, "Selection");
        ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
        EXPECT_THAT(run.Problems(), ::testing::IsEmpty());
        EXPECT_EQ(run.report["scene"]["name"], std::to_string(level) + "Game");
        EXPECT_EQ(Pref(run, "actualLvl"), level);
        EXPECT_EQ(Pref(run, "dificulty"), 2);
    }
}

class Level5FullRun : public ::testing::TestWithParam<int> {};

TEST_P(Level5FullRun, FinishesWithEveryChestAndThreeStars) {
    ScenarioFolder folder;
    const std::string script = RecordedRunUntil(kRun);
    // One recording serves all three difficulties, so it has to work whatever they change; the
    // half second after its last command lets the result be shown and saved.
    LevelRun run = Play(folder, script, LastFrame(script) + 30, GetParam());
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    EXPECT_THAT(run.Problems(), ::testing::IsEmpty());
    EXPECT_EQ((*FindObject(run.report, "Level/Progress/EndZone/Dialog"))["activeInScene"], true);
    EXPECT_EQ(Pref(run, "lvl-5%"), "100%");
    EXPECT_EQ(Pref(run, "Lv5"), 3);
    // The coins heard being picked up are compared with the coins saved, which ties the result to
    // what happened in the run instead of to a fixed number.
    const int coins = static_cast<int>(run.SoundFrames("coin").size());
    EXPECT_GT(coins, 30);
    EXPECT_EQ(Pref(run, "coins5"), coins);
    const Json* player = ActivePlayer(run.report);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(Fields(player, "PLayerRespawn")["respawnCount"], 0);
    EXPECT_EQ(Fields(player, "Health")["currentHealth"], 3) << "never hurt: at the hardest, any hit kills";
    for (const char* knight : {"Knight_3", "Knight_4"})
        EXPECT_EQ(Fields(FindObject(run.report, std::string("Level/Enemies/") + knight + "/Body"), "Health")["dead"],
                  true)
            << knight;
    EXPECT_THAT(run.SoundFrames("spike_drop"), ::testing::SizeIs(3)) << "each weight drawn down once";
    EXPECT_THAT(run.SoundFrames("fire_trap"), ::testing::SizeIs(1)) << "lit behind the runner";
}

INSTANTIATE_TEST_SUITE_P(EveryDificulty, Level5FullRun, ::testing::Values(1, 2, 3));

TEST(Level5Boxes, ABoxPushedOntoThePlateOpensTheGateAndCollectSendsItHomeShuttingIt) {
    ScenarioFolder folder;
    // The recorded run to where the player lets go of the box; once the box has slid to rest, a
    // step up to it and collect.
    const std::string before = RecordedRunUntil(kRun, "box1");
    const std::string push = RecordedRunUntil(kRun, "corridor").substr(before.size());
    // Cuts the section just after the line of its first "axis move 0 0", newline included, so that
    // further commands can be appended on lines of their own.
    const std::string letGo = push.substr(0, push.find('\n', push.find("axis move 0 0")) + 1);
    const int stop = LastFrame(letGo);
    // The timing hangs together: at `stop` + 55 the resting box is examined, from 56 to 62 the
    // player steps up to it, at 70 it collects, and the run ends at 90 with the box home. Moving
    // the step earlier would disturb the box before it is examined.
    const std::string script = before + letGo + std::to_string(stop + 56) + " axis move 1 0\n" +
                               std::to_string(stop + 62) + " axis move 0 0\n" + std::to_string(stop + 70) +
                               " press collect\n";
    LevelRun run = Play(folder, script, stop + 90, 2, {kBox, kGate});
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    bool opened = false;
    for (const Json& line : run.trace) {
        if (line["frame"] != stop + 55) continue;
        const Json* box = FindObject(line, kBox);
        ASSERT_NE(box, nullptr);
        EXPECT_NEAR(X(box), 34, 1.0) << "at rest on the plate";
        // Set on that single frame only, so if the trace had no such line `opened` would stay
        // false and the check after the loop would fail instead of passing unseen.
        opened = !(*FindObject(line, kGate))["activeInScene"].get<bool>();
    }
    EXPECT_TRUE(opened) << "the bars are off while the box presses the plate";
    const Json* box = FindObject(run.report, kBox);
    // Home is ten units left of the plate at 34, so this cannot be confused with a box that merely
    // slid a little.
    EXPECT_NEAR(X(box), 24, 1e-3) << "home again";
    EXPECT_NEAR(Y(box), 4.5, 0.05);
    EXPECT_EQ((*FindObject(run.report, kGate))["activeInScene"], true) << "and the gate shut behind it";
    EXPECT_THAT(run.SoundFrames("box_home"), ::testing::SizeIs(1));
}

TEST(Level5SpikeHeads, ABlockSlamsOnlyOnceThePlayerCrossesItsAxisAndMissesARunner) {
    ScenarioFolder folder;
    const std::string script = RecordedRunUntil(kRun, "climb");
    const char* block = "Level/Traps/Spikehead_1";
    LevelRun run = Play(folder, script, LastFrame(script) + 1, 3, {block});
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    int slam = -1;
    for (const Json& line : run.trace) {
        const Json* head = FindObject(line, block);
        // The player can sit at either of two places in the object tree, so both are tried before
        // the line is skipped.
        const Json* player = FindObject(line, level1::kPlayerUnparented);
        if (!player) player = FindObject(line, level1::kPlayerInLevel);
        if (!head || !player) continue;
        const bool attacking = Fields(head, "Spikehead")["attaking"].get<bool>();
        // The block's axis is x = 58 and 0.375 is added for the player's extent to the right. At
        // 57.5 the sum is 57.875, so the block must still hang at rest at height 9; at 57.7 it is
        // 58.075 and an attack is allowed.
        if (X(player) + 0.375 < 58) {
            EXPECT_FALSE(attacking) << "frame " << line["frame"] << ": the player is not under it yet";
            EXPECT_NEAR(Y(head), 9, 1e-4);
        }
        // Only the first attacking frame is examined, as the player has run on by the later ones.
        // `slam` stays -1 if the block never attacks, which the assertion after the loop catches.
        if (attacking && slam < 0) {
            slam = line["frame"];
            EXPECT_NEAR(X(player), 58, 0.5) << "it saw the player pass under it";
            EXPECT_NEAR(Fields(head, "Spikehead")["destination"][1].get<double>(), -6, 1e-4) << "down";
        }
    }
    ASSERT_GT(slam, 0);
    const Json* head = FindObject(run.report, block);
    EXPECT_LT(Y(head), 5.5) << "down on the floor";
    EXPECT_EQ(Fields(head, "Spikehead")["attaking"], false) << "the floor ended the slam";
    EXPECT_EQ(Fields(ActivePlayer(run.report), "Health")["currentHealth"], 3) << "a runner gets through";
    EXPECT_GE(run.SoundFrames("spike_slam").size(), 3u);
}

TEST(Level5SpikeHeads, APlayerWhoStopsUnderABlockIsHurtByTheDificultysDamage) {
    ScenarioFolder folder;
    const std::string before = RecordedRunUntil(kRun, "corridor");
    const int from = LastFrame(before);
    // The recorded run is heading right through the corridor; it stops under the first block.
    const std::string script = before + std::to_string(from + 1) + " axis move 1 0\n";
    // A first run finds out when the player gets under the block; the second repeats it and adds
    // the stop on the following frame. This relies on equal scripts giving equal runs, so script
    // and difficulty must be the same in both up to that frame.
    LevelRun probe = Play(folder, script, from + 200, 2, {});
    // At 57.8 the player's right side is at 58.175, already past the block's axis, so stopping
    // there leaves it in the path of the slam.
    const level1::PlayerFrame* under = probe.First([](const level1::PlayerFrame& p) { return p.x >= 57.8; }, from);
    ASSERT_NE(under, nullptr);
    LevelRun run = Play(folder, script + std::to_string(under->frame + 1) + " axis move 0 0\n", under->frame + 90, 2,
                        {"Level/Traps/Spikehead_1"});
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    const Json* player = ActivePlayer(run.report);
    const Json tuning = Fields(FindObject(run.report, level1::kTuning), "varValues");
    // The damage is read from the running game's tuning, so the test follows a change of balance.
    // Exact equality also means a single hit: a second one within the 90 frames would take off
    // more than that amount.
    EXPECT_DOUBLE_EQ(3 - Fields(player, "Health")["currentHealth"].get<double>(), tuning["damageEnenemy"].get<double>());
    EXPECT_THAT(run.SoundFrames("spike_hurt"), ::testing::SizeIs(1));
    const Json* head = FindObject(run.report, "Level/Traps/Spikehead_1");
    EXPECT_GT(Y(head), 5.4) << "stopped on the player, over its head";
}

TEST(Level5SpikeHeads, EachWeightDropsWhenThePlayerComesNearAndStaysWhereItLands) {
    ScenarioFolder folder;
    const std::string before = RecordedRunUntil(kRun, "climb");
    const std::string script = RecordedRunUntil(kRun, "box2");
    std::vector<std::string> drops;
    for (int n = 1; n <= 3; ++n) drops.push_back("Level/Traps/SpikeHeadDrop_" + std::to_string(n));
    // Two seconds beyond the section's last command, so that even the weight released last has
    // landed by the final report.
    LevelRun run = Play(folder, script, LastFrame(script) + 120, 3, drops);
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    const std::vector<int> sounds = run.SoundFrames("spike_drop");
    // Has to stop the test on a wrong count, because the loop below indexes three sounds.
    ASSERT_THAT(sounds, ::testing::SizeIs(3));
    for (int n = 0; n < 3; ++n) {
        // Sounds are in order of playing and `drops` in order of name, so the two need not belong
        // to the same weight; that is harmless because each is checked on its own.
        EXPECT_GT(sounds[static_cast<std::size_t>(n)], LastFrame(before)) << "none falls before the climb";
        const Json* drop = FindObject(run.report, drops[static_cast<std::size_t>(n)]);
        // Read from the final report, long after the fall, so a weight that rose again would fail
        // here.
        EXPECT_NEAR(Y(drop), 1.44, 0.1) << drops[static_cast<std::size_t>(n)] << ": down on the pit's floor";
        EXPECT_EQ(Fields(drop, "SpikeHead2")["landed"], true);
    }
    EXPECT_EQ(Fields(ActivePlayer(run.report), "Health")["currentHealth"], 3);
}

}  // namespace
}  // namespace ember::scenario::level5
