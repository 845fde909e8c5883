/*
 * Moves spikes between two local heights when collect is pressed inside the lever's trigger. The
 * height itself decides which way a press goes, while active publishes the outcome for
 * DamageEnemyTrap, which copies it every frame to know whether to hurt.
 */
#include "traps/appear_spike.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/physics/collider.hpp"
#include "player/sound_manager.hpp"
#include "traps/lever.hpp"

namespace ember {

void AppearSpike::Describe(TypeBuilder<AppearSpike>& t) {
    t.Field("spike", &AppearSpike::spike)
        .Field("inTrigger", &AppearSpike::inTrigger)
        .Field("active", &AppearSpike::active)
        .Field("switchSFX", &AppearSpike::switchSFX)
        .Field("collect", &AppearSpike::collect)
        .Method("PerformCollect", &AppearSpike::PerformCollect)
        .Method("Active", &AppearSpike::Active);
}

void AppearSpike::OnEnable() {
    listener_.Listen(*this, collect, [this] { PerformCollect(); });
}

void AppearSpike::OnDisable() { listener_.Stop(); }

void AppearSpike::OnTriggerEnter(Collider& other) {
    if (other.GetObject().CompareTag(tags::kPlayer)) inTrigger = true;
}

void AppearSpike::OnTriggerExit(Collider& other) {
    if (other.GetObject().CompareTag(tags::kPlayer)) inTrigger = false;
}

void AppearSpike::PerformCollect() {
    if (inTrigger) Active();
}

// Only exactly 0 counts as lowered: spikes placed at any other height go down on the first press.
void AppearSpike::Active() {
    // The exact comparison works between presses because the lowered height is written below as a
    // plain 0. From 0 a press gives 0.07 and active true; the next press reads 0.07 and gives 0
    // and active false. With no spike set, lowered is false, so active stays false.
    const bool lowered = spike && spike->GetTransform().LocalPosition().y == 0;
    // Writes the whole local position, so x and z become 0 too.
    if (spike) spike->GetTransform().SetLocalPosition(Vector3(0, lowered ? kRaisedHeight : 0, 0));
    lever::SetAngle(GetTransform(), lowered ? lever::kOnAngle : lever::kOffAngle);
    active = lowered;
    SoundManager::PlayShared(switchSFX);
}

EMBER_REGISTER_COMPONENT(AppearSpike);

}  // namespace ember
