// Checkpoints and the choice between a respawn and game over when the death animation ends.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/transform.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/render/camera.hpp"
#include "player/camera_controller.hpp"
#include "player/health.hpp"
#include "player/player_respawn.hpp"
#include "player/var_values.hpp"
#include "progress/ui_manager.hpp"
#include "save/store_keys.hpp"
#include "tests/support/game_world.hpp"

namespace ember {
namespace {

// Builds a small level in code and plays checkpoints and deaths through it, calling the trigger
// handler and the end-of-death check directly instead of waiting for physics or animation.
// MakeLevel must run first, because it fills the pointers the other helpers use; Touch then hands
// a collider to the respawn component, and DieAndRespawn carries one death to its outcome. That
// outcome is read from the dead flag, the game over screen and the clock's time scale. Tests that
// build several levels clear the scene, the store and the time scale before each one.
class PlayerRespawnTest : public test::GameWorld {
protected:
    PlayerRespawnTest() : GameWorld(kEighth) { AddSoundManager(); }

    /// The level: tuning, the in-level screens, a camera, two rooms with a checkpoint each, and the
    /// player. `dificulty` empty leaves the key out of the store.
    void MakeLevel(std::optional<int> dificulty) {
        // Stored before any component exists, so a component that reads the difficulty as it
        // starts already finds it.
        if (dificulty) store->SetInt(keys::kDificulty, *dificulty);
        SceneObject& tuning = Staged("Tuning");
        values = &tuning.AddComponent<varValues>();
        SceneObject& canvas = Staged("Canvas");
        gameOverScreen = &Staged("GameOver", &canvas);
        gameOverScreen->SetActive(false);
        ui = &canvas.AddComponent<UIManager>();
        ui->gameOverScreen = gameOverScreen;
        SceneObject& cameraObject = Staged("MainCamera");
        cameraObject.SetTag("MainCamera");
        cameraObject.AddComponent<Camera>();
        camera = &cameraObject.AddComponent<CameraController>();
        SceneObject& room1 = MakeRoom("Room1", 20, first);
        SceneObject& room2 = MakeRoom("Room2", 40, second);
        player = &Staged("Player");
        player->SetTag("Player");
        player->AddComponent<BoxCollider2D>();
        AddAnimator(*player, {"die", "hurt"});
        health = &player->AddComponent<Health>();
        health->VarsValues = values;
        respawn = &player->AddComponent<PLayerRespawn>();
        respawn->checkpointSound = test::Clip("checkpoint");
        // Lists roots only: the game over screen and the checkpoints were staged as children of
        // the canvas and the rooms.
        Live({&tuning, &canvas, &cameraObject, &room1, &room2, player});
        Frames(1);
    }
    // Hands the checkpoint back through the reference parameter. Its local place (3, 1) is
    // relative to the room, so a room at x 20 has its checkpoint at world x 23, and one at x 40
    // has it at x 43.
    SceneObject& MakeRoom(const std::string& name, float x, SceneObject*& checkpoint) {
        SceneObject& room = Staged(name);
        room.GetTransform().SetPosition(Vector3(x, 0, 0));
        checkpoint = &Staged("Checkpoint", &room);
        checkpoint->SetTag("Checkpoint");
        checkpoint->GetTransform().SetLocalPosition(Vector3(3, 1, 0));
        checkpoint->AddComponent<BoxCollider2D>().isTrigger = true;
        AddAnimator(*checkpoint, {"appear"});
        return room;
    }
    // Needs an object with a BoxCollider2D, since the pointer is dereferenced unchecked. No
    // movement or overlap is involved, so positions don't matter here.
    void Touch(SceneObject& object) { respawn->OnTriggerEnter(*object.GetComponent<BoxCollider2D>()); }
    /// Kills the player and ends its death animation; true when the player came back.
    bool DieAndRespawn() {
        health->Fall();
        // Stands in for the end of the death animation, so no frames have to pass between the
        // death and the decision.
        respawn->CheckRespawn();
        return !health->dead;
    }
    // Takes both signs together: the screen is switched on and time is stopped.
    bool GameIsOver() const { return gameOverScreen->ActiveSelf() && world.Clock().TimeScale() == 0; }

    varValues* values = nullptr;
    SceneObject* gameOverScreen = nullptr;
    UIManager* ui = nullptr;
    CameraController* camera = nullptr;
    SceneObject* first = nullptr;
    SceneObject* second = nullptr;
    SceneObject* player = nullptr;
    Health* health = nullptr;
    PLayerRespawn* respawn = nullptr;
};

TEST_F(PlayerRespawnTest, TheDifficultyLimitsTheRespawnsOfALevel) {
    struct Case {
        std::optional<int> dificulty;
        int respawns;  // -1: unlimited (checked over 10 deaths)
    };
    // Difficulties 1 to 3 allow 4 minus the difficulty; an absent key and the values just outside
    // that range (0, 4, -1) set no limit.
    const Case cases[] = {{1, 3}, {2, 2}, {3, 1}, {std::nullopt, -1}, {0, -1}, {4, -1}, {-1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("dificulty " + (c.dificulty ? std::to_string(*c.dificulty) : std::string("absent")));
        world.ClearScene();
        // Without this the absent case would still find the 3 stored by the case before it.
        ForgetStored();
        // A game over leaves the time scale at 0, which would otherwise carry over into the next
        // case.
        world.Clock().SetTimeScale(1);
        MakeLevel(c.dificulty);
        Touch(*first);
        // One death more than the limit, to reach the refusal: difficulty 2 gives 3 deaths, of
        // which two respawn and the third ends the game.
        const int deaths = c.respawns < 0 ? 10 : c.respawns + 1;
        int respawned = 0;
        // The refused death ends the loop before the increment, so only granted respawns are
        // counted.
        for (int i = 0; i < deaths && DieAndRespawn(); ++i) ++respawned;
        EXPECT_EQ(respawned, c.respawns < 0 ? 10 : c.respawns);
        EXPECT_EQ(respawn->respawnCount, respawned);
        EXPECT_EQ(GameIsOver(), c.respawns >= 0);
    }
}

TEST_F(PlayerRespawnTest, TheUnlimitedRespawnsAssistLiftsEveryDifficultysLimit) {
    for (int dificulty : {1, 2, 3}) {
        SCOPED_TRACE("dificulty " + std::to_string(dificulty));
        world.ClearScene();
        ForgetStored();
        world.Clock().SetTimeScale(1);
        // Written after the store is emptied, which would drop it, and before the level is built.
        store->SetInt(keys::kAssistRespawns, 1);
        MakeLevel(dificulty);
        Touch(*first);
        int respawned = 0;
        // Ten deaths go well past the highest normal limit, which is 3 at difficulty 1.
        for (int i = 0; i < 10 && DieAndRespawn(); ++i) ++respawned;
        EXPECT_EQ(respawned, 10);
        EXPECT_FALSE(GameIsOver());
    }
}

TEST_F(PlayerRespawnTest, DyingBeforeAnyCheckpointEndsTheGameWhateverTheDifficulty) {
    for (std::optional<int> dificulty :
         {std::optional<int>(1), std::optional<int>(3), std::optional<int>()}) {
        world.ClearScene();
        ForgetStored();
        world.Clock().SetTimeScale(1);
        MakeLevel(dificulty);
        // No checkpoint was touched, so even the three respawns of difficulty 1, or the unlimited
        // ones of an absent key, are not granted.
        EXPECT_FALSE(DieAndRespawn());
        EXPECT_TRUE(GameIsOver());
        EXPECT_EQ(respawn->respawnCount, 0);
    }
}

TEST_F(PlayerRespawnTest, ACheckpointIsTakenOnceShowsItselfAndPlaysItsSound) {
    MakeLevel(2);
    Touch(*first);
    EXPECT_EQ(respawn->currentCheckpoint.Get(), &first->GetTransform());
    // The switched-off collider is what makes a checkpoint work once: physics has nothing left to
    // report.
    EXPECT_FALSE(first->GetComponent<BoxCollider2D>()->Enabled());
    EXPECT_TRUE(first->GetComponent<Animator>()->GetBool("appear"));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"checkpoint"}));
}

TEST_F(PlayerRespawnTest, OnlyCheckpointsCount) {
    MakeLevel(2);
    SceneObject& coin = Staged("Coin");
    coin.SetTag("coin");
    coin.AddComponent<BoxCollider2D>().isTrigger = true;
    Live({&coin});
    Touch(coin);
    EXPECT_FALSE(respawn->currentCheckpoint);
    EXPECT_TRUE(coin.GetComponent<BoxCollider2D>()->Enabled());
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(PlayerRespawnTest, ARespawnRestoresThePlayerAtTheCheckpointAndTheCameraInItsRoom) {
    MakeLevel(1);
    Touch(*first);
    // Moves the player far from the checkpoint, so that the position checked below can only come
    // from the respawn.
    player->GetTransform().SetPosition(Vector3(35, -4, 0));
    health->TakeDamage(100);
    ASSERT_TRUE(health->dead);
    respawn->CheckRespawn();
    EXPECT_FALSE(health->dead);
    EXPECT_EQ(health->currentHealth(), health->startingHealth);
    EXPECT_EQ(player->GetTransform().Position(), Vector3(23, 1, 0));
    // The camera takes the room's x, 20, and not the checkpoint's, 23.
    EXPECT_EQ(camera->currentPosX, 20);
    EXPECT_EQ(respawn->respawnCount, 1);
    EXPECT_FALSE(GameIsOver());
}

TEST_F(PlayerRespawnTest, ALaterCheckpointMovesTheRespawnPointButGivesNoRespawnsBack) {
    MakeLevel(2);
    Touch(*first);
    ASSERT_TRUE(DieAndRespawn());
    Touch(*second);
    ASSERT_TRUE(DieAndRespawn());
    EXPECT_EQ(player->GetTransform().Position(), Vector3(43, 1, 0));
    EXPECT_EQ(camera->currentPosX, 40);
    // Difficulty 2 allows two respawns in all. One was spent at each checkpoint, so the third
    // death is final.
    EXPECT_FALSE(DieAndRespawn());
    EXPECT_TRUE(GameIsOver());
}

TEST_F(PlayerRespawnTest, ACheckpointOutsideARoomStillRespawnsThePlayer) {
    MakeLevel(1);
    SceneObject& loose = Staged("Checkpoint");
    loose.SetTag("Checkpoint");
    loose.GetTransform().SetPosition(Vector3(7, 2, 0));
    loose.AddComponent<BoxCollider2D>().isTrigger = true;
    Live({&loose});
    // A marker that matches neither room (20, 40) nor the checkpoint (7), so finding it unchanged
    // shows that the camera was left alone.
    camera->currentPosX = 5;
    Touch(loose);
    EXPECT_TRUE(DieAndRespawn());
    EXPECT_EQ(player->GetTransform().Position(), Vector3(7, 2, 0));
    EXPECT_EQ(camera->currentPosX, 5);
    EXPECT_TRUE(Logged(LogLevel::Warning, "checkpoint Checkpoint has no room above it"));
}

TEST_F(PlayerRespawnTest, WithoutTheInLevelScreensTheEndIsLoggedNotACrash) {
    MakeLevel(3);
    respawn->uiManager = nullptr;
    // With no checkpoint taken, the check goes straight to the game over branch, the one that
    // needs the screens.
    respawn->CheckRespawn();
    EXPECT_TRUE(Logged(LogLevel::Error, "Player: field PLayerRespawn.uiManager: no UIManager in the scene"));
}

}  // namespace
}  // namespace ember
