/*
 * Switches a scene object on and off from a lever. The trigger callbacks keep inTrigger current,
 * and the collect action, listened to from OnEnable until OnDisable, reaches Active through
 * PerformCollect, which drops the press while inTrigger is false. No separate on/off flag is kept:
 * the platform's own switch is the state, and the lever's angle is worked out from it on each
 * press.
 */
#include "traps/appear_platform.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/physics/collider.hpp"
#include "player/sound_manager.hpp"
#include "traps/lever.hpp"

namespace ember {

void AppearPlatform::Describe(TypeBuilder<AppearPlatform>& t) {
    t.Field("numberPlatform", &AppearPlatform::numberPlatform)
        .Field("platform", &AppearPlatform::platform)
        .Field("inTrigger", &AppearPlatform::inTrigger)
        .Field("switchSFX", &AppearPlatform::switchSFX)
        .Field("collect", &AppearPlatform::collect)
        .Method("PerformCollect", &AppearPlatform::PerformCollect)
        .Method("Active", &AppearPlatform::Active);
}

void AppearPlatform::OnEnable() {
    listener_.Listen(*this, collect, [this] { PerformCollect(); });
}

void AppearPlatform::OnDisable() { listener_.Stop(); }

void AppearPlatform::OnTriggerEnter(Collider& other) {
    if (other.GetObject().CompareTag(tags::kPlayer)) inTrigger = true;
}

void AppearPlatform::OnTriggerExit(Collider& other) {
    if (other.GetObject().CompareTag(tags::kPlayer)) inTrigger = false;
}

void AppearPlatform::PerformCollect() {
    if (inTrigger) Active();
}

void AppearPlatform::Active() {
    SoundManager::PlayShared(switchSFX);
    // Read before SetActive, because the lever's angle below needs the state from before the
    // switch. With no platform set this is false, so the lever goes to kOnAngle.
    const bool wasOn = platform && platform->ActiveSelf();
    if (platform) platform->SetActive(!wasOn);
    lever::SetAngle(GetTransform(), wasOn ? lever::kOffAngle : lever::kOnAngle);
}

EMBER_REGISTER_COMPONENT(AppearPlatform);

}  // namespace ember
