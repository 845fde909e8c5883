#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class SceneObject;
class Transform;
template <class T>
class TypeBuilder;

/// The ring of defensive balls circling 3 units above the second boss. Its object is a child of the
/// boss, so the ring follows every teleport. Balls shot down or spent on the player come back when
/// the ring is rebuilt, `timeBetweenRegeneration` seconds after the last build; once the boss's
/// Health is dead the balls go and never come back.
class Boss2AttackDefensive final : public Behaviour {
public:
    /// A ring of exactly this many balls is whole and is never rebuilt while whole; rings of any
    /// other size are rebuilt on every regeneration, whole or not.
    static constexpr int kFullRing = 6;
    /// Height of the ring's centre above the boss's origin.
    static constexpr float kRingHeight = 3;

    Ref<SceneObject> defensiveBallPrefab;  ///< template of a ball (carries DefensiveDamageBoss); waits switched off
    float rotationSpeed = 100;             ///< degrees per second, counter-clockwise as the player sees it
    float radius = 2;                      ///< world units from the ring's centre
    int numberOfBalls = 3;
    float timeBetweenRegeneration = 10;    ///< seconds
    Ref<Transform> bossTransform;          ///< the parent of the ring's object, taken on start
    bool ballsExist = true;
    float regenerationTimer = 0;           ///< seconds since the ring was last built

    static void Describe(TypeBuilder<Boss2AttackDefensive>& t);
    void OnStart() override;
    void OnFrame() override;

    /// Removes every ball and puts `numberOfBalls` new ones at their starting angles.
    void GenerateDefensiveBalls();
    /// The balls still circling (those being removed this frame do not count).
    int LiveBallCount() const;

private:
    void RotateBalls(float dt);
    void RemoveBalls();
    bool BossIsDead() const;
    bool finished_ = false;  // the boss died: the ring is gone for good
};

}  // namespace ember
