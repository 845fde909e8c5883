/*
 * Presses the star buttons of one level's panel and checks the stored count, the log and the scene
 * reload that follows. The panel is made outside its own scene and no scene is active at first, so
 * a reload shows as a change of the active scene name once a frame has run.
 */
#include <gtest/gtest.h>

#include <string>

#include "menus/single_level.hpp"
#include "platform/store/store.hpp"
#include "save/store_keys.hpp"
#include "tests/support/game_world.hpp"

namespace ember::test {
namespace {

/// A star panel for level 3 in a scene other than the panel's own, so a reload shows.
class SingleLevelTest : public GameWorld {
protected:
    SingleLevelTest() : GameWorld(kDefaultFrame, {"Start", "00_Level Selection"}) {
        AddScene("00_Level Selection", [](SceneStage& stage) { stage.CreateObject("PanelsRoot"); });
        panel = &Make("Panel").AddComponent<SingleLevel>();
        panel->levelIndex = 3;
    }
    Store& Stored() { return runtime->GetStore(); }
    std::string Active() const { return runtime->Scenes().ActiveSceneName(); }

    SingleLevel* panel = nullptr;
};

TEST_F(SingleLevelTest, APressMakesTheStoredStarsThePressedCountLogsItAndReloadsThePanel) {
    struct Case {
        int stored;  // -1: nothing stored
        int pressed;
        int after;
    };
    // The pressed count replaces the stored one even when it is lower, as 3 to 1 shows, and a
    // negative count is stored as 0.
    const Case cases[] = {{3, 1, 1}, {0, 2, 2}, {1, 3, 3}, {-1, 0, 0}, {3, -1, 0}, {2, -5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressed);
        if (c.stored >= 0) Stored().SetInt(keys::LevelStarsKey(3), c.stored);
        // The reload ending the previous case replaces the scene, so each case works on a new
        // panel.
        panel = &Make("Panel").AddComponent<SingleLevel>();
        panel->levelIndex = 3;
        const std::size_t logged = log.Entries().size();
        ASSERT_EQ(CallMethodByName(*panel, "PressStarsButton", MethodArg(c.pressed)), "");
        EXPECT_EQ(Stored().GetInt(keys::LevelStarsKey(3), -99), c.after);
        // The field keeps the raw count, so a press of -5 leaves -5 here and 0 in the store.
        EXPECT_EQ(panel->currentStarsNum, c.pressed);
        ASSERT_EQ(log.Entries().size(), logged + 1);
        EXPECT_EQ(log.Entries().back().level, LogLevel::Info);
        EXPECT_EQ(log.Entries().back().message, std::to_string(c.after));
        Frames(1);
        EXPECT_EQ(Active(), "00_Level Selection");
    }
}

TEST_F(SingleLevelTest, OnlyItsOwnLevelChanges) {
    Stored().SetInt(keys::LevelStarsKey(2), 3);
    panel->PressStarsButton(1);
    EXPECT_EQ(Stored().GetInt(keys::LevelStarsKey(2)), 3);
    // Level 30 shares its first digit with level 3, so a badly joined key would show.
    EXPECT_FALSE(Stored().HasKey(keys::LevelStarsKey(30)));
}

TEST_F(SingleLevelTest, BackReloadsThePanelScene) {
    ASSERT_EQ(CallMethodByName(*panel, "BackButton"), "");
    Frames(1);
    EXPECT_EQ(Active(), SingleLevel::kStarPanelScene);
}

TEST_F(SingleLevelTest, ANegativeLevelIsReportedAndStoresNothing) {
    panel->levelIndex = -2;
    panel->PressStarsButton(2);
    Frames(1);
    // The bad index is reported by field name and ends the press: no key is written and no scene
    // loads.
    EXPECT_TRUE(Logged(LogLevel::Error, "field levelIndex: -2"));
    EXPECT_FALSE(Stored().HasKey("Lv-2"));
    EXPECT_EQ(Active(), "");
}

}  // namespace
}  // namespace ember::test
