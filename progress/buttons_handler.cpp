/*
 * Answers the result dialog's buttons by setting the time scale to 1 and asking the scene manager
 * for a scene: the active one again for Restart and NextLevel, the level map for Menu.
 */
#include "progress/buttons_handler.hpp"

#include <string>

#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/scene_manager.hpp"

namespace ember {
namespace {

// The level map's number in the game's scene list.
constexpr int kLevelMapScene = 1;

void ReloadCurrentScene(World& world) {
    world.Clock().SetTimeScale(1);
    SceneManager& scenes = world.Get<SceneManager>();
    // Held as a local copy, so the name does not depend on the scene manager's own state while it
    // loads.
    const std::string current = scenes.ActiveSceneName();
    scenes.LoadScene(current);
}

}  // namespace

void ButtonsHandler::Describe(TypeBuilder<ButtonsHandler>& t) {
    t.Method("Restart", &ButtonsHandler::Restart)
        .Method("NextLevel", &ButtonsHandler::NextLevel)
        .Method("Menu", &ButtonsHandler::Menu);
}

void ButtonsHandler::Restart() {
    ReloadCurrentScene(GetWorld());
}

void ButtonsHandler::NextLevel() {
    ReloadCurrentScene(GetWorld());
}

void ButtonsHandler::Menu() {
    GetWorld().Clock().SetTimeScale(1);
    GetWorld().Get<SceneManager>().LoadScene(kLevelMapScene);
}

EMBER_REGISTER_COMPONENT(ButtonsHandler);

}  // namespace ember
