/*
 * Runs a scene's pause and game-over screens and the actions that leave it, registered by name in
 * Describe. The clock's time scale is the state they share: 0 means that some screen holds the
 * game, and an active menuPause tells that it is the pause menu. OnFrame adds an automatic pause
 * when the gamepad in use is lost, through the same PauseRunningLevel that serves a lost window
 * focus.
 */
#include "progress/ui_manager.hpp"

#include <string>

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input_system.hpp"
#include "platform/render/follow_camera.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/store/store.hpp"
#include "platform/system/application_control.hpp"
#include "platform/system/log.hpp"
#include "player/sound_manager.hpp"
#include "save/store_keys.hpp"

namespace ember {
namespace {

// Numbers in the game's scene list.
constexpr int kMainMenuScene = 0;
constexpr int kLevelMapScene = 1;
constexpr int kDifficultyScene = 3;

// An unset object is skipped, so a scene may leave out a screen or button.
void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void UIManager::Describe(TypeBuilder<UIManager>& t) {
    t.Field("gameOverScreen", &UIManager::gameOverScreen)
        .Field("gameOverSound", &UIManager::gameOverSound)
        .Field("buttomPause", &UIManager::buttomPause)
        .Field("menuPause", &UIManager::menuPause)
        .Field("cvcam", &UIManager::cvcam)
        .Method("pause", &UIManager::pause)
        .Method("resume", &UIManager::resume)
        .Method("TogglePause", &UIManager::TogglePause)
        .Method("Back", &UIManager::Back)
        .Method("Restart", &UIManager::Restart)
        .Method("GameOver", &UIManager::GameOver)
        .Method("MainMenu", &UIManager::MainMenu)
        .Method("Levels", &UIManager::Levels)
        .Method("nextLevel", &UIManager::nextLevel)
        .Method("Quit", &UIManager::Quit);
}

void UIManager::pause() {
    GetWorld().Clock().SetTimeScale(0);
    SetShown(buttomPause, false);
    SetShown(menuPause, true);
}

void UIManager::resume() {
    GetWorld().Clock().SetTimeScale(1);
    SetShown(buttomPause, true);
    SetShown(menuPause, false);
}

void UIManager::TogglePause() {
    // The menu must be checked before the time scale: pausing has set the scale to 0 itself, so in
    // the other order a second press would never resume.
    if (menuPause && menuPause->ActiveSelf()) {
        resume();
        return;
    }
    // Time already stopped by something else: pausing over it and resuming would set the game
    // running behind the game-over screen or the result dialog.
    if (GetWorld().Clock().TimeScale() == 0) return;
    pause();
}

void UIManager::PauseRunningLevel(World& world) {
    // Stopped time means paused already, or held by the game-over screen or the result dialog.
    if (world.Clock().TimeScale() == 0) return;
    // Only the first manager with a game-over screen is paused; those of menu pages are passed
    // over, and with no level manager nothing happens.
    for (UIManager* manager : world.FindAll<UIManager>()) {
        if (manager->InLevel()) {
            manager->pause();
            return;
        }
    }
}

void UIManager::OnStart() {
    // Starts from the present count, so earlier losses do not pause a fresh level: if it stands at
    // 2, only a change from 2 counts.
    if (const InputSystem* input = GetWorld().Find<InputSystem>())
        gamepadLossesSeen_ = input->GamepadInUseLosses();
}

void UIManager::OnFrame() {
    const InputSystem* input = GetWorld().Find<InputSystem>();
    if (!input || input->GamepadInUseLosses() == gamepadLossesSeen_) return;
    // Noted before the level test, so each change is handled once even where nothing gets paused;
    // two losses within one frame cause one pause.
    gamepadLossesSeen_ = input->GamepadInUseLosses();
    // Goes through the static method for its time check, so a game already held stays as it is.
    if (InLevel()) PauseRunningLevel(GetWorld());
}

void UIManager::Back() {
    // The test matters because resume sets time running: without it, this button would restart the
    // game behind the game-over screen.
    if (menuPause && menuPause->ActiveSelf()) resume();
}

void UIManager::Restart() {
    // The pause and game-over screens leave the scale at 0, so it is put back before the scene
    // loads again.
    GetWorld().Clock().SetTimeScale(1);
    SceneManager& scenes = GetWorld().Get<SceneManager>();
    const std::string current = scenes.ActiveSceneName();
    scenes.LoadScene(current);
}

void UIManager::GameOver() {
    // With time at 0 and the pause menu off, TogglePause does nothing, so the pause menu cannot
    // cover this screen.
    GetWorld().Clock().SetTimeScale(0);
    SetShown(gameOverScreen, true);
    SoundManager::PlayShared(gameOverSound);
}

void UIManager::MainMenu() {
    GetWorld().Get<SceneManager>().LoadScene(kMainMenuScene);
}

void UIManager::Levels() {
    GetWorld().Get<SceneManager>().LoadScene(kLevelMapScene);
}

void UIManager::nextLevel() {
    GetWorld().Clock().SetTimeScale(1);
    Store& store = GetWorld().Get<Store>();
    // A missing number reads as 0, so the first call stores 1; a stored 4 becomes 5. It is written
    // before the load, so the next scene can find it.
    store.SetInt(keys::kActualLvl, store.GetInt(keys::kActualLvl, 0) + 1);
    GetWorld().Get<SceneManager>().LoadScene(kDifficultyScene);
}

void UIManager::Quit() {
    // Looked up with Find because a world may have no application control; then a warning is
    // logged and the game goes on.
    if (ApplicationControl* control = GetWorld().Find<ApplicationControl>()) {
        control->Quit();
        return;
    }
    GetWorld().GetLog().Warning(GetObject().Path() + ": UIManager.Quit: this run cannot end the application");
}

EMBER_REGISTER_COMPONENT(UIManager);

}  // namespace ember
