// Level 1 played from the first frame to its end with the recorded script, and the menu that
// leads to it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/scenarios/level1_support.hpp"

namespace ember::scenario::level1 {
namespace {

// Called without a section name, FullRunUntil gives the script to its end. The checks then read
// the final report, apart from those on sounds.
TEST(Level1FullRun, EverySectionCanBePassed) {
    ScenarioFolder folder;
    LevelRun run = PlayLevel(folder, FullRunUntil(), 4800);
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    EXPECT_THAT(run.Problems(), ::testing::IsEmpty());
    const Json* player = ActivePlayer(run.report);
    ASSERT_NE(player, nullptr);
    // The bound works out at 370.625. As 0.375 is half the width of the player's box, its front
    // edge has to get to x 371, not its centre.
    EXPECT_GE((*player)["position"][0].get<double>(), 372 - 1 - 0.375) << "the player reached the end zone";
    EXPECT_NEAR((*player)["position"][1].get<double>(), 13, 0.1);
    const Json respawn = Fields(player, "PLayerRespawn");
    // Only the latest checkpoint is stored here; that the earlier two were taken shows in their
    // colliders further down.
    EXPECT_EQ(respawn["currentCheckpoint"], "Level/Rooms/Room_5/Checkpoint")
        << "all three checkpoints on the way";
    EXPECT_EQ(respawn["respawnCount"], 0);
    // Alive and never respawned; the recorded run takes one of the archer's bolts (1 hit point).
    EXPECT_EQ(Fields(player, "Health")["currentHealth"], 2);
    for (const char* enemy :
         {"Slug_1", "Slug_2a", "Slug_2b", "Slug_3a", "Slug_3b", "Slug_4", "Knight_5", "Archer_5"}) {
        const Json* body = FindObject(run.report, std::string("Level/Enemies/") + enemy + "/Body");
        ASSERT_NE(body, nullptr) << enemy;
        // Being dead is checked apart from being inactive, since a door can also switch an enemy
        // off while it is alive.
        EXPECT_EQ(Fields(body, "Health")["dead"], true) << enemy;
        // This is the body's own flag. The doors work on the parent object, so they cannot be what
        // cleared it.
        EXPECT_EQ((*body)["active"], false) << enemy << ": its death animation switched it off";
    }
    for (int n = 1; n <= 3; ++n) {
        const Json* balloon = FindObject(run.report, "Level/Balloons/Globo_" + std::to_string(n));
        ASSERT_NE(balloon, nullptr);
        EXPECT_EQ((*balloon)["active"], false) << n;
    }
    const Json* steps = FindObject(run.report, "Level/BalloonSteps");
    ASSERT_NE(steps, nullptr);
    EXPECT_EQ((*steps)["active"], true) << "the watcher opened the way up the cliff";
    for (const char* room : {"Level/Rooms/Room_2/Checkpoint", "Level/Rooms/Room_3/Checkpoint",
                             "Level/Rooms/Room_5/Checkpoint"}) {
        const Json* checkpoint = FindObject(run.report, room);
        ASSERT_NE(checkpoint, nullptr);
        // Taken once: its collider is switched off.
        for (const Json& component : (*checkpoint)["components"]) {
            if (component["type"] == "BoxCollider2D") {
                EXPECT_EQ(component["enabled"], false) << room;
            }
        }
    }
    // Three sounds for three checkpoints: taking one plays the clip once, and passing it again
    // adds none.
    EXPECT_THAT(run.SoundFrames("checkpoint"), ::testing::SizeIs(3));
    EXPECT_THAT(run.SoundFrames("balloon_burst"), ::testing::IsEmpty());
    // The secret chamber was found: its wall faded out for good and its light went off.
    const Json secret = Fields(FindObject(run.report, "Level/Traps/HiddenZone"), "HiddenZone");
    EXPECT_EQ(secret["playerEnter"], true);
    EXPECT_EQ(secret["alphaValue"], 0);
    const Json* light = FindObject(run.report, "Level/Traps/HiddenZone/Light");
    ASSERT_NE(light, nullptr);
    EXPECT_EQ((*light)["active"], false);
    // Null means the chest has left the scene. An object merely switched off would still be found,
    // as the dead enemies above are.
    EXPECT_EQ(FindObject(run.report, "Level/Progress/StarChest"), nullptr) << "one of its coins was taken";
}

// A report shows only the end of a run, so the same script is played twice, to frame 640 and to
// frame 720, one on each side of the door.
TEST(Level1FullRun, DoorsSwitchTheirRoomsEnemies) {
    // Just past the first door: the first room's slug is off, the arena's are on.
    const std::string toTheArena = FullRunUntil("arena");
    ScenarioFolder folder;
    LevelRun before = PlayLevel(folder, toTheArena, 640);
    LevelRun after = PlayLevel(folder, toTheArena, 720);
    // Looks at the enemy's root, which the doors switch, and not at its Body. A missing object
    // also gives false, so the two positive checks below are what prove that the arena's slugs
    // exist.
    auto active = [](const LevelRun& run, const char* slug) {
        const Json* root = FindObject(run.report, std::string("Level/Enemies/") + slug);
        return root && (*root)["active"] == true;
    };
    EXPECT_FALSE(active(before, "Slug_2a"));
    EXPECT_FALSE(active(before, "Slug_2b"));
    EXPECT_TRUE(active(after, "Slug_2a"));
    EXPECT_TRUE(active(after, "Slug_2b"));
    EXPECT_FALSE(active(after, "Slug_1"));
    // The room after the arena has to stay off: a door wakes the room it leads to, not everything
    // beyond it.
    EXPECT_FALSE(active(after, "Slug_3a"));
    const Json camera = Fields(FindObject(after.report, "Level/Systems/CameraRig/Main Camera"), "CameraController");
    EXPECT_FLOAT_EQ(camera["currentPosX"].get<float>(), 91) << "the arena's room became the camera's";
}

// One walk through the menu and the state it must end in. The name becomes part of the test's
// name, so it may hold only letters, digits and underscores.
struct MenuCase {
    const char* name;
    std::string script;
    std::string scene;      // the scene running at the end
    std::string shownPage;  // an object that must be active at the end ("" for none)
    double timeScale;
};

class Level1Menu : public ::testing::TestWithParam<MenuCase> {};

TEST_P(Level1Menu, TheMainMenuLeadsToTheLevelAndItsPages) {
    const MenuCase& c = GetParam();
    ScenarioFolder folder;
    // The last input of the cases comes at frame 15, which leaves 25 of the 40 frames for the page
    // or scene to change.
    LevelRun run = PlayLevel(folder, c.script, 40, {}, {}, "Start");
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    EXPECT_THAT(run.Problems(), ::testing::IsEmpty());
    EXPECT_EQ(run.report["scene"]["name"], c.scene);
    EXPECT_EQ(run.report["timeScale"], c.timeScale);
    // Empty for the cases that leave the menu's scene, where its pages are not there to look up,
    // and for the one that quits.
    if (!c.shownPage.empty()) {
        const Json* page = FindObject(run.report, c.shownPage);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ((*page)["activeInScene"], true);
        const Json* main = FindObject(run.report, "Canvas/Main");
        ASSERT_NE(main, nullptr);
        // One comparison covers both directions: with "Canvas/Credits" shown the main page must be
        // hidden, and with "Canvas/Main" it must be visible.
        EXPECT_EQ((*main)["activeInScene"], c.shownPage == "Canvas/Main");
    }
}

// Quit is reached with a single press up from the first entry, and the run must still end with
// exit code 0 and a report from the start scene. The credits page is the one that stops the time,
// hence its 0.0.
INSTANTIATE_TEST_SUITE_P(
    Entries, Level1Menu,
    ::testing::Values(
        MenuCase{"EnterOnStartOpensTheLevelMap", "5 key Return tap\n", "Selection", "", 1.0},
        MenuCase{"ClickOnStartOpensTheLevelMap", "5 click Canvas/Main/Start\n", "Selection", "", 1.0},
        // The controls button picks the page for the platform (the keyboard page here) and, unlike
        // the menu's other pages, leaves the game's time running.
        MenuCase{"ArrowDownTwiceOpensControls", "5 press down\n8 press down\n11 press submit\n", "Start",
                 "Canvas/Controls", 1.0},
        MenuCase{"ArrowWrapsUpToQuit", "5 press up\n8 press submit\n", "Start", "", 1.0},
        MenuCase{"ControlsBackReturns", "5 click Canvas/Main/Controls\n15 click Canvas/Controls/Back\n", "Start",
                 "Canvas/Main", 1.0},
        MenuCase{"CreditsPage", "5 click Canvas/Main/Credits\n", "Start", "Canvas/Credits", 0.0}),
    [](const ::testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

// The taps are ten or more frames apart, so that each screen is up before the next input. The
// press down at frame 25 moves from the difficulty screen's first entry to its second.
TEST(Level1Menu, TheKeysLeadFromTheMainMenuThroughTheMapAndTheDifficultyIntoLevel1) {
    ScenarioFolder folder;
    // Start, the map's first entry (level 1), the difficulty screen's second (Normal).
    LevelRun run = PlayLevel(folder, "5 key Return tap\n15 key Return tap\n25 press down\n28 key Return tap\n", 120,
                             {}, {}, "Start");
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    EXPECT_THAT(run.Problems(), ::testing::IsEmpty());
    EXPECT_EQ(run.report["scene"]["name"], "1Game");
    // The menu has to store the same two preferences that other scenarios set by hand when they
    // start the level directly.
    EXPECT_EQ(run.report["prefs"]["actualLvl"]["value"], 1);
    EXPECT_EQ(run.report["prefs"]["dificulty"]["value"], 2);
}

// Here the controls are a scene of their own, so Back has to load the start scene. On the main
// menu's controls page, the button of the same path only brings the main page back.
TEST(Level1Menu, TheControlsSceneGoesBackToTheMainMenu) {
    ScenarioFolder folder;
    LevelRun run = PlayLevel(folder, "5 click Canvas/Controls/Back\n", 20, {}, {}, "Controls");
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    EXPECT_EQ(run.report["scene"]["name"], "Start");
}

}  // namespace
}  // namespace ember::scenario::level1
