/*
 * Each frame the thrower turns to the player and, if the projectile for that side is not active in
 * the scene, plays the sound, sets the attack trigger and switches that projectile on. The two
 * projectiles are standing scene objects that are reused, not copied, so a side can throw again
 * only after its projectile has gone inactive.
 */
#include "enemies/enemy_throwable.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/render/animator.hpp"

namespace ember {
namespace {

// Replaces whatever x and y scale the object was given in the scene.
constexpr float kThrowerScale = 0.5f;

void SwitchOff(const Ref<SceneObject>& object) {
    if (SceneObject* target = object.Get()) target->SetActive(false);
}

}  // namespace

void EnemyThrowable::Describe(TypeBuilder<EnemyThrowable>& t) {
    t.Field("player", &EnemyThrowable::player)
        .Field("projectileRight", &EnemyThrowable::projectileRight)
        .Field("projectileLeft", &EnemyThrowable::projectileLeft)
        .Field("anim", &EnemyThrowable::anim)
        .Field("fireballSound", &EnemyThrowable::fireballSound)
        .Field("active", &EnemyThrowable::active)
        .Method("DeactivateThrowable", &EnemyThrowable::DeactivateThrowable)
        .Method("DeactivateProjectiles", &EnemyThrowable::DeactivateProjectiles);
}

void EnemyThrowable::OnStart() {
    player.Reset(GetWorld().FindWithTag(tags::kPlayer));
    anim.Reset(GetObject().GetComponent<Animator>());
}

void EnemyThrowable::OnFrame() {
    if (!GetObject().ActiveInScene() || !active || !player) return;
    const bool playerLeft = player->GetTransform().Position().x < GetTransform().Position().x;
    const float facing = playerLeft ? -kThrowerScale : kThrowerScale;
    GetTransform().SetLocalScale(Vector3(facing, kThrowerScale, 1));
    SceneObject* chosen = (playerLeft ? projectileLeft : projectileRight).Get();
    // The projectile's own flight is the only pacing. When the player changes sides mid-flight the
    // other projectile can start, so both may be out at once.
    if (!chosen || chosen->ActiveInScene()) return;
    if (fireballSound) fireballSound->Play();
    if (anim) anim->SetTrigger("attack");
    chosen->SetActive(true);
}

void EnemyThrowable::DeactivateThrowable() {
    // Without this, the next frame could switch a projectile straight back on.
    active = false;
    DeactivateProjectiles();
}

void EnemyThrowable::DeactivateProjectiles() {
    SwitchOff(projectileRight);
    SwitchOff(projectileLeft);
}

EMBER_REGISTER_COMPONENT(EnemyThrowable);

}  // namespace ember
