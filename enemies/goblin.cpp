/*
 * Each frame the goblin faces the player, measures the distance and takes one of three branches:
 * an area blow close up, a ball in the middle band, or a walk back to its zone when the player is
 * far. The blow goes through PerformAoe, which strikes at once and books StopAoe, while ThrowBall
 * copies the template and launches the copy. Distance only starts a blow; whether it hurts is
 * decided by the sight box, which also supplies the Health that DamagePlayer uses.
 */
#include "enemies/goblin.hpp"

#include "enemies/fireball_boss2.hpp"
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
// Replaces the object's own x and y scale; the sign on x carries the facing.
constexpr float kFacingScale = 0.4f;
}

void Goblin::Describe(TypeBuilder<Goblin>& t) {
    t.Field("VarsValues", &Goblin::VarsValues).Required()
        .Field("aoeDistance", &Goblin::aoeDistance)
        .Field("ballDistance", &Goblin::ballDistance)
        .Field("movementSpeed", &Goblin::movementSpeed)
        .Field("ballCooldown", &Goblin::ballCooldown)
        .Field("aoeCooldown", &Goblin::aoeCooldown)
        .Field("player", &Goblin::player)
        .Field("animator", &Goblin::animator)
        .Field("isPerformingAoe", &Goblin::isPerformingAoe)
        .Field("aoeDuration", &Goblin::aoeDuration)
        .Field("ballCooldownTimer", &Goblin::ballCooldownTimer)
        .Field("aoeCooldownTimer", &Goblin::aoeCooldownTimer)
        .Field("fireball", &Goblin::fireball).Required()
        .Field("direction", &Goblin::direction)
        .Field("left", &Goblin::left)
        .Field("right", &Goblin::right)
        .Field("range", &Goblin::range)
        .Field("colliderDistance", &Goblin::colliderDistance)
        .Field("boxCollider", &Goblin::boxCollider)
        .Field("playerLayer", &Goblin::playerLayer)
        .Field("playerHealth", &Goblin::playerHealth)
        .Field("firepoint", &Goblin::firepoint)
        .Field("soundAttack", &Goblin::soundAttack)
        .Field("core", &Goblin::core)
        .Field("position", &Goblin::position)
        .Method("PerformAoe", &Goblin::PerformAoe)
        .Method("StopAoe", &Goblin::StopAoe)
        .Method("ThrowBall", &Goblin::ThrowBall)
        .Method("DamagePlayer", &Goblin::DamagePlayer)
        .Method("AppearCore", &Goblin::AppearCore);
}

void Goblin::OnStart() {
    player.Reset(GetWorld().FindWithTag(tags::kPlayer));
    animator.Reset(GetObject().GetComponent<Animator>());
    // Only the walk needs the markers, and it needs both; blows and balls work without them.
    if (!left || !right) {
        GetWorld().GetLog().Error(GetObject().Path() + ": field Goblin.left/right: not set; the goblin stays where it is");
    }
}

void Goblin::OnFrame() {
    if (!player) return;
    Transform& self = GetTransform();
    const Vector3 here = self.Position();
    const Vector3 there = player->GetTransform().Position();
    // Facing first, so a player who comes up behind is faced and can be struck this frame.
    if (there.x < here.x) {
        self.SetLocalScale({-kFacingScale, kFacingScale, 1});
        direction = -1;
    } else {
        self.SetLocalScale({kFacingScale, kFacingScale, 1});
        direction = 1;
    }
    const float dt = GetWorld().Clock().FrameTime();
    const float d = glm::length(Vector2(there.x - here.x, there.y - here.y));
    if (d <= aoeDistance) {
        // The timer runs down only while the player is this close and holds its value otherwise.
        // By default it starts at 2, so the first blow comes after about two seconds spent in
        // range, not on arrival.
        if (aoeCooldownTimer <= 0) {
            PerformAoe();
            aoeCooldownTimer = aoeCooldown;
        } else {
            aoeCooldownTimer -= dt;
        }
        return;
    }
    if (d <= ballDistance) {
        // This timer starts at 0 by default, so the first ball leaves on the first frame in the
        // band; it too stands still outside it.
        if (ballCooldownTimer <= 0) {
            ThrowBall();
            ballCooldownTimer = ballCooldown;
        } else {
            ballCooldownTimer -= dt;
        }
        return;
    }
    // The player is far: hold inside the zone, walk back into it from a marker with the player on
    // the inside, and never follow the player out of it.
    if (left && right) {
        const float x = here.x, px = there.x;
        const float l = left->Position().x, r = right->Position().x;
        // Inside the zone neither flag is set. At or past a marker, `direction` already points to
        // the player, so a step is taken only when that also leads inward: with l = 0, x = -1 and
        // the player at 20, a 0.02 s frame at speed 2 moves the goblin to -0.96.
        bool step = false, idle = false;
        if (x <= l && px < x) idle = true;
        else if (x <= l && px > x) step = true;
        else if (x >= r && px > x) idle = true;
        else if (x >= r && px < x) step = true;
        if (idle && animator) animator->SetTrigger("idle");
        if (step) self.SetPosition({x + movementSpeed * dt * static_cast<float>(direction), here.y, here.z});
    }
    if (animator) animator->SetBool("IsPerformingAoe", false);
}

void Goblin::PerformAoe() {
    isPerformingAoe = true;
    if (animator) animator->SetBool("IsPerformingAoe", true);
    DamagePlayer();
    // StopAoe is named here as it is registered in Describe, so the two must be renamed together.
    // With the defaults a blow ends after 0.4 s, before the 1 s cooldown allows another.
    InvokeLater("StopAoe", aoeDuration);
}

void Goblin::StopAoe() {
    isPerformingAoe = false;
    if (animator) animator->SetBool("IsPerformingAoe", false);
}

void Goblin::ThrowBall() {
    if (!player) return;
    const Vector3 here = GetTransform().Position();
    const bool playerLeft = player->GetTransform().Position().x < here.x;
    if (soundAttack) soundAttack->Play();
    if (animator) animator->SetTrigger("fireballAttack");
    if (!fireball) {
        GetWorld().GetLog().Error(GetObject().Path() + ": field Goblin.fireball: not set; no ball is thrown");
        return;
    }
    SceneObject& ball = GetWorld().Clone(*fireball, Vector3(here.x, here.y, 0), Quaternion(1, 0, 0, 0));
    // The heading is set while the copy is still switched off, so it does not set out with the
    // template's direction.
    if (FireballBoss2* flight = ball.GetComponent<FireballBoss2>()) {
        flight->direction = playerLeft ? Vector2(-1, 0) : Vector2(1, 0);
    }
    if (firepoint) ball.GetTransform().SetPosition(firepoint->Position());
    ball.SetActive(true);  // the template waits switched off
    const Vector3 scale = ball.GetTransform().LocalScale();
    // The ball's depth scale is kept rather than zeroed: a flat zero would make its transform singular.
    ball.GetTransform().SetLocalScale({playerLeft ? -scale.x : scale.x, scale.y, scale.z});
}

// A hit also stores the Health seen; a miss leaves the earlier one in place, so playerHealth alone
// does not mean the player is in sight.
bool Goblin::PlayerInSight() {
    const SightResult sight =
        LookInSightBox(GetWorld(), GetTransform(), boxCollider.Get(), range, colliderDistance, playerLayer);
    if (!sight.seen) return false;
    playerHealth.Reset(sight.player);
    return true;
}

void Goblin::DamagePlayer() {
    // The sight test must come first, as it refreshes playerHealth before the second check reads
    // it.
    if (!PlayerInSight() || !playerHealth) return;
    if (!VarsValues) {
        GetWorld().GetLog().Error(GetObject().Path() + ": field Goblin.VarsValues: not set; the blow deals no damage");
        return;
    }
    playerHealth->TakeDamage(VarsValues->damageEnenemy);
}

void Goblin::AppearCore() {
    if (core && position) core->GetTransform().SetPosition(position->GetTransform().Position());
}

EMBER_REGISTER_COMPONENT(Goblin);

}  // namespace ember
