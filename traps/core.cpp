/*
 * Lets the player take an object once its guard is gone. The trigger callbacks maintain inTrigger,
 * the collect action calls PerformCollect between OnEnable and OnDisable, and an accepted press
 * plays the sound and schedules Deactivate.
 */
#include "traps/core.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/physics/collider.hpp"

namespace ember {

void Core::Describe(TypeBuilder<Core>& t) {
    t.Field("collect", &Core::collect)
        .Field("enemy", &Core::enemy).Required()
        .Field("inTrigger", &Core::inTrigger)
        .Field("collectSound", &Core::collectSound)
        .Method("PerformCollect", &Core::PerformCollect)
        .Method("Deactivate", &Core::Deactivate);
}

void Core::OnEnable() {
    listener_.Listen(*this, collect, [this] { PerformCollect(); });
}

void Core::OnDisable() { listener_.Stop(); }

void Core::OnTriggerEnter(Collider& other) {
    if (other.GetObject().CompareTag(tags::kPlayer)) inTrigger = true;
}

void Core::OnTriggerExit(Collider& other) {
    if (other.GetObject().CompareTag(tags::kPlayer)) inTrigger = false;
}

void Core::PerformCollect() {
    // An empty enemy reference counts as gone, so the core can then be taken at once.
    if (!inTrigger || (enemy && enemy->ActiveInScene())) return;
    if (collectSound) collectSound->Play();
    // The object stays switched on for this one second after the press, and the name must match
    // the one registered in Describe.
    InvokeLater("Deactivate", kDeactivateDelay);
}

void Core::Deactivate() { GetObject().SetActive(false); }

EMBER_REGISTER_COMPONENT(Core);

}  // namespace ember
