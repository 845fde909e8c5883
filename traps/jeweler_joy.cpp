/*
 * Tracks whether the player is beside the object and, on the collect action, plays a sound and
 * schedules the object's switching off. The delayed call goes by name, so the string in
 * PerformCollect and the one registered in Describe have to stay the same.
 */
#include "traps/jeweler_joy.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/physics/collider.hpp"

namespace ember {

void JewelerJoy::Describe(TypeBuilder<JewelerJoy>& t) {
    t.Field("collectSound", &JewelerJoy::collectSound)
        .Field("collect", &JewelerJoy::collect)
        .Field("inTrigger", &JewelerJoy::inTrigger)
        .Method("PerformCollect", &JewelerJoy::PerformCollect)
        .Method("Deactivate", &JewelerJoy::Deactivate);
}

void JewelerJoy::OnEnable() {
    listener_.Listen(*this, collect, [this] { PerformCollect(); });
}

void JewelerJoy::OnDisable() { listener_.Stop(); }

void JewelerJoy::OnTriggerEnter(Collider& other) {
    if (other.GetObject().CompareTag(tags::kPlayer)) inTrigger = true;
}

void JewelerJoy::OnTriggerExit(Collider& other) {
    if (other.GetObject().CompareTag(tags::kPlayer)) inTrigger = false;
}

void JewelerJoy::PerformCollect() {
    if (!inTrigger) return;
    if (collectSound) collectSound->Play();
    // The object stays active during the delay, so a Jeweler whose Joy is this object still asks
    // for it until the half second is over.
    InvokeLater("Deactivate", kDeactivateDelay);
}

void JewelerJoy::Deactivate() { GetObject().SetActive(false); }

EMBER_REGISTER_COMPONENT(JewelerJoy);

}  // namespace ember
