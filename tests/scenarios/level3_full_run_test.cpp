// Level 3 (the keep's depths) played with the recorded script, whole and up to its sections, and
// what its hazards do to a player who does not play it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/scenarios/level1_support.hpp"

namespace ember::scenario::level3 {
namespace {

using namespace level1;  // the runs, reports and traces of a level (PlayLevel takes the scene)

// Passed as the last argument of each PlayLevel call here, because that parameter defaults to
// level 1's scene.
constexpr const char* kScene = "3Game";

// Markers and comment lines are kept, since the callers cut the script at its "# section" lines. A
// file that can't be opened fails the test through EXPECT but still returns, with no lines, so the
// caller carries on.
std::vector<std::string> RunLines() {
    std::ifstream in(std::string(EMBERLINE_SCENARIO_DIR) + "/level3_full_run.txt");
    EXPECT_TRUE(in) << "cannot read level3_full_run.txt";
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// The play-through up to, not including, section `until`; all of it when `until` is empty.
std::string RunUntil(const std::string& until = "") {
    std::string script;
    for (const std::string& line : RunLines()) {
        // The whole line must match, so asking for "imp" stops at "# section imp" and not at a
        // longer name that begins the same way. The marker itself is left out of the result.
        if (!until.empty() && line == "# section " + until) return script;
        script += line + "\n";
    }
    // Reached only when no marker matched. For a named section that is a failure, though the
    // entire script is still returned.
    EXPECT_TRUE(until.empty()) << "no section \"" << until << "\" in level3_full_run.txt";
    return script;
}

/// The first `count` commands of section `name`.
std::string SectionStart(const std::string& name, std::size_t count) {
    std::string script;
    bool inside = false;
    // Counts every command of the section, also those past `count`, because the increment runs
    // before the comparison decides whether to append. With a count of 2 and five commands, two
    // lines are copied and this ends at 5.
    std::size_t taken = 0;
    for (const std::string& line : RunLines()) {
        // Each marker sets the flag anew, so copying ends at the next section's marker.
        if (line.starts_with("# section ")) inside = line == "# section " + name;
        else if (inside && !line.empty() && line[0] != '#' && taken++ < count) script += line + "\n";
    }
    EXPECT_EQ(taken >= count, true) << "section \"" << name << "\" has fewer than " << count << " commands";
    return script;
}

/// The frame of the script's last command.
int LastFrame(const std::string& script) {
    // Stays 0 for a script without commands. Otherwise it is the highest frame number, wherever
    // that line stands; stoi reads the leading number and stops at the space after it.
    int last = 0;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] != '#') last = std::max(last, std::stoi(line));
    return last;
}

// False both for an object that is switched off and for one the report does not hold.
bool ActiveInScene(const Json& report, const std::string& path) {
    const Json* object = FindObject(report, path);
    return object && (*object)["activeInScene"] == true;
}

// A missing key gives -1, which keeps it apart from a stored 0. Only for numeric entries: the
// percentage is stored as text and is read from the report directly.
int Pref(const Json& report, const std::string& key) {
    return report["prefs"].contains(key) ? report["prefs"][key]["value"].get<int>() : -1;
}

TEST(Level3FullRun, TheEndZoneShowsTheResultAndStoresWhatTheRunEarned) {
    const std::string script = RunUntil();
    ScenarioFolder folder;
    // The 120 extra frames are two seconds of play after the last command, in which the result can
    // come up and be stored.
    LevelRun run = PlayLevel(folder, script, LastFrame(script) + 120, {"dificulty=int:2"}, {}, kScene);
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    EXPECT_THAT(run.Problems(), ::testing::IsEmpty());
    EXPECT_TRUE(ActiveInScene(run.report, "Level/Progress/EndZone/Dialog")) << "the result dialog came up";
    EXPECT_EQ(run.report["timeScale"], 0.0);

    const Json counter = Fields(FindObject(run.report, "Level/Progress/ChestCounter"), "ControllerChestsCount");
    // The counts below are converted straight to int, which a null entry can't be, so the test has
    // to stop here.
    ASSERT_FALSE(counter.is_null());
    const int chests[] = {counter["chest1Count"], counter["chest2Count"], counter["chest3Count"]};
    EXPECT_THAT(chests, ::testing::ElementsAre(2, 4, 5)) << "every chest of the level, the jeweler's too";
    for (int kind = 1; kind <= 3; ++kind) {
        const std::string n = std::to_string(kind);
        // The 3 at the end of these keys is the level, while the number after "Chest" is the kind.
        // The best count equals this run's count because the store starts with nothing but the
        // difficulty.
        EXPECT_EQ(Pref(run.report, "Chest" + n + "-Actual3"), chests[kind - 1]) << kind;
        EXPECT_EQ(Pref(run.report, "Chest" + n + "-3"), chests[kind - 1]) << "best count of kind " << kind;
    }
    const int total = chests[0] + chests[1] + chests[2];
    // Worked out from the counts, not fixed at 100, so it stays consistent if the check above
    // fails: 9 of 11 is 81.8, rounded to 82.
    const int percent = static_cast<int>(std::nearbyint(total / 11.0 * 100));
    ASSERT_TRUE(run.report["prefs"].contains("lvl-3%"));
    EXPECT_EQ(run.report["prefs"]["lvl-3%"]["value"], std::to_string(percent) + "%");
    // Three stars need all 11 chests, two need 8 to 10, one needs 4 to 7.
    EXPECT_EQ(Pref(run.report, "Lv3"), total == 11 ? 3 : total >= 8 ? 2 : total >= 4 ? 1 : 0);
    const int coins = counter["totalCoin"];
    EXPECT_GT(coins, 0);
    EXPECT_EQ(Pref(run.report, "coins3"), coins);
    EXPECT_EQ(Pref(run.report, "coins"), coins) << "a fresh store: the balance is this run's coins";
    EXPECT_EQ(Pref(run.report, "coinsTotal-3"), coins);
    EXPECT_THAT(run.SoundFrames("level_finish"), ::testing::SizeIs(1));
}

TEST(Level3FullRun, EveryGuardIsBeatenOnTheWay) {
    const std::string script = RunUntil();
    ScenarioFolder folder;
    LevelRun run = PlayLevel(folder, script, LastFrame(script) + 120, {"dificulty=int:2"}, {}, kScene);
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    for (const char* knight : {"Knight_1", "Knight_2", "Knight_3", "Knight_4", "Archer_1", "Archer_2", "Archer_3"}) {
        const Json* body = FindObject(run.report, std::string("Level/Enemies/") + knight + "/Body");
        ASSERT_NE(body, nullptr) << knight;
        // Knights and archers stay in the report after dying, so their death is read from the
        // flag; the imps below are checked by absence instead.
        EXPECT_EQ(Fields(body, "Health")["dead"], true) << knight;
    }
    // An imp's body is destroyed after its death animation.
    for (const char* imp : {"Bomber_1", "Bomber_2", "Bomber_3"})
        EXPECT_EQ(FindObject(run.report, std::string("Level/Enemies/") + imp + "/Body"), nullptr) << imp;
    EXPECT_FALSE(ActiveInScene(run.report, "Level/Traps/Jewel")) << "the jewel was taken";
    EXPECT_FALSE(ActiveInScene(run.report, "Level/Traps/RewardKey")) << "the jeweler's key was taken";
    EXPECT_FALSE(ActiveInScene(run.report, "Level/Traps/StrongroomDoor/Bars")) << "and his strongroom opened";
    EXPECT_FALSE(ActiveInScene(run.report, "Level/Traps/Core_1/Core")) << "the core was taken";
    const Json* player = ActivePlayer(run.report);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(Fields(player, "PLayerRespawn")["currentCheckpoint"], "Level/Rooms/Room_4/Checkpoint");
}

TEST(Level3Pieces, TheSpikeLeverKillsTheKnightAndTheCoreAppearsWhereItFell) {
    // Up to the lever, then the first press only: the knight standing on the spikes dies on them.
    const std::string toTheLever = RunUntil("spikes");
    ScenarioFolder folder;
    LevelRun before = PlayLevel(folder, toTheLever, LastFrame(toTheLever) + 1, {"dificulty=int:2"}, {}, kScene);
    const Json* knight = FindObject(before.report, "Level/Enemies/Knight_1/Body");
    ASSERT_NE(knight, nullptr);
    EXPECT_EQ(Fields(knight, "Health")["dead"], false);
    // Fields returns its own Json, unlike `knight`, which points into the report of `before` and
    // is valid only as long as that run is.
    const Json core = Fields(FindObject(before.report, "Level/Traps/Core_1/Core"), "SpriteRenderer");
    EXPECT_EQ(core["color"][3], 0.0) << "carried invisibly while its knight lives";

    // Stopping at the next section's marker plays the whole spikes section, including both pulls
    // of the lever and the pickup of the core.
    const std::string toTheBlades = RunUntil("blades");
    LevelRun after = PlayLevel(folder, toTheBlades, LastFrame(toTheBlades) + 1, {"dificulty=int:2"}, {}, kScene);
    // Looked up again because the earlier pointer belongs to the first run's report, where the
    // knight is still alive.
    knight = FindObject(after.report, "Level/Enemies/Knight_1/Body");
    ASSERT_NE(knight, nullptr);
    EXPECT_EQ(Fields(knight, "Health")["dead"], true);
    EXPECT_THAT(after.SoundFrames("switch"), ::testing::SizeIs(2)) << "raised, then lowered to walk over";
    EXPECT_THAT(after.SoundFrames("core_collect"), ::testing::SizeIs(1));
    EXPECT_THAT(after.SoundFrames("hurt"), ::testing::IsEmpty());
    const Json* coreObject = FindObject(after.report, "Level/Traps/Core_1");
    ASSERT_NE(coreObject, nullptr);
    // Compares the x of the core's parent object, which is still found after the core was taken,
    // with that of the dead knight.
    EXPECT_NEAR((*coreObject)["position"][0].get<double>(), (*knight)["position"][0].get<double>(), 0.01);
}

TEST(Level3Pieces, TheJewelersChestCountsFromTheStartBehindBarsHisKeyOpens) {
    // Every screen counts 5 gold chests: the reward stands in play from the start, locked away.
    ScenarioFolder folder;
    // With no commands and only five frames, the report shows the level as it starts.
    LevelRun run = PlayLevel(folder, "", 5, {"dificulty=int:2"}, {}, kScene);
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    EXPECT_THAT(run.Problems(), ::testing::IsEmpty());
    const Json counter = Fields(FindObject(run.report, "Level/Progress/ChestCounter"), "ControllerChestsCount");
    EXPECT_EQ(counter["chest1Total"], 2);
    EXPECT_EQ(counter["chest2Total"], 4);
    EXPECT_EQ(counter["chest3Total"], 5) << "the jeweler's chest is one of the five";
    EXPECT_TRUE(ActiveInScene(run.report, "Level/Chests/Chest3_5"));
    EXPECT_TRUE(ActiveInScene(run.report, "Level/Traps/StrongroomDoor/Bars"));
    EXPECT_FALSE(ActiveInScene(run.report, "Level/Traps/RewardKey")) << "his key comes with the jewel";
}

// Script lines carry absolute frame numbers, so the first two commands of the section can be
// appended to the run before it without shifting them.
TEST(Level3Pieces, APlayerWhoRunsIntoTheImpsReachDiesAndTheGameIsOver) {
    // Past the spike ball and over the lava like the play-through, then straight on at the imp
    // instead of stopping out of its reach: its bombs kill before any checkpoint is taken.
    const std::string script = RunUntil("imp") + SectionStart("imp", 2);
    ScenarioFolder folder;
    // Ten seconds without further commands give the bombs time to kill the player and the game
    // time to end.
    LevelRun run = PlayLevel(folder, script, LastFrame(script) + 600, {"dificulty=int:2"}, {}, kScene);
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    EXPECT_THAT(run.SoundFrames("explosion"), ::testing::Not(::testing::IsEmpty())) << "bombs burst";
    EXPECT_THAT(run.SoundFrames("death"), ::testing::SizeIs(1));
    EXPECT_TRUE(ActiveInScene(run.report, "Canvas/GameOver"));
    // Time also stands still at the result dialog, so it is the GameOver check above that tells a
    // loss from a finished level.
    EXPECT_EQ(run.report["timeScale"], 0.0);
}

}  // namespace
}  // namespace ember::scenario::level3
