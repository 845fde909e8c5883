// The in-level screens and the result dialog's buttons: time scale, screens shown, scenes loaded,
// the stored level number, quitting, and what a restart or a pause means for the player.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/scene/scene_build.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/system/application_control.hpp"
#include "player/health.hpp"
#include "player/player_attack.hpp"
#include "player/player_respawn.hpp"
#include "player/projectile.hpp"
#include "player/var_values.hpp"
#include "progress/buttons_handler.hpp"
#include "progress/ui_manager.hpp"
#include "save/store_keys.hpp"
#include "tests/support/game_world.hpp"

namespace ember {
namespace {

// A small game of five scenes built in code, four of them with a single object each and "7Game"
// with a whole level. The constructor provides the scene manager and the application control to
// the world, registers the scenes, and loads the level, so each test starts inside it. A load
// replaces the level's objects, which is why the helpers look them up on each call.
class UIManagerTest : public test::GameWorld {
protected:
    UIManagerTest() : GameWorld(kEighth) {
        AddSoundManager();
        world.Provide<SceneManager>(scenes);
        world.Provide<ApplicationControl>(control);
        world.AddSystem(scenes);
        for (const char* name : {"Start", "Selection", "Settings", "Difficulty"}) {
            // The name is captured by value because the function runs when the scene is loaded,
            // after this loop has ended.
            code.Add(name, [name](SceneStage& stage) { stage.CreateObject(std::string(name) + "Screen"); });
        }
        code.Add("7Game", [this](SceneStage& stage) { BuildLevel(stage); });
        scenes.AddSource(code);
        // An EXPECT, since gtest's ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(scenes.LoadNow("7Game"));
        Frames(1);
    }
    // The scene manager is a member of this class and is destroyed before the base class's world,
    // so it has to leave the world's systems first.
    ~UIManagerTest() override { world.RemoveSystem(scenes); }

    /// Tuning, the screens with both button sets, a checkpoint and a player that can throw.
    void BuildLevel(SceneStage& stage) {
        varValues& values = stage.CreateObject("Tuning").AddComponent<varValues>();
        SceneObject& canvas = stage.CreateObject("Canvas");
        UIManager& ui = canvas.AddComponent<UIManager>();
        ui.gameOverScreen = &stage.CreateObject("GameOver", &canvas);
        ui.gameOverScreen->SetActive(false);
        ui.gameOverSound = test::Clip("gameover");
        ui.buttomPause = &stage.CreateObject("PauseButton", &canvas);
        ui.menuPause = &stage.CreateObject("PauseMenu", &canvas);
        ui.menuPause->SetActive(false);
        // Both button components sit on the same canvas, so Click has to pick by type name.
        canvas.AddComponent<ButtonsHandler>();
        SceneObject& checkpoint = stage.CreateObject("Checkpoint");
        checkpoint.SetTag("Checkpoint");
        checkpoint.AddComponent<BoxCollider2D>().isTrigger = true;
        SceneObject& holder = stage.CreateObject("Holder0");
        SceneObject& fireball = stage.CreateObject("Fireball", &holder);
        // Off until thrown; the attack test takes its switching on as the sign of a shot.
        fireball.SetActive(false);
        fireball.AddComponent<BoxCollider2D>().isTrigger = true;
        fireball.AddComponent<Projectile>().VarsValues = &values;
        SceneObject& player = stage.CreateObject("Player");
        player.SetTag("Player");
        player.AddComponent<Health>().VarsValues = &values;
        player.AddComponent<PLayerRespawn>();
        PlayerAttack& attack = player.AddComponent<PlayerAttack>();
        attack.FireballHolder.emplace_back(&holder);
        attack.attack = InputActionRef("attack");
    }

    // Dereferences without a check, like the two lookups below, so it may be called only while the
    // level is loaded. Don't keep the result across a load.
    UIManager& Ui() const { return *world.FindFirst<UIManager>(); }
    SceneObject& Find(std::string_view path) const { return *world.FindByPath(path); }
    PLayerRespawn& Respawn() const { return *world.FindFirst<PLayerRespawn>(); }
    /// Clicks a button bound to `method` of the canvas's `type` component, as the level data binds them.
    void Click(std::string_view type, std::string_view method) {
        for (const auto& component : Find("Canvas").Components()) {
            if (component->TypeName() == type) {
                // Calls by method name, so a renamed or unbound method fails here at run time, not
                // at compile time. An empty text means that the call worked.
                EXPECT_EQ(CallMethodByName(*component, method), "");
                return;
            }
        }
        ADD_FAILURE() << "no " << type << " on the canvas";
    }

    // Declared before the scene manager that is given it as a source, so it is destroyed after it.
    CodeSceneSource code;
    SceneManager scenes{world, SceneList({"Start", "Selection", "Settings", "Difficulty", "7Game"})};
    ApplicationControl control{log};
};

TEST_F(UIManagerTest, EachButtonSetsTheTimeScaleAndLoadsItsScene) {
    struct Case {
        const char* type;
        const char* method;
        float timeScaleBefore;
        float timeScaleAfter;
        const char* scene;  // after the next frame; "7Game" again for a reload
        bool reloaded;
    };
    // Where a button sets the time scale, the case starts from the opposite value, so the change
    // is visible. MainMenu and Levels start at 0 and stay there: they load their scene without
    // starting the clock, unlike ButtonsHandler's Menu, which sets 1.
    const Case cases[] = {
        {"UIManager", "pause", 1, 0, "7Game", false},
        {"UIManager", "resume", 0, 1, "7Game", false},
        {"UIManager", "GameOver", 1, 0, "7Game", false},
        {"UIManager", "Restart", 0, 1, "7Game", true},
        {"UIManager", "MainMenu", 0, 0, "Start", false},
        {"UIManager", "Levels", 0, 0, "Selection", false},
        {"UIManager", "nextLevel", 0, 1, "Difficulty", false},
        {"UIManager", "Quit", 0, 0, "7Game", false},
        {"ButtonsHandler", "Restart", 0, 1, "7Game", true},
        {"ButtonsHandler", "NextLevel", 0, 1, "7Game", true},
        {"ButtonsHandler", "Menu", 0, 1, "Selection", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "." + c.method);
        // Gives each case a fresh level, since the case before may have left another scene loaded
        // or a screen open.
        ASSERT_TRUE(scenes.LoadNow("7Game"));
        // The scene name is "7Game" with or without a reload; only a new instance id shows that
        // the level was built again.
        const std::int64_t levelId = Ui().InstanceId();
        world.Clock().SetTimeScale(c.timeScaleBefore);
        Click(c.type, c.method);
        // Read before the next frame: the button sets the time scale at once, while the scene
        // change is looked for a frame later.
        EXPECT_EQ(world.Clock().TimeScale(), c.timeScaleAfter);
        Frames(1);
        EXPECT_EQ(scenes.ActiveSceneName(), c.scene);
        // Null in the other scenes, which have no UIManager, so those cases count as not reloaded.
        UIManager* ui = world.FindFirst<UIManager>();
        EXPECT_EQ(ui && ui->InstanceId() != levelId, c.reloaded);
    }
    // Quit changes neither the scene nor the time scale, so its effect is read from the
    // application control.
    EXPECT_TRUE(control.QuitRequested());
}

TEST_F(UIManagerTest, PauseSwapsTheButtonForTheMenuAndResumeSwapsBack) {
    Ui().pause();
    EXPECT_FALSE(Find("Canvas/PauseButton").ActiveSelf());
    EXPECT_TRUE(Find("Canvas/PauseMenu").ActiveSelf());
    Ui().resume();
    EXPECT_TRUE(Find("Canvas/PauseButton").ActiveSelf());
    EXPECT_FALSE(Find("Canvas/PauseMenu").ActiveSelf());
}

TEST_F(UIManagerTest, GameOverShowsItsScreenAndPlaysItsSound) {
    Ui().GameOver();
    EXPECT_TRUE(Find("Canvas/GameOver").ActiveSelf());
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"gameover"}));
}

TEST_F(UIManagerTest, NextLevelAdvancesTheStoredLevelByOne) {
    struct Case {
        std::optional<int> stored;
        int after;
    };
    // A missing number counts as 0 and becomes 1. The case of 12 shows that the number may grow
    // past the list's five scenes.
    for (Case c : {Case{std::nullopt, 1}, Case{0, 1}, Case{4, 5}, Case{12, 13}}) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : std::string("absent"));
        ForgetStored();
        if (c.stored) store->SetInt(keys::kActualLvl, *c.stored);
        ASSERT_TRUE(scenes.LoadNow("7Game"));
        Ui().nextLevel();
        EXPECT_EQ(store->GetInt(keys::kActualLvl, -100), c.after);
    }
}

TEST_F(UIManagerTest, ARestartAfterGameOverStartsTheLevelAfresh) {
    // Stored before the load, so the level built next starts with this difficulty in the store.
    store->SetInt(keys::kDificulty, 3);
    ASSERT_TRUE(scenes.LoadNow("7Game"));
    Frames(1);
    // Gives the player a checkpoint first, so that there is one for the restart to forget.
    Respawn().OnTriggerEnter(*Find("Checkpoint").GetComponent<BoxCollider2D>());
    Respawn().CheckRespawn();
    Respawn().CheckRespawn();
    // The two assertions make sure that the game really is over and stopped; otherwise the checks
    // after the restart could pass on a level that never ended.
    ASSERT_TRUE(Find("Canvas/GameOver").ActiveSelf());
    ASSERT_EQ(world.Clock().TimeScale(), 0);
    Click("UIManager", "Restart");
    Frames(1);
    EXPECT_EQ(world.Clock().TimeScale(), 1);
    EXPECT_FALSE(Find("Canvas/GameOver").ActiveSelf());
    // Respawn() and Find() look the objects up again, so these values belong to the rebuilt level
    // and not to the one that ended.
    EXPECT_EQ(Respawn().respawnCount, 0);
    EXPECT_FALSE(Respawn().currentCheckpoint);
    EXPECT_TRUE(Find("Checkpoint").GetComponent<BoxCollider2D>()->Enabled());
}

TEST_F(UIManagerTest, APausedGameIgnoresAttackPresses) {
    // This reference may be kept through the test because no scene is loaded in it.
    SceneObject& fireball = Find("Holder0/Fireball");
    Ui().pause();
    Tap("attack");
    EXPECT_FALSE(fireball.ActiveSelf());
    Ui().resume();
    // Runs a frame after resuming to show that the press made during the pause was dropped, not
    // saved up and fired late.
    Frames(1);
    EXPECT_FALSE(fireball.ActiveSelf());
    // The same press now throws, which proves that the pause held the shot back and not a faulty
    // setup.
    Tap("attack");
    EXPECT_TRUE(fireball.ActiveSelf());
}

}  // namespace
}  // namespace ember
