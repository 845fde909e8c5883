/*
 * Attacks on a fixed period, in two halves joined by the animation: OnFrame counts time and sets
 * the trigger, then RangedAttack takes a projectile from the pool and launches it. Both halves
 * reset cooldownTimer, so the period runs from the shot when one follows the trigger. Pool members
 * are told apart by their active state alone: an inactive one is free.
 */
#include "enemies/ranged_script.hpp"

#include "enemies/enemy_projectile2.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/render/animator.hpp"
#include "platform/system/log.hpp"

namespace ember {

void RangedScript::Describe(TypeBuilder<RangedScript>& t) {
    t.Field("attackCooldown", &RangedScript::attackCooldown)
        .Field("firepoint", &RangedScript::firepoint)
        .Field("fireballs", &RangedScript::fireballs)
        .Field("cooldownTimer", &RangedScript::cooldownTimer)
        .Field("fireballSound", &RangedScript::fireballSound)
        .Field("anim", &RangedScript::anim)
        .Field("player", &RangedScript::player)
        .Method("RangedAttack", &RangedScript::RangedAttack)
        .Method("FindFireball", &RangedScript::FindFireball);
}

void RangedScript::OnStart() {
    anim.Reset(GetObject().GetComponent<Animator>());
    player.Reset(GetWorld().FindWithTag(tags::kPlayer));
}

void RangedScript::OnFrame() {
    cooldownTimer += GetWorld().Clock().FrameTime();
    FacePlayer();
    // With the timer's default of infinity this holds on the first frame, so the first attack does
    // not wait.
    if (cooldownTimer >= attackCooldown) {
        // Reset already here, or the trigger would be set again on each frame until the animation
        // reaches its shot.
        cooldownTimer = 0;
        if (anim) anim->SetTrigger("rangedAttack");
    }
}

void RangedScript::FacePlayer() {
    if (!player) return;
    const bool playerLeft = player->GetTransform().Position().x < GetTransform().Position().x;
    // Replaces the whole local scale, so any other size given to the object is lost. At equal x
    // the enemy faces right.
    GetTransform().SetLocalScale(Vector3(playerLeft ? -1 : 1, 1, 1));
}

void RangedScript::RangedAttack() {
    if (fireballSound) fireballSound->Play();
    // Restarts the period at the shot: with a cooldown of 2 s and a shot 0.5 s after the trigger,
    // triggers come 2.5 s apart.
    cooldownTimer = 0;
    const int index = FindFireball();
    // The sound and the reset have already happened, so an attack that finds no free member still
    // costs a full period.
    if (index == -1) {
        GetWorld().GetLog().Warning("No se encontraron fireballs inactivos.");
        return;
    }
    // The index names a live member, since FindFireball passes over empty references. The shot is
    // placed before it is launched, so it starts from the firepoint.
    SceneObject& shot = *fireballs[static_cast<std::size_t>(index)];
    if (firepoint) shot.GetTransform().SetPosition(firepoint->Position());
    if (EnemyProjectile2* projectile = shot.GetComponent<EnemyProjectile2>()) projectile->ActivateProjectile();
}

// A member destroyed by something else is skipped rather than taken.
int RangedScript::FindFireball() {
    for (std::size_t i = 0; i < fireballs.size(); ++i) {
        SceneObject* member = fireballs[i].Get();
        if (!member || member->ActiveSelf()) continue;
        // Switching the member on is what reserves it: the next search skips it until it is
        // switched off again.
        member->SetActive(true);
        return static_cast<int>(i);
    }
    return -1;
}

EMBER_REGISTER_COMPONENT(RangedScript);

}  // namespace ember
