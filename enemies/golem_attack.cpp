/*
 * Each frame the golem turns to the player, tests the long sight box and then idles, strikes where
 * it stands or walks forward while striking. Attack only sets an animation trigger; the damage
 * comes through DamagePlayer, which tests the short box afresh. Both sight tests share SeeWith,
 * which stores the Health seen and may also set the idle trigger.
 */
#include "enemies/golem_attack.hpp"

#include "enemies/enemy_patrol.hpp"
#include "enemies/sight_box.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/render/animator.hpp"
#include "platform/system/log.hpp"
#include "player/health.hpp"
#include "player/var_values.hpp"

namespace ember {

namespace {
constexpr float kFacingScale = 0.4f;
}

void GolemAttack::Describe(TypeBuilder<GolemAttack>& t) {
    t.Field("VarsValues", &GolemAttack::VarsValues).Required()
        .Field("range", &GolemAttack::range)
        .Field("colliderDistance", &GolemAttack::colliderDistance)
        .Field("boxCollider", &GolemAttack::boxCollider)
        .Field("colliderDistance2", &GolemAttack::colliderDistance2)
        .Field("range2", &GolemAttack::range2)
        .Field("playerLayer", &GolemAttack::playerLayer)
        .Field("attackSound", &GolemAttack::attackSound)
        .Field("player", &GolemAttack::player)
        .Field("left", &GolemAttack::left)
        .Field("right", &GolemAttack::right)
        .Field("anim", &GolemAttack::anim)
        .Field("playerHealth", &GolemAttack::playerHealth)
        .Field("enemyPatrol", &GolemAttack::enemyPatrol)
        .Field("speed", &GolemAttack::speed)
        .Field("direction", &GolemAttack::direction)
        .Field("attackCooldown", &GolemAttack::attackCooldown)
        .Field("cooldownTimer", &GolemAttack::cooldownTimer)
        .Method("DamagePlayer", &GolemAttack::DamagePlayer);
}

void GolemAttack::OnCreate() {
    anim.Reset(GetObject().GetComponent<Animator>());
    enemyPatrol.Reset(GetObject().GetComponentInParent<EnemyPatrol>());
}

void GolemAttack::OnStart() {
    player.Reset(GetWorld().FindWithTag(tags::kPlayer));
    if (!boxCollider) {
        GetWorld().GetLog().Error(GetObject().Path() +
                                  ": field GolemAttack.boxCollider: not set; the golem never sees the player");
    }
}

bool GolemAttack::SeeWith(float boxRange, float distance) {
    const SightResult sight =
        LookInSightBox(GetWorld(), GetTransform(), boxCollider.Get(), boxRange, distance, playerLayer);
    if (sight.seen) {
        // Kept after the player leaves the box, so it shows who was last seen, not who is in sight
        // now.
        playerHealth.Reset(sight.player);
        return true;
    }
    // Something else stands first in the box (a wall, a box): the golem stands down.
    if (sight.first && anim) anim->SetTrigger("idle");
    return false;
}

bool GolemAttack::PlayerInSight() { return SeeWith(range, colliderDistance); }
bool GolemAttack::PlayerInSight2() { return SeeWith(range2, colliderDistance2); }

bool GolemAttack::PlayerKnown() const {
    return playerHealth && playerHealth->GetObject().CompareTag(tags::kPlayer);
}

void GolemAttack::Attack(const char* trigger) {
    // The timer starts at infinity by default, so the first attack is not held back. With
    // attackCooldown 2, later calls do nothing until two seconds have been added up since the last
    // trigger.
    if (cooldownTimer < attackCooldown) return;
    cooldownTimer = 0;
    if (anim) anim->SetTrigger(trigger);
}

void GolemAttack::OnFrame() {
    cooldownTimer += GetWorld().Clock().FrameTime();
    Transform& self = GetTransform();
    const Vector3 here = self.Position();
    // Turned before the sight test, because the box is pushed out along the facing.
    if (player) {
        if (player->GetTransform().Position().x < here.x) {
            self.SetLocalScale({-kFacingScale, kFacingScale, 1});
            direction = -1;
        } else {
            self.SetLocalScale({kFacingScale, kFacingScale, 1});
            direction = 1;
        }
    }
    if (!PlayerInSight()) {
        if (anim) anim->SetTrigger("idle");
    } else {
        // A missing marker becomes an infinite bound, so that side has no edge.
        const float l = left ? left->Position().x : -std::numeric_limits<float>::infinity();
        const float r = right ? right->Position().x : std::numeric_limits<float>::infinity();
        // Only facing outward counts as being at the edge: with l = 0 and x = -0.5 the golem holds
        // still for a player on its left but walks back in for one on its right.
        const bool atEdge = (here.x <= l && direction == -1) || (here.x >= r && direction == 1);
        if (atEdge) {
            if (PlayerKnown()) Attack("attackStanding");
        } else if (PlayerKnown()) {
            self.SetPosition({here.x + speed * GetWorld().Clock().FrameTime() * static_cast<float>(direction), here.y,
                              here.z});
            Attack("meleeAttack");
        }
    }
    // Tested again rather than reused, as the walk above may have moved the box.
    if (EnemyPatrol* patrol = enemyPatrol.Get()) patrol->SetEnabled(!PlayerInSight());
}

void GolemAttack::DamagePlayer() {
    // Looks again at the moment of the blow, so a player who has left the short box since the
    // trigger is spared.
    if (!PlayerInSight2() || !playerHealth) return;
    if (attackSound) attackSound->Play();
    if (!VarsValues) {
        GetWorld().GetLog().Error(GetObject().Path() + ": field GolemAttack.VarsValues: not set; the blow deals no damage");
        return;
    }
    playerHealth->TakeDamage(VarsValues->damageEnenemy);
}

EMBER_REGISTER_COMPONENT(GolemAttack);

}  // namespace ember
