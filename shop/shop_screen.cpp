/*
 * Switches the shop scene between its panels and leaves it for the level map, keeping shownPanel
 * equal to the last valid index asked for.
 */
#include "shop/shop_screen.hpp"

#include <string>

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/system/log.hpp"

namespace ember {

void ShopScreen::Describe(TypeBuilder<ShopScreen>& t) {
    t.Field("panels", &ShopScreen::panels)
        .Field("shownPanel", &ShopScreen::shownPanel)
        .Method("ShowPanel", &ShopScreen::ShowPanel)
        .Method("Back", &ShopScreen::Back);
}

void ShopScreen::OnStart() {
    // Goes through ShowPanel so the starting index gets the same range check as a tab press.
    ShowPanel(shownPanel);
}

void ShopScreen::ShowPanel(int index) {
    if (index < 0 || index >= static_cast<int>(panels.size())) {
        GetWorld().GetLog().Warning("ShopScreen \"" + GetObject().Path() + "\": field panels: no panel " +
                                    std::to_string(index) + " of " + std::to_string(panels.size()));
        // Leaves shownPanel and the panels as they were.
        return;
    }
    shownPanel = index;
    // Hide first, so the panel shown becomes active last and its refresh sees every other's writes.
    for (std::size_t i = 0; i < panels.size(); ++i) {
        // Empty references are skipped, and the requested panel is left alone, so picking the open
        // tab again does not switch it off and on.
        if (panels[i] && static_cast<int>(i) != index) panels[i]->SetActive(false);
    }
    if (SceneObject* panel = panels[static_cast<std::size_t>(index)].Get()) panel->SetActive(true);
}

void ShopScreen::Back() {
    GetWorld().Get<SceneManager>().LoadScene(kLevelMapScene);
}

EMBER_REGISTER_COMPONENT(ShopScreen);

}  // namespace ember
