/*
 * Holds what the coin components share: a check that the coin is still there to take, and the
 * sound and count that follow. Callers must run the check first, since CountCoin does not repeat
 * it.
 */
#include "progress/coin_pickup.hpp"

#include <string>

#include "platform/core/component.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/world.hpp"
#include "platform/system/log.hpp"
#include "player/sound_manager.hpp"
#include "progress/controller_chests_count.hpp"

namespace ember {

bool CoinAlreadyTaken(const SceneObject& coin) {
    // Starts at the coin itself and stops when Parent gives null, so a mark on an ancestor at
    // whatever height is found.
    for (const SceneObject* object = &coin; object; object = object->Parent()) {
        if (object->IsMarkedForDestruction()) return true;
    }
    return false;
}

// The coin argument serves only to reach the log and the object's path when the counter is unset.
void CountCoin(Component& coin, std::string_view kind, const AssetRef<AudioClip>& pickupSound,
               const Ref<ControllerChestsCount>& counter) {
    SoundManager::PlayShared(pickupSound);
    if (ControllerChestsCount* count = counter.Get()) {
        count->updateCoin();
    } else {
        coin.GetWorld().GetLog().Error(coin.GetObject().Path() + ": field " + std::string(kind) +
                                       ".chest: not set; the coin was not counted");
    }
}

}  // namespace ember
