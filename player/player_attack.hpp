#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/asset.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/input/input_action_ref.hpp"

namespace ember {

class Animator;
class InputAction;
class PlayerMovement;
class SceneObject;
class Transform;
template <class T>
class TypeBuilder;

/// The player's fireball throw: a pool of fireballs that belongs to the equipped weapon, a cooldown,
/// and a launch from the fire point towards the side the player faces.
class PlayerAttack final : public Behaviour {
public:
    float attackCooldown = 0;  ///< least seconds between two throws (strictly more must pass)
    Ref<Transform> firePoint;  ///< where fireballs start
    std::vector<Ref<SceneObject>>
        FireballHolder;  ///< one holder per weapon number; its children are the fireballs
    AssetRef<AudioClip> fireballSound;
    Ref<SceneObject> test;               ///< the holder of the equipped weapon, chosen on creation
    Ref<Animator> anim;                  ///< the player's animator, taken on creation
    Ref<PlayerMovement> playerMovement;  ///< taken on creation; not otherwise used
    /// Seconds since the last throw; starts at +infinity so the first press always throws.
    float cooldownTimer = std::numeric_limits<float>::infinity();
    std::vector<Ref<SceneObject>> children;  ///< the pool: the children of `test`, in child order
    InputActionRef attack;                   ///< the attack button

    static void Describe(TypeBuilder<PlayerAttack>& t);
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    /// The attack action's performed callback: throws unless cooling down or paused (then dropped).
    void PerformAttack(const InputAction& context);
    /// Index in `children` of the first fireball not active in the scene; 0 when all are.
    int FindFireball() const;

private:
    void Attack();
    void ChooseHolder(int weapon);
    void LaunchFireball(SceneObject& fireball);

    std::uint64_t attackSubscription_ = 0;
};

}  // namespace ember
