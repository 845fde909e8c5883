/*
 * Runs the handlers of a main menu and the sounds of a single button inside a small game world.
 * The menu fixture registers scenes built in code and loads "Menu", whose builder leaves the panel
 * and the menu component in fixture fields. Tests call a handler, directly or by its name, and
 * then look at the active scene, the quit request or the log. The sound test needs no menu, so it
 * uses the bare world.
 */
#include <gtest/gtest.h>

#include "menus/button.hpp"
#include "menus/start_game.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/scene/scene_manager.hpp"
#include "tests/support/game_world.hpp"

namespace ember::test {
namespace {

/// A main menu scene (built in code, so it is not the shipped "Start"), with its panel switched off in the scene data.
class MainMenuTest : public GameWorld {
protected:
    explicit MainMenuTest(std::vector<std::string> scenes = {"Menu", "Map", "Options", "Difficulty"})
        : GameWorld(kDefaultFrame, std::move(scenes)) {
        // The builder runs when the scene is loaded, so panel and buttons stay null until SetUp,
        // and a later load of "Menu" points them at the new objects.
        AddScene("Menu", [this](SceneStage& stage) {
            SceneObject& menu = stage.CreateObject("Menu");
            panel = &stage.CreateObject("Panel", &menu);
            panel->SetActive(false);
            buttons = &menu.AddComponent<Start_game>();
            buttons->gameOverScreen = panel;
        });
        for (const char* scene : {"Map", "Options"}) {
            AddScene(scene, [scene](SceneStage& stage) { stage.CreateObject(std::string(scene) + "Root"); });
        }
    }
    void SetUp() override {
        ASSERT_TRUE(runtime->Scenes().LoadNow("Menu"));
        ASSERT_NE(buttons, nullptr);
    }
    std::string Active() const { return runtime->Scenes().ActiveSceneName(); }

    SceneObject* panel = nullptr;
    Start_game* buttons = nullptr;
};

// The builder switched the panel off, so finding it on shows that the component did it through
// gameOverScreen.
TEST_F(MainMenuTest, CreationShowsThePanel) { EXPECT_TRUE(panel->ActiveSelf()); }

TEST_F(MainMenuTest, EachButtonOpensItsScene) {
    struct Case {
        const char* method;
        const char* scene;
    };
    for (const Case& c : {Case{"Start_Game", "Map"}, Case{"Options", "Options"}}) {
        // The round before left another scene active, so each round starts from a fresh menu and
        // fresh pointers.
        ASSERT_TRUE(runtime->Scenes().LoadNow("Menu"));
        EXPECT_EQ(CallMethodByName(*buttons, c.method), "");
        Frames();
        EXPECT_EQ(Active(), c.scene) << c.method;
    }
    EXPECT_EQ(Count(LogLevel::Error), 0);
}

TEST_F(MainMenuTest, QuitAsksTheApplicationToEnd) {
    EXPECT_FALSE(runtime->Control().QuitRequested());
    buttons->Quit();
    EXPECT_TRUE(runtime->Control().QuitRequested());
}

class MenuWithoutSettingsTest : public MainMenuTest {
protected:
    // Scenes are numbered from 0 in list order: with only "Menu" (0) and "Map" (1), number 2 does
    // not exist.
    MenuWithoutSettingsTest() : MainMenuTest({"Menu", "Map"}) {}
};

TEST_F(MenuWithoutSettingsTest, OptionsWithoutASettingsSceneIsLoggedAndChangesNothing) {
    buttons->Options();
    Frames();
    EXPECT_EQ(Active(), "Menu");
    EXPECT_TRUE(Logged(LogLevel::Error, "no scene number 2"));
}

using MenuButtonSoundsTest = GameWorld;

TEST_F(MenuButtonSoundsTest, HoverAndClickPlayTheirClipsOnce) {
    SceneObject& object = Make("Play");
    button& sounds = object.AddComponent<button>();
    sounds.fx = &object.AddComponent<AudioSource>();
    sounds.hoverFx = Clip("hover");
    sounds.clicFx = Clip("clic");
    EXPECT_EQ(CallMethodByName(sounds, "Hover"), "");
    EXPECT_EQ(CallMethodByName(sounds, "click"), "");
    sounds.Hover();
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"hover", "clic", "hover"}));
}

}  // namespace
}  // namespace ember::test
