/*
 * Arms when the player steps in, then burns for a while. OnTriggerEnter starts ActivateFiretrap,
 * which warns in red, turns active on after a delay and off again later. Separately, playerHealth
 * remembers who is inside, and OnFrame deals damage only while both are set.
 */
#include "traps/firetrap.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "player/health.hpp"
#include "player/sound_manager.hpp"

namespace ember {

void Firetrap::Describe(TypeBuilder<Firetrap>& t) {
    t.Field("damage", &Firetrap::damage)
        .Field("activationDelay", &Firetrap::activationDelay)
        .Field("activeTime", &Firetrap::activeTime)
        .Field("anim", &Firetrap::anim)
        .Field("spriteRend", &Firetrap::spriteRend)
        .Field("triggered", &Firetrap::triggered)
        .Field("active", &Firetrap::active)
        .Field("playerHealth", &Firetrap::playerHealth)
        .Field("fireTrapSound", &Firetrap::fireTrapSound)
        .Field("child", &Firetrap::child);
}

void Firetrap::OnCreate() {
    anim.Reset(GetObject().GetComponent<Animator>());
    spriteRend.Reset(GetObject().GetComponent<SpriteRenderer>());
}

void Firetrap::OnFrame() {
    // Asks for damage on every frame of contact, so any pause between hits has to come from
    // TakeDamage.
    if (playerHealth && active) playerHealth->TakeDamage(damage);
}

void Firetrap::OnTriggerEnter(Collider& other) {
    if (!other.GetObject().CompareTag(tags::kPlayer)) return;
    // The triggered flag keeps a second entry from starting another cycle over a running one.
    if (!triggered) StartRoutine(ActivateFiretrap());
    playerHealth.Reset(other.GetObject().GetComponent<Health>());
    // Hurts at once when the fire is already burning; otherwise OnFrame takes over when active
    // turns on.
    if (playerHealth && active) playerHealth->TakeDamage(damage);
}

void Firetrap::OnTriggerExit(Collider& other) {
    // Forgetting the health stops the damage, while the cycle itself runs on to its end.
    if (other.GetObject().CompareTag(tags::kPlayer)) playerHealth.Reset();
}

// A remote trigger runs this on its own object, so the trap may be destroyed between two steps:
// each step after a wait checks that it is still there.
Routine Firetrap::ActivateFiretrap() {
    // Tells after each wait whether the trap still exists; no member may be touched before that
    // check.
    Ref<Firetrap> self(this);
    triggered = true;
    if (spriteRend) spriteRend->color = Color{1, 0, 0, 1};
    co_await WaitSeconds(activationDelay);
    if (!self) co_return;
    SoundManager::PlayShared(fireTrapSound);
    if (spriteRend) spriteRend->color = Color{1, 1, 1, 1};
    active = true;
    if (anim) anim->SetBool("activated", true);
    co_await WaitSeconds(activeTime);
    if (!self) co_return;
    // Opens the trap to a new cycle. With a delay of 1 and an active time of 2, it burns from
    // second 1 to 3 and can be set off again from 3.
    triggered = false;
    active = false;
    if (anim) anim->SetBool("activated", false);
}

EMBER_REGISTER_COMPONENT(Firetrap);

}  // namespace ember
