/*
 * Drives a boss that walks toward the player and attacks on the way. Each frame OnFrame advances
 * three timers and, from the player's horizontal distance, calls either MoveInDirection or
 * DirectionChange. MoveInDirection releases the ranged attacks that are due, then strikes or takes
 * a step. A strike only starts the animation and the sound; the damage comes later through
 * DamagePlayer, which looks for the player again. When the component is disabled, the boss's own
 * health decides whether its shots are withdrawn.
 */
#include "bosses/boss1_attacks.hpp"

#include <cmath>

#include "bosses/gun_boss.hpp"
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

void Boss1Attacks::Describe(TypeBuilder<Boss1Attacks>& t) {
    t.Field("player", &Boss1Attacks::player)
        .Field("enemy", &Boss1Attacks::enemy)
        .Field("speed", &Boss1Attacks::speed)
        .Field("initScale", &Boss1Attacks::initScale)
        .Field("idleDuration", &Boss1Attacks::idleDuration)
        .Field("idleTimer", &Boss1Attacks::idleTimer)
        .Field("anim", &Boss1Attacks::anim)
        .Field("playerHealth", &Boss1Attacks::playerHealth)
        .Field("attackCooldown", &Boss1Attacks::attackCooldown)
        .Field("range", &Boss1Attacks::range)
        .Field("colliderDistance", &Boss1Attacks::colliderDistance)
        .Field("boxCollider", &Boss1Attacks::boxCollider)
        .Field("playerLayer", &Boss1Attacks::playerLayer)
        .Field("cooldownTimer", &Boss1Attacks::cooldownTimer)
        .Field("cooldownTimerFireball", &Boss1Attacks::cooldownTimerFireball)
        .Field("cooldownTimerFireballRanged", &Boss1Attacks::cooldownTimerFireballRanged)
        .Field("attackSound", &Boss1Attacks::attackSound)
        .Field("rangedSound", &Boss1Attacks::rangedSound)
        .Field("volleySound", &Boss1Attacks::volleySound)
        .Field("fireball", &Boss1Attacks::fireball)
        .Field("explode", &Boss1Attacks::explode)
        .Field("guns", &Boss1Attacks::guns)
        .Field("movingLeft", &Boss1Attacks::movingLeft)
        .Field("VarsValues", &Boss1Attacks::VarsValues).Required()
        .Field("rewards", &Boss1Attacks::rewards)
        .Field("rewardsShown", &Boss1Attacks::rewardsShown)
        .Method("DamagePlayer", &Boss1Attacks::DamagePlayer)
        .Method("AppearRewards", &Boss1Attacks::AppearRewards);
}

void Boss1Attacks::OnCreate() {
    // An unset body falls back to the boss's own transform. This must come before the next line,
    // which reads the scale through it.
    if (!enemy) enemy.Reset(&GetTransform());
    // Recorded before any mirroring, so that each facing is worked out from the original size.
    initScale = enemy->LocalScale();
    if (!anim) anim.Reset(GetObject().GetComponent<Animator>());
}

void Boss1Attacks::OnStart() {
    // Replaces whatever the field held before.
    player.Reset(GetWorld().FindWithTag(tags::kPlayer));
    health_.Reset(GetObject().GetComponent<Health>());
    Log& log = GetWorld().GetLog();
    const std::string& path = GetObject().Path();
    if (!player) log.Error(path + ": Boss1Attacks: no object tagged \"Player\" in the scene; the boss stands still");
    if (!boxCollider) log.Error(path + ": field Boss1Attacks.boxCollider: not set; the boss never strikes");
    if (!fireball) log.Warning(path + ": field Boss1Attacks.fireball: not set; the boss releases no homing ball");
    // The ids are looked up once here; every later use is guarded by the same test for an
    // animator.
    if (anim) {
        moving_ = anim->ParameterId("moving");
        meleeAttack_ = anim->ParameterId("meleeAttack");
        rangedAttack_ = anim->ParameterId("rangedAttack");
    }
}

void Boss1Attacks::OnFrame() {
    // Comes before the early return, so the flag is kept up to date even without a player.
    explode = !fireball || !fireball->ActiveInScene();
    if (!player || !enemy) return;
    // Positive when the player is to the right of the body.
    const float dx = player->GetTransform().Position().x - enemy->Position().x;
    const float dt = GetWorld().Clock().FrameTime();
    cooldownTimer += dt;
    cooldownTimerFireball += dt;
    cooldownTimerFireballRanged += dt;
    // Both directions share one threshold at +1. With the player 0.5 to the right, a boss walking
    // left keeps going, while one walking right pauses and turns. Attacks start only from
    // MoveInDirection, so none begins during the pause, though the timers run on.
    if (movingLeft) {
        if (dx < kTurnDistance) MoveInDirection(-1);
        else DirectionChange();
    } else {
        if (dx > kTurnDistance) MoveInDirection(1);
        else DirectionChange();
    }
}

void Boss1Attacks::DirectionChange() {
    if (anim) anim->SetBool(moving_, false);
    idleTimer += GetWorld().Clock().FrameTime();
    // The timer is not cleared here; the next walking step in MoveInDirection does that.
    if (idleTimer > idleDuration) movingLeft = !movingLeft;
}

// Both ranged attacks can go off in the same frame, and neither stops the walk: unless the player
// is in sight, "moving" is set again below and the step is taken.
void Boss1Attacks::MoveInDirection(int direction) {
    // A homing ball without a ball object would leave explode true for ever: nothing to release.
    if (cooldownTimerFireball > kFireballCooldown && explode && fireball) {
        Halt();
        FireballFollow();
    }
    if (cooldownTimerFireballRanged > kVolleyCooldown) {
        Halt();
        RangedAttack();
    }
    // The boss holds its ground while the player is in the box, even when the strike is still
    // cooling down.
    if (PlayerInSight()) {
        Halt();
        MeleeAttack();
        return;
    }
    idleTimer = 0;
    if (anim) anim->SetBool(moving_, true);
    // The absolute value makes the facing depend on direction alone: a recorded x of -2 gives 2
    // when walking right and -2 when walking left.
    enemy->SetLocalScale(
        Vector3(std::abs(initScale.x) * static_cast<float>(direction), initScale.y, initScale.z));
    const Vector3 at = enemy->Position();
    const float step = GetWorld().Clock().FrameTime() * static_cast<float>(direction) * speed;
    enemy->SetPosition(Vector3(at.x + step, at.y, at.z));
}

void Boss1Attacks::Halt() {
    if (anim) anim->SetBool(moving_, false);
}

void Boss1Attacks::MeleeAttack() {
    // The cooldown defaults to infinity, and adding frame time leaves it there, so the first
    // strike need not wait. playerHealth was set by the sight test just before the call.
    if (cooldownTimer < attackCooldown || !playerHealth || !playerHealth->GetObject().CompareTag(tags::kPlayer)) {
        return;
    }
    Halt();
    cooldownTimer = 0;
    if (anim) anim->SetTrigger(meleeAttack_);
    SoundManager::PlayShared(attackSound);
}

// The caller must have checked that fireball is set.
void Boss1Attacks::FireballFollow() {
    // Copying the local position puts the ball on the boss only because both have the same parent.
    fireball->GetTransform().SetLocalPosition(GetTransform().LocalPosition());
    Halt();
    cooldownTimerFireball = 0;
    if (anim) anim->SetTrigger(rangedAttack_);
    SoundManager::PlayShared(rangedSound);
    // The body puts itself out when it hits; a new ball needs it back, or the homing part would see
    // it gone and put the ball out on its first frame.
    Transform& ball = fireball->GetTransform();
    for (int i = 0; i < ball.ChildCount(); ++i) ball.GetChild(i).GetObject().SetActive(true);
    // Switched on last, once the ball is in place and its children are back.
    fireball->SetActive(true);
}

void Boss1Attacks::RangedAttack() {
    // The timer restarts even when there are no guns to fire, so the volley sound still keeps its
    // interval.
    cooldownTimerFireballRanged = 0;
    SoundManager::PlayShared(volleySound);
    for (const Ref<GunBoss>& gun : guns) {
        if (GunBoss* g = gun.Get()) g->Shoot();
    }
}

// The sight box follows the body's facing: a mirrored boss looks to its left.
bool Boss1Attacks::PlayerInSight() {
    const SightResult sight =
        LookInSightBox(GetWorld(), GetTransform(), boxCollider.Get(), range, colliderDistance, playerLayer);
    if (!sight.seen) return false;
    // Kept after the player leaves the box: a failed look returns earlier and leaves the old
    // reference, so a set playerHealth does not mean the player is in reach.
    playerHealth.Reset(sight.player);
    return true;
}

void Boss1Attacks::DamagePlayer() {
    // The strike's hit frame may come after the killing blow; a beaten boss hurts no one.
    if (!Enabled() || Beaten()) return;
    // The look comes first because it refreshes playerHealth. A player who stepped out of the box
    // since the swing began is not hurt.
    if (!PlayerInSight() || !playerHealth || !VarsValues) return;
    playerHealth->TakeDamage(VarsValues->damageEnenemy);
}

void Boss1Attacks::AppearRewards() {
    if (rewardsShown) return;
    // Set before the loop, so a call made while the rewards are being switched on returns at once.
    rewardsShown = true;
    for (const Ref<SceneObject>& reward : rewards) {
        if (SceneObject* object = reward.Get()) object->SetActive(true);
    }
}

// Death switches these attacks off (through Health's list); whatever the boss still has in the air
// goes with it, so a beaten boss cannot kill the player on the way to the rewards.
void Boss1Attacks::OnDisable() {
    // A boss disabled with hit points left keeps its shots in the air.
    if (Beaten()) CallOffShots();
}

// Health switches the attacks off before it marks itself dead, so its hit points tell.
bool Boss1Attacks::Beaten() const {
    // Without a Health component the boss never counts as beaten.
    return health_ && (health_->dead || health_->currentHealth() <= 0);
}

void Boss1Attacks::CallOffShots() {
    if (SceneObject* ball = fireball.Get(); ball && ball->ActiveSelf()) ball->SetActive(false);
    for (const Ref<GunBoss>& gun : guns) {
        if (GunBoss* g = gun.Get()) g->RemoveBullets();
    }
}

EMBER_REGISTER_COMPONENT(Boss1Attacks);

}  // namespace ember
