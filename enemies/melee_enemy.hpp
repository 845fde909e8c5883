#pragma once
#include <limits>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/asset.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/layer_mask.hpp"
#include "platform/core/object.hpp"

namespace ember {

class Animator;
class BoxCollider2D;
class EnemyPatrol;
class Health;
class varValues;
template <class T>
class TypeBuilder;

/// Looks for the player in a box in front of the enemy and strikes it; stops the patrol while it
/// sees the player. The strike lands when the attack animation calls DamagePlayer.
class MeleeEnemy final : public Behaviour {
public:
    Ref<varValues> VarsValues;        ///< the level's tuning; a strike deals its damageEnenemy
    float attackCooldown = 0;         ///< least seconds between two strikes
    float range = 0;                  ///< width of the sight box, as a factor of the body's width
    float colliderDistance = 0;       ///< how far forward the sight box is pushed (times range)
    Ref<BoxCollider2D> boxCollider;   ///< the body collider whose bounds shape the sight box
    LayerMask playerLayer;            ///< layers the sight test looks at
    float cooldownTimer = std::numeric_limits<float>::infinity();  ///< seconds since the last strike
    AssetRef<AudioClip> attackSound;  ///< played through the shared sound manager at each attack
    Ref<Animator> anim;               ///< taken from this object on creation; trigger "meleeAttack"
    Ref<Health> playerHealth;         ///< the player's health, kept by the sight test when it sees one
    Ref<EnemyPatrol> enemyPatrol;     ///< on this object or the nearest ancestor; may be empty

    static void Describe(TypeBuilder<MeleeEnemy>& t);
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    /// True when the first collider on playerLayer in the sight box is the player.
    bool PlayerInSight();
    /// The strike: hurts the player if still in sight. The attack animation calls it at its hit frame.
    void DamagePlayer();

private:
    bool CanStrike() const;
};

}  // namespace ember
