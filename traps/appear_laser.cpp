/*
 * Runs a lever: the trigger callbacks note whether the player is beside it, the collect action
 * asks for a switch, and Active flips beam, emitter and lever angle together.
 */
#include "traps/appear_laser.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/physics/collider.hpp"
#include "traps/lever.hpp"

namespace ember {

void AppearLaser::Describe(TypeBuilder<AppearLaser>& t) {
    t.Field("laser", &AppearLaser::laser)
        .Field("baseLaser", &AppearLaser::baseLaser)
        .Field("inTrigger", &AppearLaser::inTrigger)
        .Field("switchSound", &AppearLaser::switchSound)
        .Field("collect", &AppearLaser::collect)
        .Method("PerformCollect", &AppearLaser::PerformCollect)
        .Method("Active", &AppearLaser::Active);
}

void AppearLaser::OnEnable() {
    // The callback holds `this`, so it is registered only while the component is enabled and
    // stopped in OnDisable.
    listener_.Listen(*this, collect, [this] { PerformCollect(); });
}

void AppearLaser::OnDisable() { listener_.Stop(); }

void AppearLaser::OnTriggerEnter(Collider& other) {
    if (other.GetObject().CompareTag(tags::kPlayer)) inTrigger = true;
}

void AppearLaser::OnTriggerExit(Collider& other) {
    if (other.GetObject().CompareTag(tags::kPlayer)) inTrigger = false;
}

void AppearLaser::PerformCollect() {
    if (inTrigger) Active();
}

// Does not look at inTrigger; only PerformCollect does.
void AppearLaser::Active() {
    if (switchSound) switchSound->Play();
    // Read before anything is switched, as emitter and angle follow from it. Without a beam it is
    // false, so the lever goes to the on angle every time.
    const bool wasOn = laser && laser->ActiveSelf();
    if (baseLaser) baseLaser->SetActive(wasOn);
    if (laser) laser->SetActive(!wasOn);
    lever::SetAngle(GetTransform(), wasOn ? lever::kOffAngle : lever::kOnAngle);
}

EMBER_REGISTER_COMPONENT(AppearLaser);

}  // namespace ember
