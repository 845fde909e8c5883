/*
 * Keeps a ring of balls turning around a point above its parent object and rebuilds it on a timer.
 * The balls are children of this object, so the child list is the only record of them: counting,
 * turning and removing all walk it. Each frame checks first for the parent's death, then either
 * turns the ring or, when none is left, waits for the timer. Every build restarts that timer, even
 * one that fails.
 */
#include "bosses/boss2_attack_defensive.hpp"

#include <cmath>
#include <numbers>

#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/system/log.hpp"
#include "player/health.hpp"
#include "player/var_values.hpp"

namespace ember {

void Boss2AttackDefensive::Describe(TypeBuilder<Boss2AttackDefensive>& t) {
    t.Field("defensiveBallPrefab", &Boss2AttackDefensive::defensiveBallPrefab).Required()
        .Field("rotationSpeed", &Boss2AttackDefensive::rotationSpeed)
        .Field("radius", &Boss2AttackDefensive::radius)
        .Field("numberOfBalls", &Boss2AttackDefensive::numberOfBalls)
        .Field("timeBetweenRegeneration", &Boss2AttackDefensive::timeBetweenRegeneration)
        .Field("bossTransform", &Boss2AttackDefensive::bossTransform)
        .Field("ballsExist", &Boss2AttackDefensive::ballsExist)
        .Field("regenerationTimer", &Boss2AttackDefensive::regenerationTimer)
        .Method("GenerateDefensiveBalls", &Boss2AttackDefensive::GenerateDefensiveBalls);
}

void Boss2AttackDefensive::OnStart() {
    bossTransform.Reset(GetTransform().Parent());
    if (!bossTransform) {
        GetWorld().GetLog().Error(GetObject().Path() +
                                  ": Boss2AttackDefensive: the ring's object has no parent (the boss); the ring circles its own place");
    }
    GenerateDefensiveBalls();
}

// The death check comes before the timer, so a ring that is due cannot be rebuilt in the frame the
// boss is found dead. Nothing here clears finished_ afterwards.
void Boss2AttackDefensive::OnFrame() {
    if (finished_) return;
    if (BossIsDead()) {
        // A beaten boss keeps no shield: the ring goes with its death and is not rebuilt.
        RemoveBalls();
        ballsExist = false;
        finished_ = true;
        return;
    }
    const float dt = GetWorld().Clock().FrameTime();
    regenerationTimer += dt;
    if (ballsExist) {
        RotateBalls(dt);
    } else if (regenerationTimer >= timeBetweenRegeneration) {
        GenerateDefensiveBalls();
        regenerationTimer = 0;
    }
}

void Boss2AttackDefensive::RotateBalls(float dt) {
    const int n = LiveBallCount();
    // Below or above six balls the timer decides: with three balls left and 10 seconds gone the
    // whole ring is replaced, and the new balls start turning next frame. An empty ring only
    // clears ballsExist, which hands the rebuild to OnFrame.
    if (n != kFullRing) {
        if (n == 0) {
            ballsExist = false;
            return;
        }
        if (regenerationTimer >= timeBetweenRegeneration) {
            GenerateDefensiveBalls();
            return;
        }
    }
    const Transform& boss = bossTransform ? *bossTransform : GetTransform();
    const Vector3 b = boss.Position();
    const Vector3 centre(b.x, b.y + kRingHeight, b.z);
    for (SceneObject* ball : GetObject().Children()) {
        if (ball->IsMarkedForDestruction()) continue;
        ball->GetTransform().RotateAround(centre, Vector3(0, 0, 1), rotationSpeed * dt);
    }
}

void Boss2AttackDefensive::GenerateDefensiveBalls() {
    RemoveBalls();
    // Reset before the template check, so a missing template is reported once per regeneration
    // period and not on every frame.
    regenerationTimer = 0;
    if (!defensiveBallPrefab) {
        GetWorld().GetLog().Error(GetObject().Path() +
                                  ": field Boss2AttackDefensive.defensiveBallPrefab: not set; the boss has no ring");
        ballsExist = false;
        return;
    }
    const Transform& boss = bossTransform ? *bossTransform : GetTransform();
    const Vector3 b = boss.Position();
    for (int i = 0; i < numberOfBalls; ++i) {
        // Balls are spread evenly from angle 0: three stand at 0, 120 and 240 degrees, and with
        // radius 2 the second is 1 to the left of the centre and about 1.73 above it. With
        // numberOfBalls at 0 the loop body, and so the division, never runs.
        const float a = 360.0f / static_cast<float>(numberOfBalls) * static_cast<float>(i) *
                        std::numbers::pi_v<float> / 180.0f;
        const Vector3 at(b.x + radius * std::cos(a), b.y + radius * std::sin(a) + kRingHeight, b.z);
        SceneObject& ball = GetWorld().Clone(*defensiveBallPrefab, at, Quaternion(1, 0, 0, 0), &GetObject());
        ball.AddComponent<varValues>();
        ball.SetActive(true);  // the template waits switched off
    }
    ballsExist = true;
}

int Boss2AttackDefensive::LiveBallCount() const {
    int n = 0;
    for (const SceneObject* ball : GetObject().Children()) {
        if (!ball->IsMarkedForDestruction()) ++n;
    }
    return n;
}

void Boss2AttackDefensive::RemoveBalls() {
    for (SceneObject* ball : GetObject().Children()) GetWorld().Destroy(*ball);
}

// Without a parent, or with one that has no Health, the answer is no and the ring goes on
// regenerating.
bool Boss2AttackDefensive::BossIsDead() const {
    if (!bossTransform) return false;
    const Health* health = bossTransform->GetObject().GetComponent<Health>();
    return health && health->dead;
}

EMBER_REGISTER_COMPONENT(Boss2AttackDefensive);

}  // namespace ember
