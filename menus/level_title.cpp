/*
 * Reads the chosen level from the store once, on start, and shows it in the label as a localized
 * text.
 */
#include "menus/level_title.hpp"

#include "menus/level_map_page.hpp"

#include <string>

#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/text_label.hpp"
#include "save/store_keys.hpp"

namespace ember {

void LevelTitle::Describe(TypeBuilder<LevelTitle>& t) {
    t.Field("label", &LevelTitle::label).Required();
}

void LevelTitle::OnStart() {
    if (!label) return;
    // The number fills "{0}" of the shared level text; with nothing stored it is 0.
    const std::string number = std::to_string(GetWorld().Get<Store>().GetInt(keys::kActualLvl, 0));
    label->SetTextId(std::string(LevelMapPage::kLevelNumberText), {number});
}

EMBER_REGISTER_COMPONENT(LevelTitle);

}  // namespace ember
