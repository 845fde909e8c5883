#include "player/healthbar.hpp"

#include <string>

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/store/store.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/image.hpp"
#include "player/health.hpp"
#include "save/store_keys.hpp"

namespace ember {

void Healthbar::Describe(TypeBuilder<Healthbar>& t) {
    t.Field("playerHealth", &Healthbar::playerHealth)
        .Field("totalhealthbar", &Healthbar::totalhealthbar)
        .Field("currenthealBar", &Healthbar::currenthealBar)
        .Field("player", &Healthbar::player);
}

void Healthbar::OnStart() {
    const int skin = GetWorld().Get<Store>().GetInt(keys::kEquipedSkin, 0);
    const bool inRange = skin >= 0 && skin < static_cast<int>(player.size());
    SceneObject* chosen = inRange ? player[static_cast<std::size_t>(skin)].Get() : nullptr;
    if (!chosen) {
        GetWorld().GetLog().Error(GetObject().Path() +
                                  ": field Healthbar.player: no player object for skin " +
                                  std::to_string(skin));
        return;
    }
    playerHealth.Reset(chosen->GetComponent<Health>());
}

// Both bars are read every frame rather than on start: the player's Health may start after the
// bar (the canvas can come first in a scene), and its maximum is only known once it has.
void Healthbar::OnFrame() {
    if (!playerHealth) return;
    if (totalhealthbar) totalhealthbar->SetFillFraction(playerHealth->startingHealth / kFullBar);
    if (currenthealBar) currenthealBar->SetFillFraction(playerHealth->currentHealth() / kFullBar);
}

EMBER_REGISTER_COMPONENT(Healthbar);

}  // namespace ember
