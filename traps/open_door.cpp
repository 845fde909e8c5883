/*
 * Runs a locked door whose key panel and opening are separate steps. Trigger contacts keep
 * inTrigger current, each frame checks whether the key is gone, and the collect action, listened
 * to while the component is enabled, shows the panel with the count. Unlock, registered by name
 * beside PerformCollect, then relies on keyCollected to decide whether the door and panel are
 * switched off.
 */
#include "traps/open_door.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/text_label.hpp"

namespace ember {

void openDoor::Describe(TypeBuilder<openDoor>& t) {
    t.Field("inTrigger", &openDoor::inTrigger)
        .Field("lockDoor", &openDoor::lockDoor)
        .Field("unlock", &openDoor::unlock)
        .Field("keyCollected", &openDoor::keyCollected)
        .Field("key", &openDoor::key).Required()
        .Field("collect", &openDoor::collect)
        .Field("canvasObject", &openDoor::canvasObject)
        .Field("keyCount", &openDoor::keyCount)
        .Field("doorSound", &openDoor::doorSound)
        .Method("PerformCollect", &openDoor::PerformCollect)
        .Method("Unlock", &openDoor::Unlock);
}

// A door without its key would open for nothing (a missing key reads as taken): say so once.
void openDoor::OnStart() {
    if (!key) GetWorld().GetLog().Error(GetObject().Path() + ": field openDoor.key: not set; the door needs no key");
}

// Paired with OnDisable, so the callback, which captures this, does not stay subscribed while the
// component is off.
void openDoor::OnEnable() {
    listener_.Listen(*this, collect, [this] { PerformCollect(); });
}

void openDoor::OnDisable() { listener_.Stop(); }

void openDoor::OnFrame() {
    // The null test comes first, so ActiveInScene is not called on a missing key.
    if (!key || !key->ActiveInScene()) keyCollected = true;
}

void openDoor::OnTriggerEnter(Collider& other) {
    if (other.GetObject().CompareTag(tags::kPlayer)) inTrigger = true;
}

void openDoor::OnTriggerExit(Collider& other) {
    if (other.GetObject().CompareTag(tags::kPlayer)) inTrigger = false;
}

void openDoor::PerformCollect() {
    if (!inTrigger || unlock) return;
    if (canvasObject) canvasObject->SetActive(true);
    // Written only at this moment: a key taken while the panel is open shows after the next
    // collect.
    if (keyCount) keyCount->SetText(keyCollected ? "1 / 1" : "0 / 1");
}

void openDoor::Unlock() {
    if (!keyCollected) {
        GetWorld().GetLog().Info("cerrado");
        return;
    }
    if (doorSound) doorSound->Play();
    // From here on PerformCollect returns early, so the collect action cannot reopen the panel
    // closed below.
    unlock = true;
    if (lockDoor) lockDoor->SetActive(false);
    if (canvasObject) canvasObject->SetActive(false);
}

EMBER_REGISTER_COMPONENT(openDoor);

}  // namespace ember
