#pragma once
#include <limits>

#include "platform/core/behaviour.hpp"
#include "platform/core/layer_mask.hpp"
#include "platform/core/object.hpp"

namespace ember {

class Animator;
class AudioSource;
class BoxCollider2D;
class EnemyPatrol;
class Health;
class SceneObject;
class Transform;
class varValues;
template <class T>
class TypeBuilder;

/// Turns to the player, walks at it striking while its long sight box sees it, and holds its
/// ground at the edges of its zone. A blow lands (DamagePlayer, at the attack animations' hit frame)
/// only on a player inside the short box. It patrols while it does not see the player.
class GolemAttack final : public Behaviour {
public:
    Ref<varValues> VarsValues;        ///< the level's tuning; a blow deals its damageEnenemy
    float range = 0;                  ///< long sight box: width as a factor of the body's width
    float colliderDistance = 0;       ///< long sight box: push forward (times range)
    Ref<BoxCollider2D> boxCollider;   ///< the body whose bounds shape both boxes
    float colliderDistance2 = 0;      ///< short (striking) box: push forward
    float range2 = 0;                 ///< short box: width factor
    LayerMask playerLayer;            ///< layers the sight tests look at
    Ref<AudioSource> attackSound;     ///< played when a blow lands
    Ref<SceneObject> player;          ///< the first object tagged "Player", found on start
    Ref<Transform> left;              ///< the zone's left edge; only its x is read
    Ref<Transform> right;             ///< the zone's right edge; only its x is read
    Ref<Animator> anim;               ///< on this object, found on creation
    Ref<Health> playerHealth;         ///< kept by either sight test when it sees the player
    Ref<EnemyPatrol> enemyPatrol;     ///< on this object or the nearest ancestor; may be empty
    float speed = 0;                  ///< units per second while attacking
    int direction = 1;                ///< +1 with the player to the right (or level), -1 to the left
    /// Least seconds between two attack triggers; 0 (the default) sets them on every frame and
    /// leaves the pace to the attack animations.
    float attackCooldown = 0;
    float cooldownTimer = std::numeric_limits<float>::infinity();  ///< seconds since the last attack trigger

    static void Describe(TypeBuilder<GolemAttack>& t);
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    /// The blow: hurts the player if the short box sees it.
    void DamagePlayer();
    bool PlayerInSight();
    bool PlayerInSight2();

private:
    bool SeeWith(float boxRange, float distance);
    bool PlayerKnown() const;
    void Attack(const char* trigger);
};

}  // namespace ember
