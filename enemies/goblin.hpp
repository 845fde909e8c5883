#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/layer_mask.hpp"
#include "platform/core/object.hpp"

namespace ember {

class Animator;
class AudioSource;
class BoxCollider2D;
class Health;
class SceneObject;
class Transform;
class varValues;
template <class T>
class TypeBuilder;

/// Picks its action by the player's distance: an area blow close up, thrown balls in the middle
/// band, and, with the player far off, a walk back into its zone between two markers.
class Goblin final : public Behaviour {
public:
    Ref<varValues> VarsValues;       ///< the level's tuning; a blow deals its damageEnenemy
    float aoeDistance = 3.5f;        ///< the player within this (inclusive) draws the area blow
    float ballDistance = 15;         ///< within this (inclusive) and beyond aoeDistance: balls
    float movementSpeed = 2;         ///< units per second, walking back into the zone
    float ballCooldown = 1;          ///< seconds between balls
    float aoeCooldown = 1;           ///< seconds between area blows
    Ref<SceneObject> player;         ///< the first object tagged "Player", found on start
    Ref<Animator> animator;          ///< on this object, found on start
    bool isPerformingAoe = false;    ///< an area blow is under way
    float aoeDuration = 0.4f;        ///< seconds an area blow lasts
    float ballCooldownTimer = 0;     ///< seconds left before the next ball
    float aoeCooldownTimer = 2;      ///< seconds left before the next area blow
    Ref<SceneObject> fireball;       ///< the ball's template (it carries FireballBoss2); copied per throw
    int direction = 1;               ///< +1 with the player to the right (or level), -1 to the left
    Ref<Transform> left;             ///< the zone's left marker; only its x is read
    Ref<Transform> right;            ///< the zone's right marker; only its x is read
    float range = 0;                 ///< sight box width, as a factor of the body's width
    float colliderDistance = 0;      ///< how far forward the sight box is pushed (times range)
    Ref<BoxCollider2D> boxCollider;  ///< the body whose bounds shape the sight box
    LayerMask playerLayer;           ///< layers the sight test looks at
    Ref<Health> playerHealth;        ///< kept by the sight test when it sees the player
    Ref<Transform> firepoint;        ///< where balls appear
    Ref<AudioSource> soundAttack;    ///< played for each ball
    Ref<SceneObject> core;           ///< a collectible core that AppearCore places
    Ref<SceneObject> position;       ///< where AppearCore puts the core

    static void Describe(TypeBuilder<Goblin>& t);
    void OnStart() override;
    void OnFrame() override;

    void PerformAoe();
    void StopAoe();
    void ThrowBall();
    /// The area blow's strike: hurts the player if the sight box sees it.
    void DamagePlayer();
    /// Puts the core at `position`. An animation event of the level's data calls it.
    void AppearCore();
    bool PlayerInSight();
};

}  // namespace ember
