/*
 * Flies a projectile along a parabola laid between its thrower and the player; both ends are read
 * again each frame, so the path bends as either moves. OnFrame first checks the thrower, then
 * settles the target, and StepArc moves the object and leaves nextX and targetX for the arrival
 * test. active gates the flight: OnEnable sets it and a hit clears it, after which OnFrame no
 * longer moves or times the projectile and Deactivate has to be called to end it.
 */
#include "enemies/throwable.hpp"

#include <algorithm>
#include <cmath>

#include "enemies/enemy_throwable.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/animator.hpp"
#include "platform/system/log.hpp"

namespace ember {
namespace {

constexpr float kSpeedFactor = 1.3f;
constexpr float kDegreesPerRadian = 57.29578f;

// One-dimensional step that never passes its goal: from 5 towards 2 with a step of 1 gives 4, and
// from 2.5 it gives 2 exactly.
float MoveTowards(float from, float to, float maxStep) {
    if (std::abs(to - from) <= maxStep) return to;
    return from + (to > from ? maxStep : -maxStep);
}

}  // namespace

void Throwable::Describe(TypeBuilder<Throwable>& t) {
    t.Field("enemy", &Throwable::enemy)
        .Field("player", &Throwable::player).Required()
        .Field("enemyThrowable", &Throwable::enemyThrowable)
        .Field("speed", &Throwable::speed)
        .Field("enemyX", &Throwable::enemyX)
        .Field("targetX", &Throwable::targetX)
        .Field("dist", &Throwable::dist)
        .Field("nextX", &Throwable::nextX)
        .Field("baseY", &Throwable::baseY)
        .Field("height", &Throwable::height)
        .Field("anim", &Throwable::anim)
        .Field("active", &Throwable::active)
        .Field("fireballTimer", &Throwable::fireballTimer)
        .Field("arrivalDistance", &Throwable::arrivalDistance)
        .Method("Deactivate", &Throwable::Deactivate);
}

void Throwable::OnEnable() {
    active = true;
}

void Throwable::OnStart() {
    if (SceneObject* thrower = enemy.Get()) enemyThrowable.Reset(thrower->GetComponent<EnemyThrowable>());
    anim.Reset(GetObject().GetComponent<Animator>());
    AimAtThePlayerInPlay();
    // Tested after the search, so the error means that neither the field nor the world gave a
    // player. OnFrame searches again each frame, so one that appears later is still picked up.
    if (!player) {
        GetWorld().GetLog().Error(GetObject().Path() +
                                  ": field Throwable.player: not set and no player is in play; the projectile "
                                  "stays where it is");
    }
}

void Throwable::OnFrame() {
    // Must come before the flight step, because StepArc uses enemy without a check of its own.
    if (ThrowerGone()) {
        if (enemyThrowable) enemyThrowable->DeactivateProjectiles();
        GetObject().SetActive(false);
        return;
    }
    AimAtThePlayerInPlay();
    if (!active || !player) return;
    const float frameTime = GetWorld().Clock().FrameTime();
    fireballTimer += frameTime;
    StepArc(frameTime);
    // Needs the values StepArc has just written. Comparing x alone is enough: at the target's x
    // the arc height is 0 and the line has reached the player's height.
    if (fireballTimer > kMaxFlight || std::abs(nextX - targetX) < arrivalDistance) {
        fireballTimer = 0;
        Deactivate();
    }
}

// A level names one skin's player object, but only the equipped skin plays: a target that is not
// in play gives way to the first player that is.
void Throwable::AimAtThePlayerInPlay() {
    if (player && player->ActiveInScene()) return;
    // When the search finds nothing the old reference stays, so a player that is switched off
    // remains the target.
    if (SceneObject* inPlay = GetWorld().FindWithTag(tags::kPlayer)) player.Reset(inPlay);
}

bool Throwable::ThrowerGone() {
    const SceneObject* thrower = enemy.Get();
    return !thrower || !thrower->ActiveInScene();
}

void Throwable::StepArc(float frameTime) {
    const Vector3 thrower = enemy->GetTransform().Position();
    const Vector3 target = player->GetTransform().Position();
    const Vector3 at = GetTransform().Position();
    enemyX = thrower.x;
    targetX = target.x;
    dist = targetX - enemyX;
    nextX = MoveTowards(at.x, targetX, speed * kSpeedFactor * frameTime);
    // With the player at the thrower's own x there is no arc to fly: aim straight at the player.
    const float t = dist == 0 ? 1.0f : std::clamp((nextX - enemyX) / dist, 0.0f, 1.0f);
    // t is held to 0..1, so baseY stays between the two heights even when the thrower has moved
    // past the projectile.
    baseY = thrower.y + (target.y - thrower.y) * t;
    // A parabola that is 0 at both ends. With the thrower at 0 and the player at 10, nextX 5 gives
    // 2 * 5 * -5 / -25 = 2, the top, and nextX 2.5 gives 1.5. Dividing by dist squared keeps the
    // top at 2 for every distance; dist 0 is handled apart to avoid dividing by zero.
    height = dist == 0 ? 0.0f : 2 * (nextX - enemyX) * (nextX - targetX) / (-0.25f * dist * dist);
    const float y = baseY + height;
    // Points along the step just made, from the old position to the new: 1 right and 1 up gives 45
    // degrees. atan2 also copes with a step that has no x part.
    const float angle = std::atan2(y - at.y, nextX - at.x) * kDegreesPerRadian;
    GetTransform().SetEulerAngles(Vector3(0, 0, angle));
    GetTransform().SetPosition(Vector3(nextX, y, at.z));
}

void Throwable::OnTriggerEnter(Collider& other) {
    const SceneObject& target = other.GetObject();
    if (!target.CompareTag(tags::kPlayer) && !target.CompareTag(tags::kTileMap)) return;
    // Stops the movement from the next frame on, so the explosion plays where the hit happened.
    active = false;
    if (anim) anim->SetTrigger("explode");
}

void Throwable::Deactivate() {
    GetObject().SetActive(false);
    // Without a thrower the projectile is switched off where it is.
    if (SceneObject* thrower = enemy.Get()) GetTransform().SetPosition(thrower->GetTransform().Position());
}

EMBER_REGISTER_COMPONENT(Throwable);

}  // namespace ember
