#pragma once
#include <limits>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/asset.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/layer_mask.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "platform/render/animator.hpp"

namespace ember {

class BoxCollider2D;
class GunBoss;
class Health;
class SceneObject;
class Transform;
class varValues;
template <class T>
class TypeBuilder;

/// The first boss: walks after the player and fights with three attacks on timers of their own: a
/// melee strike while the player stands in the box in front of it, a homing ball released when the
/// last one is gone, and a volley from its guns. Its death animation switches the rewards on.
class Boss1Attacks final : public Behaviour {
public:
    static constexpr float kFireballCooldown = 10;  ///< seconds, strictly more between homing balls
    static constexpr float kVolleyCooldown = 5;     ///< seconds, strictly more between volleys
    static constexpr float kTurnDistance = 1;       ///< units: the player this far to the right is "ahead"

    Ref<SceneObject> player;          ///< the first object tagged "Player", found on start
    Ref<Transform> enemy;             ///< the body that is moved and mirrored
    float speed = 0;                  ///< walking speed, units per second
    Vector3 initScale{1, 1, 1};       ///< the local scale of `enemy`, recorded on creation
    float idleDuration = 0;           ///< seconds of pause before each turn
    float idleTimer = 0;              ///< seconds spent in the current pause
    Ref<Animator> anim;               ///< booleans "moving", triggers "meleeAttack", "rangedAttack"
    Ref<Health> playerHealth;         ///< the player's health, kept by the sight test
    float attackCooldown = 0;         ///< least seconds between two melee strikes
    float range = 0;                  ///< width of the sight box, as a factor of the body's width
    float colliderDistance = 0;       ///< how far forward the sight box is pushed (times range)
    Ref<BoxCollider2D> boxCollider;   ///< the body collider whose bounds shape the sight box
    LayerMask playerLayer;            ///< layers the sight test looks at
    float cooldownTimer = std::numeric_limits<float>::infinity();  ///< seconds since the last strike
    float cooldownTimerFireball = 0;        ///< seconds since the last homing ball
    float cooldownTimerFireballRanged = 0;  ///< seconds since the last volley
    AssetRef<AudioClip> attackSound;  ///< played through the shared sound manager with each strike
    AssetRef<AudioClip> rangedSound;  ///< played with each homing ball release; may be empty
    AssetRef<AudioClip> volleySound;  ///< played with each volley; may be empty
    Ref<SceneObject> fireball;        ///< the homing ball; shares the boss's parent
    bool explode = true;              ///< the ball is not out; recomputed every frame
    std::vector<Ref<GunBoss>> guns;   ///< fired in order by each volley
    bool movingLeft = false;          ///< the current walking direction
    Ref<varValues> VarsValues;        ///< the level's tuning; strikes deal its damageEnenemy
    std::vector<Ref<SceneObject>> rewards;  ///< switched off in the level until AppearRewards
    /// The rewards have been switched on. A second call (an animation replayed, an event bound
    /// twice) would bring back chests and coins the player already took.
    bool rewardsShown = false;

    static void Describe(TypeBuilder<Boss1Attacks>& t);
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    /// True when the first collider on playerLayer in the sight box is the player; keeps its health.
    bool PlayerInSight();
    /// The melee blow; the strike animation calls it at its hit frame. A beaten boss deals none.
    void DamagePlayer();
    /// Switches every reward on, first to last, once; the death animation calls it.
    void AppearRewards();

private:
    void DirectionChange();
    void MoveInDirection(int direction);
    void Halt();
    void MeleeAttack();
    void FireballFollow();
    void RangedAttack();
    void CallOffShots();
    bool Beaten() const;

    Ref<Health> health_;  // the boss's own: its death is what calls the shots off
    AnimatorParameterId moving_, meleeAttack_, rangedAttack_;
};

}  // namespace ember
