#pragma once
#include <limits>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class Animator;
class AudioSource;
class SceneObject;
class Transform;
template <class T>
class TypeBuilder;

/// Faces the player and starts a ranged attack every attackCooldown seconds, wherever the player is;
/// the shot leaves when the attack animation calls RangedAttack.
class RangedScript final : public Behaviour {
public:
    float attackCooldown = 0;                ///< firing period, seconds
    Ref<Transform> firepoint;                ///< where each shot starts
    std::vector<Ref<SceneObject>> fireballs; ///< the pool, each with EnemyProjectile2, inactive at first
    float cooldownTimer = std::numeric_limits<float>::infinity();  ///< seconds since the last shot
    Ref<AudioSource> fireballSound;          ///< the enemy's own source, played at each shot
    Ref<Animator> anim;                      ///< taken from this object on start; trigger "rangedAttack"
    Ref<SceneObject> player;                 ///< first object tagged "Player", found on start

    static void Describe(TypeBuilder<RangedScript>& t);
    void OnStart() override;
    void OnFrame() override;

    /// The shot: sound, cooldown reset, then the first inactive pool member is placed and launched.
    void RangedAttack();
    /// Switches on the first inactive pool member and returns its index, or -1 when all are active.
    int FindFireball();

private:
    void FacePlayer();
};

}  // namespace ember
