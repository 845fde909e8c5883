// Level 2 as shipped: its map holds what the result counts, the recorded play-through
// (level2_full_run.txt) reaches the end zone and stores what it earned, and its hazards cost what
// they should when the player ignores the lever that disarms them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "tests/scenarios/level1_support.hpp"

namespace ember::scenario::level2 {
namespace {

using level1::ActivePlayer;
using level1::Fields;
using level1::FindObject;
using level1::Json;
using level1::LevelRun;
using level1::PlayLevel;

constexpr const char* kScene = "2Game";
constexpr const char* kEndDialog = "Level/Progress/EndZone/Dialog";

/// The recorded play-through up to, not including, the section `until` (whole when empty).
std::string RunUntil(std::string_view until = "") {
    std::ifstream in(std::string(EMBERLINE_SCENARIO_DIR) + "/level2_full_run.txt");
    EXPECT_TRUE(in) << "cannot read level2_full_run.txt";
    std::string script;
    for (std::string line; std::getline(in, line);) {
        // The whole line has to match, so a name that merely begins with `until` does not end the
        // script. The header itself is left out.
        if (!until.empty() && line == "# section " + std::string(until)) return script;
        script += line + "\n";
    }
    EXPECT_TRUE(until.empty()) << "no section \"" << until << "\" in level2_full_run.txt";
    return script;
}

/// The frame of the script's last command.
int LastFrame(const std::string& script) {
    // std::stoi reads the leading number and stops at the space, so "10 key B tap" gives 10. The
    // last command wins, not the highest frame, which relies on the script being in frame order. A
    // script without commands gives 0.
    int last = 0;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] != '#') last = std::stoi(line);
    return last;
}

LevelRun Play(const ScenarioFolder& folder, const std::string& script, int frames,
              const std::vector<std::string>& traced = {}, const std::string& dificulty = "2") {
    return PlayLevel(folder, script, frames, {"dificulty=int:" + dificulty}, traced, kScene);
}

// A key that was never stored gives null, which equals neither 0 nor a string, so a comparison
// fails instead of passing by accident. The value keeps its JSON type: a count is a number, while
// "lvl-2%" is text.
Json Pref(const LevelRun& run, const std::string& key) {
    const Json& prefs = run.report["prefs"];
    return prefs.contains(key) ? prefs[key]["value"] : Json();
}

int CountTagged(const LevelRun& run, std::string_view tag) {
    int n = 0;
    for (const Json& object : run.report["objects"])
        if (object["tag"] == tag && object["activeInScene"] == true) ++n;
    return n;
}

// The fourth colour component is the alpha. If the layer or its TileMap is missing, the lookup
// ends in null and get<float>() throws, so a wrong path cannot pass as a transparent layer.
float TileAlpha(const LevelRun& run, const char* layer) {
    return Fields(FindObject(run.report, layer), "TileMap")["color"][3].get<float>();
}

TEST(Level2Map, HoldsTheElevenChestsTheRatingDividesByAndOneEnd) {
    ScenarioFolder folder;
    LevelRun run = Play(folder, "", 2);
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    EXPECT_THAT(run.Problems(), ::testing::IsEmpty());
    // The chests are counted twice, here from the tagged objects that are active in the scene and
    // below from the counter's own totals. Both must give 2 + 4 + 5 = 11, so adding a chest to the
    // map means changing both sets of numbers.
    EXPECT_EQ(CountTagged(run, "Chest1"), 2);
    EXPECT_EQ(CountTagged(run, "Chest2"), 4);
    EXPECT_EQ(CountTagged(run, "Chest3"), 5);
    const Json counter = Fields(FindObject(run.report, "Level/Progress/ChestCounter"), "ControllerChestsCount");
    const Json end = Fields(FindObject(run.report, "Level/Progress/EndZone"), "UiHandlerLevel");
    EXPECT_EQ(counter["levelIndex"], 2);
    EXPECT_EQ(end["levelIndex"], 2) << "the result reads the keys the counter writes";
    EXPECT_EQ(counter["chest1Total"], 2);
    EXPECT_EQ(counter["chest2Total"], 4);
    EXPECT_EQ(counter["chest3Total"], 5);
    EXPECT_GE(counter["coinCount"].get<int>(), 30) << "coins along the way and in the secret";
    EXPECT_EQ(Pref(run, "coins2"), 0) << "the run starts with nothing taken";
}

TEST(Level2FullRun, ReachesTheEndZoneAndStoresWhatTheRunEarned) {
    ScenarioFolder folder;
    const std::string script = RunUntil();
    // The 30 extra frames let the last command take effect before the report is written.
    LevelRun run = Play(folder, script, LastFrame(script) + 30);
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    EXPECT_THAT(run.Problems(), ::testing::IsEmpty());
    const Json* dialog = FindObject(run.report, kEndDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ((*dialog)["activeInScene"], true) << "the result dialog came up";
    EXPECT_EQ(run.report["timeScale"], 0.0);

    // Every chest opened: 11 of 11 is 100 percent and three stars.
    EXPECT_EQ(Pref(run, "Chest1-Actual2"), 2);
    EXPECT_EQ(Pref(run, "Chest2-Actual2"), 4);
    EXPECT_EQ(Pref(run, "Chest3-Actual2"), 5);
    EXPECT_EQ(Pref(run, "lvl-2%"), "100%");
    EXPECT_EQ(Pref(run, "Lv2"), 3);
    // Each coin taken played its sound once and counts 1 (no coin reward equipped).
    const int coins = static_cast<int>(run.SoundFrames("coin").size());
    EXPECT_GT(coins, 30);
    // The expected number comes from the run itself: if 34 coin sounds were played, these three
    // keys and the counter's totalCoin must all be 34. For "coins" this also needs a balance that
    // began at 0.
    EXPECT_EQ(Pref(run, "coins2"), coins);
    EXPECT_EQ(Pref(run, "coins"), coins) << "paid into the balance";
    EXPECT_EQ(Pref(run, "coinsTotal-2"), coins);
    EXPECT_EQ(Fields(FindObject(run.report, "Level/Progress/ChestCounter"), "ControllerChestsCount")["totalCoin"],
              coins);

    const Json* player = ActivePlayer(run.report);
    ASSERT_NE(player, nullptr);
    EXPECT_GE((*player)["position"][0].get<double>(), 350);
    const Json respawn = Fields(player, "PLayerRespawn");
    EXPECT_EQ(respawn["currentCheckpoint"], "Level/Rooms/Room_3/Checkpoint") << "both checkpoints on the way";
    EXPECT_EQ(respawn["respawnCount"], 0);
    for (const char* enemy : {"Knight_1", "Knight_2", "Archer_2", "Knight_3", "Archer_3", "Knight_4", "Archer_4"}) {
        const Json* body = FindObject(run.report, std::string("Level/Enemies/") + enemy + "/Body");
        ASSERT_NE(body, nullptr) << enemy;
        // A defeated enemy's body is still listed in the report, so its death is read from the
        // Health flag and not from a missing object.
        EXPECT_EQ(Fields(body, "Health")["dead"], true) << enemy;
    }
    // The key came from behind the hidden wall, and opened the gate.
    EXPECT_EQ((*FindObject(run.report, "Level/Traps/Key"))["activeInScene"], false);
    EXPECT_FLOAT_EQ(TileAlpha(run, "Level/Hidden"), 0.0f);
    EXPECT_EQ(Fields(FindObject(run.report, "Level/Traps/LockedDoor"), "openDoor")["unlock"], true);
    // Opening the gate switches off its Bars child, while the LockedDoor object itself still
    // reports its state.
    EXPECT_EQ((*FindObject(run.report, "Level/Traps/LockedDoor/Bars"))["activeInScene"], false);
    EXPECT_THAT(run.SoundFrames("checkpoint"), ::testing::SizeIs(2));
    EXPECT_THAT(run.SoundFrames("level_finish"), ::testing::SizeIs(1));
}

TEST(Level2FullRun, TheSecretWallFadesOnlyOnceThePlayerWalksIn) {
    ScenarioFolder folder;
    const std::string before = RunUntil("secret");
    // Stops just short of the "secret" section, while the second run goes on through it up to
    // "ward". Both use the same folder, which works because `outside` already holds its report in
    // memory.
    LevelRun outside = Play(folder, before, LastFrame(before) + 5);
    ASSERT_EQ(outside.game.exitCode, 0) << outside.game.err;
    EXPECT_FLOAT_EQ(TileAlpha(outside, "Level/Hidden"), 1.0f);
    EXPECT_EQ((*FindObject(outside.report, "Level/Traps/HiddenZone/Light"))["activeInScene"], true);
    const std::string inside = RunUntil("ward");
    LevelRun after = Play(folder, inside, LastFrame(inside) + 5);
    EXPECT_FLOAT_EQ(TileAlpha(after, "Level/Hidden"), 0.0f);
    EXPECT_EQ((*FindObject(after.report, "Level/Traps/HiddenZone/Light"))["activeInScene"], false);
    // Drawn only: the wall never collided, so the player walked through it.
    EXPECT_EQ(Fields(FindObject(after.report, "Level/Hidden"), "BoxCollider2D"), nullptr);
}

/// The player's hit points in the trace line of `frame`, or -1 when it is not traced there.
double HealthAt(const LevelRun& run, int frame) {
    // Looks under both paths because the player may have become a scene root by then.
    for (const Json& line : run.trace) {
        if (line["frame"] != frame) continue;
        const Json* player = FindObject(line, level1::kPlayerInLevel);
        if (!player) player = FindObject(line, level1::kPlayerUnparented);
        return player ? Fields(player, "Health")["currentHealth"].get<double>() : -1;
    }
    return -1;
}

/// The recorded run up to `section`, then straight on to the right past the lever there for
/// `walk` frames, and standing still from then on.
LevelRun WalkOnPastTheLever(const ScenarioFolder& folder, const char* section, int walk, int frames, int& from,
                            const std::string& dificulty = "2") {
    const std::string before = RunUntil(section);
    from = LastFrame(before);
    const std::string on = std::to_string(from + 1) + " axis move 1 0\n" + std::to_string(from + walk) +
                           " axis move 0 0\n";
    return Play(folder, before + on, from + frames, {}, dificulty);
}

TEST(Level2Levers, TheLaserBeamHurtsTheWayThroughTheGateUntilItsLeverIsPulled) {
    ScenarioFolder folder;
    int from = 0;
    LevelRun run = WalkOnPastTheLever(folder, "laser", 90, 90, from);
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    const double before = HealthAt(run, from);
    // More than 2 hit points are needed for the player to survive a hit of 2 and be measured
    // afterwards. This also rules out the -1 that HealthAt gives for an untraced frame.
    ASSERT_GT(before, 2);
    const level1::PlayerFrame* hurt = run.First([&](const level1::PlayerFrame& p) {
        return HealthAt(run, p.frame) < before;
    }, from);
    ASSERT_NE(hurt, nullptr) << "the beam lies across the gate's floor";
    EXPECT_NEAR(hurt->x, 204.1, 0.5) << "hurt where the beam begins";
    const Json tuning = Fields(FindObject(run.report, level1::kTuning), "varValues");
    // The loss in the first frame of damage must be one hit exactly: with a damage of 2, a player
    // on 3 hit points must show 1.
    EXPECT_DOUBLE_EQ(before - HealthAt(run, hurt->frame), tuning["damageEnenemy"].get<double>());
    // No switch sound confirms that the lever was left alone, so the damage was taken with the
    // beam still on.
    EXPECT_THAT(run.SoundFrames("switch"), ::testing::IsEmpty());
}

class Level2BridgeDeath : public ::testing::TestWithParam<const char*> {};

// A death after both checkpoints brings the player back at the second; at easy that once ended the
// game because a jump carried the player over the checkpoints.
TEST_P(Level2BridgeDeath, WithoutItsPlatformTheBridgeGapIsADeathPitThatRespawnsAtTheSecondCheckpoint) {
    ScenarioFolder folder;
    int from = 0;
    // Off the edge (x 228) at a run, then let go: the player drops into the gap.
    LevelRun run = WalkOnPastTheLever(folder, "bridge", 110, 300, from, GetParam());
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    EXPECT_EQ((*FindObject(run.report, "Level/Traps/PlatformLever/Platform"))["activeInScene"], false);
    const Json* player = ActivePlayer(run.report);
    ASSERT_NE(player, nullptr);
    const Json respawn = Fields(player, "PLayerRespawn");
    EXPECT_EQ(respawn["respawnCount"], 1) << "the pit killed the player once";
    EXPECT_EQ(respawn["currentCheckpoint"], "Level/Rooms/Room_3/Checkpoint");
    EXPECT_NEAR((*player)["position"][0].get<double>(), 164, 0.5) << "back at the second checkpoint";
    EXPECT_EQ(Fields(player, "Health")["dead"], false);
    EXPECT_EQ((*FindObject(run.report, "Canvas/GameOver"))["activeInScene"], false);
}

// Not extreme: there one touch of an enemy takes all three hit points, and the recorded run (made
// at normal) does not come through the keep unhurt.
INSTANTIATE_TEST_SUITE_P(Difficulties, Level2BridgeDeath, ::testing::Values("1", "2"));

}  // namespace
}  // namespace ember::scenario::level2
