#pragma once
#include "platform/audio/audio_clip.hpp"
#include "platform/core/asset.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "player/game_over_handler.hpp"

namespace ember {

class FollowCamera;
class World;
class SceneObject;
template <class T>
class TypeBuilder;

/// The in-level screens of a level scene: pause, game over, and the buttons that leave the level.
/// Pausing and the end screens stop the game through the time scale (0 stopped, 1 normal).
class UIManager final : public GameOverHandler {
public:
    Ref<SceneObject> gameOverScreen;  ///< switched off during play
    AssetRef<AudioClip> gameOverSound;
    Ref<SceneObject> buttomPause;  ///< the pause button
    Ref<SceneObject> menuPause;    ///< the pause menu, switched off during play
    Ref<FollowCamera> cvcam;       ///< the follow camera; kept for the level data

    static void Describe(TypeBuilder<UIManager>& t);

    /// Stops the game and shows the pause menu in place of the pause button.
    void pause();
    /// Lets the game go on and shows the pause button again.
    void resume();
    /// Escape and the gamepad's start button: pauses a running game, closes the pause menu when it
    /// shows, and leaves alone a game held by another screen (game over, the level's result).
    void TogglePause();
    /// The gamepad's east button: closes the menu when it shows; nothing otherwise.
    void Back();
    /// Normal speed, then reloads the current scene by name.
    void Restart();
    /// Stops the game, shows the game-over screen and plays its sound. Called by the player's respawn.
    void GameOver() override;
    /// Loads the main menu; the time scale is left as it is.
    void MainMenu();
    /// Loads the level map; the time scale is left as it is.
    void Levels();
    /// Normal speed, the stored level number one up, then the difficulty screen for that level.
    void nextLevel();
    /// Ends the application.
    void Quit();

    /// Pauses the level if one is running (the window lost focus): menu scenes and a game held by
    /// another screen are left alone.
    static void PauseRunningLevel(World& world);

    void OnStart() override;
    /// Pauses a running level when the gamepad in use is unplugged.
    void OnFrame() override;

private:
    /// A level's screens (it has a game-over screen), not a menu page's.
    bool InLevel() const { return static_cast<bool>(gameOverScreen); }
    int gamepadLossesSeen_ = 0;
};

}  // namespace ember
