#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"

namespace ember {

template <class T>
class TypeBuilder;

/// A spinning projectile that flies to a set point and vanishes there. It hurts nothing by itself:
/// a level gives it an EnemyDamage or a trap body when it should.
class Boss2Attack2 final : public Behaviour {
public:
    static constexpr float kArrived = 0.00001f;

    float speed = 10;                 ///< world units per second
    float rotationSpeed = 200;        ///< degrees per second, counter-clockwise as the player sees it
    Vector3 targetPosition{0, 0, 0};  ///< where it flies

    static void Describe(TypeBuilder<Boss2Attack2>& t);
    void OnFrame() override;

    void Initialize(const Vector3& target) { targetPosition = target; }
};

}  // namespace ember
