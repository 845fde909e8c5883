#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class Collider;
class Transform;
class varValues;
template <class T>
class TypeBuilder;

/// The second boss's homing projectile: keeps turning towards the player for `maxLifeTime` seconds,
/// then vanishes. Contacts as the thrown projectile's.
class Boss2Attack3 final : public Behaviour {
public:
    float movementSpeed = 5;           ///< world units per second
    float maxLifeTime = 5;             ///< seconds before it vanishes
    Ref<Transform> playerTransform;    ///< the object tagged "Player", found on start
    float lifeTimer = 0;               ///< seconds flown
    Ref<varValues> VarsValues;         ///< the level's tuning, read on every contact

    static void Describe(TypeBuilder<Boss2Attack3>& t);
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ember
