/*
 * Each frame the enemy adds to its cooldown, looks for the player in a box in front of it and,
 * when ready, sets the strike animation and plays its sound. No damage is dealt there:
 * DamagePlayer, registered by name, does that after looking again. An EnemyPatrol on this object
 * or an ancestor is switched off while the player is in sight.
 */
#include "enemies/melee_enemy.hpp"

#include "enemies/enemy_patrol.hpp"
#include "enemies/sight_box.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/render/animator.hpp"
#include "platform/system/log.hpp"
#include "player/health.hpp"
#include "player/sound_manager.hpp"
#include "player/var_values.hpp"

namespace ember {

void MeleeEnemy::Describe(TypeBuilder<MeleeEnemy>& t) {
    t.Field("VarsValues", &MeleeEnemy::VarsValues).Required()
        .Field("attackCooldown", &MeleeEnemy::attackCooldown)
        .Field("range", &MeleeEnemy::range)
        .Field("colliderDistance", &MeleeEnemy::colliderDistance)
        .Field("boxCollider", &MeleeEnemy::boxCollider)
        .Field("playerLayer", &MeleeEnemy::playerLayer)
        .Field("cooldownTimer", &MeleeEnemy::cooldownTimer)
        .Field("attackSound", &MeleeEnemy::attackSound)
        .Field("anim", &MeleeEnemy::anim)
        .Field("playerHealth", &MeleeEnemy::playerHealth)
        .Field("enemyPatrol", &MeleeEnemy::enemyPatrol)
        .Method("DamagePlayer", &MeleeEnemy::DamagePlayer);
}

void MeleeEnemy::OnCreate() {
    anim.Reset(GetObject().GetComponent<Animator>());
    enemyPatrol.Reset(GetObject().GetComponentInParent<EnemyPatrol>());
}

void MeleeEnemy::OnStart() {
    if (!boxCollider) {
        GetWorld().GetLog().Error(GetObject().Path() +
                                  ": field MeleeEnemy.boxCollider: not set; the enemy never sees the player");
    }
}

void MeleeEnemy::OnFrame() {
    // Runs with or without a player in sight, so an enemy that has waited long enough strikes on
    // first sight.
    cooldownTimer += GetWorld().Clock().FrameTime();
    // The order matters: PlayerInSight stores the Health that CanStrike then reads.
    if (PlayerInSight() && CanStrike()) {
        cooldownTimer = 0;
        if (anim) anim->SetTrigger("meleeAttack");
        SoundManager::PlayShared(attackSound);
    }
    // Set both ways each frame, so the patrol comes back as soon as the player leaves the box.
    if (EnemyPatrol* patrol = enemyPatrol.Get()) patrol->SetEnabled(!PlayerInSight());
}

bool MeleeEnemy::CanStrike() const {
    return cooldownTimer >= attackCooldown && playerHealth &&
           playerHealth->GetObject().CompareTag(tags::kPlayer);
}

// The box is pushed along the enemy's facing: a mirrored enemy (negative x scale) looks to its left.
bool MeleeEnemy::PlayerInSight() {
    const SightResult sight =
        LookInSightBox(GetWorld(), GetTransform(), boxCollider.Get(), range, colliderDistance, playerLayer);
    if (!sight.seen) return false;
    // A miss leaves the earlier Health in place, so this field alone does not mean the player is
    // in sight.
    playerHealth.Reset(sight.player);
    return true;
}

void MeleeEnemy::DamagePlayer() {
    // A player who has left the box since the strike began takes no damage.
    if (!PlayerInSight() || !playerHealth) return;
    if (!VarsValues) {
        GetWorld().GetLog().Error(GetObject().Path() +
                                  ": field MeleeEnemy.VarsValues: not set; the strike deals no damage");
        return;
    }
    playerHealth->TakeDamage(VarsValues->damageEnenemy);
}

EMBER_REGISTER_COMPONENT(MeleeEnemy);

}  // namespace ember
