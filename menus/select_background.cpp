/*
 * Picks one of two backdrops once, on start, from the level number in the store; a later change to
 * that number is not followed.
 */
#include "menus/select_background.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/store/store.hpp"
#include "save/store_keys.hpp"

namespace ember {

void SelectBackground::Describe(TypeBuilder<SelectBackground>& t) {
    t.Field("World1", &SelectBackground::World1)
        .Field("World2", &SelectBackground::World2)
        .Field("actualLvl", &SelectBackground::actualLvl);
}

void SelectBackground::OnStart() {
    actualLvl = GetWorld().Get<Store>().GetInt(keys::kActualLvl, 0);
    // 14 still shows the first backdrop, 15 the second; an unset key reads as 0 and shows the
    // first.
    const bool secondWorld = actualLvl > kLastLevelOfWorld1;
    if (World1) World1->SetActive(!secondWorld);
    if (World2) World2->SetActive(secondWorld);
}

EMBER_REGISTER_COMPONENT(SelectBackground);

}  // namespace ember
