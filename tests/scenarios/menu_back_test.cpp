// Every menu page goes back on Escape (and the gamepad's east button) and has a Back button; Options
// opens the settings screen, not the widget gallery.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/scenarios/level1_support.hpp"

namespace ember::scenario::menus {
namespace {

using level1::FindObject;
using level1::Json;
using level1::LevelRun;
using level1::PlayLevel;

// A missing object is recorded as a failure and then counts as not shown, so a caller's
// EXPECT_FALSE may hold for it while the test still fails.
bool Shown(const LevelRun& run, const char* path) {
    const Json* object = FindObject(run.report, path);
    EXPECT_NE(object, nullptr) << path;
    return object && (*object)["activeInScene"].get<bool>();
}

// One way to open a page and one way to close it; the input carries no frame number, since the
// test adds it.
struct PageCase {
    const char* page;    // the main menu's button that opens it, and the page's object
    const char* goBack;  // the input that should close it
};

// Each case takes two runs because the checks read a report and not the course of a run: the first
// ends with the page open, the second repeats the click and adds the closing input.
TEST(MainMenuPages, EachOpensWithItsButtonAndClosesOnEscapeEastOrItsBackButton) {
    const PageCase cases[] = {
        {"Controls", "key Escape tap"},
        {"Credits", "key Escape tap"},
        {"Controls", "gamepad 0 button b down"},
        {"Credits", "click Canvas/Credits/Back"},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " / " + c.goBack);
        // One word serves as button and page: Credits is clicked at Canvas/Main/Credits and shows
        // as Canvas/Credits.
        const std::string page = std::string("Canvas/") + c.page;
        ScenarioFolder folder;
        LevelRun open =
            PlayLevel(folder, "5 click Canvas/Main/" + std::string(c.page) + "\n", 10, {}, {}, "Start");
        ASSERT_EQ(open.game.exitCode, 0) << open.game.err;
        EXPECT_EQ(open.report["scene"]["name"], "Start");
        EXPECT_TRUE(Shown(open, page.c_str()));
        EXPECT_FALSE(Shown(open, "Canvas/Main"));
        EXPECT_NE(FindObject(open.report, (page + "/Back").c_str()), nullptr) << "a visible Back button";

        ScenarioFolder again;
        // The closing input comes five frames after the click, when the page is already open, and
        // the run of 15 leaves it frames 10 to 14 to take effect.
        LevelRun back =
            PlayLevel(again, "5 click Canvas/Main/" + std::string(c.page) + "\n10 " + c.goBack + "\n", 15, {},
                      {}, "Start");
        ASSERT_EQ(back.game.exitCode, 0) << back.game.err;
        EXPECT_FALSE(Shown(back, page.c_str()));
        EXPECT_TRUE(Shown(back, "Canvas/Main"));
        // In a level Escape stops game time (timeScale 0); here it must keep running.
        EXPECT_EQ(back.report["timeScale"], 1.0);
    }
}

TEST(MainMenuPages, EscapeOnTheMainMenuItselfOpensNothing) {
    ScenarioFolder folder;
    LevelRun run = PlayLevel(folder, "5 key Escape tap\n", 10, {}, {}, "Start");
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    EXPECT_TRUE(Shown(run, "Canvas/Main"));
    for (const char* page : {"Canvas/Controls", "Canvas/Credits"})
        EXPECT_FALSE(Shown(run, page));
}

TEST(MainMenuPages, OptionsOpensTheSettingsScreen) {
    ScenarioFolder folder;
    LevelRun run = PlayLevel(folder, "5 click Canvas/Main/Options\n", 10, {}, {}, "Start");
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    // Options leaves the Start scene instead of showing a page in it, so the scene is checked and
    // not an object.
    EXPECT_EQ(run.report["scene"]["name"], "Settings");
    EXPECT_EQ(run.report["scene"]["index"], 2);
}

struct SceneCase {
    const char* scene;
    const char* input;
    const char* leadsTo;
};

// Each run starts in the case's own scene, so the way back can't rest on scenes visited before:
// Difficulty must lead to Selection although the script never opened it.
TEST(MenuScenes, EscapeAndEastGoBackOneStep) {
    const SceneCase cases[] = {
        {"Selection", "key Escape tap", "Start"},
        {"Selection", "gamepad 0 button b down", "Start"},
        {"Difficulty", "key Escape tap", "Selection"},
        {"Controls", "key Escape tap", "Start"},
        {"Settings", "key Escape tap", "Start"},
        {"Settings", "gamepad 0 button b down", "Start"},
        {"Settings", "click Canvas/General/Back", "Start"},
        {"Gallery", "key Escape tap", "Start"},
        {"Gallery", "click Canvas/Back", "Start"},
        {"00_Level Selection", "gamepad 0 button b down", "Start"},
    };
    for (const SceneCase& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " / " + c.input);
        ScenarioFolder folder;
        // Input at frame 5 of 30 leaves time for the scene change.
        LevelRun run = PlayLevel(folder, std::string("5 ") + c.input + "\n", 30, {}, {}, c.scene);
        ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
        EXPECT_EQ(run.report["scene"]["name"], c.leadsTo);
    }
}

}  // namespace
}  // namespace ember::scenario::menus
