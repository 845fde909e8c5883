/*
 * Drives the enemy body from this separate object: each frame either moves it one step or, past an
 * edge, counts the pause until it turns. isWalking gates the whole patrol, while the animator's
 * "moving" also drops during pauses. idleTimer is cleared by walking, so each pause starts from
 * zero.
 */
#include "enemies/enemy_patrol.hpp"

#include <cmath>

#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/render/animator.hpp"
#include "platform/system/log.hpp"

namespace ember {

void EnemyPatrol::Describe(TypeBuilder<EnemyPatrol>& t) {
    t.Field("leftEdge", &EnemyPatrol::leftEdge)
        .Field("rightEdge", &EnemyPatrol::rightEdge)
        .Field("enemy", &EnemyPatrol::enemy)
        .Field("speed", &EnemyPatrol::speed)
        .Field("initScale", &EnemyPatrol::initScale)
        .Field("movingLeft", &EnemyPatrol::movingLeft)
        .Field("idleDuration", &EnemyPatrol::idleDuration)
        .Field("idleTimer", &EnemyPatrol::idleTimer)
        .Field("anim", &EnemyPatrol::anim)
        .Field("isWalking", &EnemyPatrol::isWalking)
        .Method("StartWalking", &EnemyPatrol::StartWalking)
        .Method("StopWalking", &EnemyPatrol::StopWalking);
}

void EnemyPatrol::OnCreate() {
    // Recorded before any walking, because MoveInDirection builds the mirrored scale from it.
    if (enemy) initScale = enemy->LocalScale();
}

void EnemyPatrol::OnStart() {
    if (!leftEdge || !rightEdge || !enemy) {
        GetWorld().GetLog().Error(
            GetObject().Path() +
            ": EnemyPatrol: leftEdge, rightEdge and enemy must all be set; the patrol stands still");
    }
    StartWalking();
}

void EnemyPatrol::OnFrame() {
    // The references are tested again each frame, as the start only reports missing ones.
    if (!isWalking || !enemy || !leftEdge || !rightEdge) return;
    const float x = enemy->Position().x;
    if (movingLeft) {
        // Only the edge ahead is tested, so a body that overshot the left edge can walk back in
        // once it faces right.
        if (x >= leftEdge->Position().x)
            MoveInDirection(-1);
        else
            DirectionChange();
    } else {
        if (x <= rightEdge->Position().x)
            MoveInDirection(1);
        else
            DirectionChange();
    }
}

void EnemyPatrol::OnDisable() {
    // isWalking is left as it was, so a patrol that was walking carries on when its frames run
    // again.
    SetMoving(false);
}

void EnemyPatrol::StartWalking() {
    isWalking = true;
    SetMoving(true);
}

void EnemyPatrol::StopWalking() {
    isWalking = false;
    SetMoving(false);
}

void EnemyPatrol::MoveInDirection(int direction) {
    idleTimer = 0;
    SetMoving(true);
    const float d = static_cast<float>(direction);
    // Taking the absolute value makes the direction alone decide the sign: a recorded x of -2
    // becomes 2 walking right and -2 walking left.
    enemy->SetLocalScale(Vector3(std::abs(initScale.x) * d, initScale.y, initScale.z));
    const Vector3 at = enemy->Position();
    enemy->SetPosition(Vector3(at.x + GetWorld().Clock().FrameTime() * d * speed, at.y, at.z));
}

void EnemyPatrol::DirectionChange() {
    SetMoving(false);
    idleTimer += GetWorld().Clock().FrameTime();
    // The pause must be exceeded, not just reached: with idleDuration 1 and frames of 0.25 s, the
    // fourth frame gives exactly 1 and the fifth turns the body. Walking starts on the frame after
    // that.
    if (idleTimer > idleDuration) {
        movingLeft = !movingLeft;
        StartWalking();
    }
}

void EnemyPatrol::SetMoving(bool moving) {
    if (anim) anim->SetBool("moving", moving);
}

EMBER_REGISTER_COMPONENT(EnemyPatrol);

}  // namespace ember
