/*
 * Tints a panel over the scene from the stored brightness, once on start, and offers a button
 * method that loads the main menu.
 */
#include "menus/scenes_brigh.hpp"

#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/image.hpp"
#include "save/store_keys.hpp"

namespace ember {

void scenesBrigh::Describe(TypeBuilder<scenesBrigh>& t) {
    t.Field("panelBrillo", &scenesBrigh::panelBrillo)
        .Field("value", &scenesBrigh::value)
        .Field("valorBlack", &scenesBrigh::valorBlack)
        .Field("valorWhite", &scenesBrigh::valorWhite)
        .Method("Menu", &scenesBrigh::Menu);
}
EMBER_REGISTER_COMPONENT(scenesBrigh);

void scenesBrigh::OnStart() {
    value = GetWorld().Get<Store>().GetFloat(keys::kBrillo, defaults::kBrillo);
    // The alphas are the distance from the middle, 0.5: a value of 0.2 gives black 0.3 and white
    // -0.3, and only the positive one is used.
    valorBlack = (1 - value) - 0.5f;
    valorWhite = value - 0.5f;
    if (!panelBrillo) return;
    // At exactly 0.5 neither line applies and the panel keeps its own colour.
    if (value < 0.5f) panelBrillo->SetColor(Color{0, 0, 0, valorBlack});
    if (value > 0.5f) panelBrillo->SetColor(Color{1, 1, 1, valorWhite});
}

void scenesBrigh::Menu() { GetWorld().Get<SceneManager>().LoadScene(kMainMenuScene); }

}  // namespace ember
