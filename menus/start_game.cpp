#include "menus/start_game.hpp"

#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/system/application_control.hpp"
#include "platform/system/log.hpp"

namespace ember {

void Start_game::Describe(TypeBuilder<Start_game>& t) {
    t.Field("gameOverScreen", &Start_game::gameOverScreen)
        .Method("Start_Game", &Start_game::Start_Game)
        .Method("Options", &Start_game::Options)
        .Method("Quit", &Start_game::Quit);
}

void Start_game::OnCreate() {
    if (gameOverScreen) gameOverScreen->SetActive(true);
}

// The level map picks the level; from there the difficulty screen starts it.
void Start_game::Start_Game() { GetWorld().Get<SceneManager>().LoadScene(kLevelMapScene); }

// An unknown scene number is logged by the scene manager and changes nothing.
void Start_game::Options() { GetWorld().Get<SceneManager>().LoadScene(kOptionsScene); }

void Start_game::Quit() {
    if (ApplicationControl* control = GetWorld().Find<ApplicationControl>()) {
        control->Quit();
    } else {
        GetWorld().GetLog().Error("Start_game.Quit: this run cannot end the application");
    }
}

EMBER_REGISTER_COMPONENT(Start_game);

}  // namespace ember
