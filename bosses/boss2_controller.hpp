#pragma once
#include <string>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/asset.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/layer_mask.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"

namespace ember {

class Animator;
class SceneObject;
class TextLabel;
class Transform;
template <class T>
class TypeBuilder;

/// The second boss: a stationary caster that faces the player and, every 3 seconds, picks one of
/// four attacks at random: a throw at the player's position, a laser from a spot at one side of
/// the arena announced by a countdown, a volley of three homing shots, or a teleport within the
/// arena. Its ring of defensive balls runs by itself (Boss2AttackDefensive).
class Boss2Controller final : public Behaviour {
public:
    static constexpr float kPauseBetweenAttacks = 3;  ///< seconds before each pick
    static constexpr int kAttackCount = 4;
    static constexpr int kVolleyShots = 3;
    static constexpr float kVolleyInterval = 0.5f;    ///< seconds before each homing shot
    static constexpr float kCountdownSeconds = 3;
    static constexpr float kScale = 2;                ///< the boss's size in every axis; its sign on x is the facing
    static constexpr float kLaserReach = 27;          ///< the beam's origin, this far from the boss into the arena
    static constexpr Vector3 kLaserScale{13.5f, 13, 2};
    /// Random points tried for a teleport before the boss gives up and stays where it is.
    static constexpr int kTeleportTries = 8;

    int maxHealth = 100;
    int currentHealth = 0;              ///< set to maxHealth on start; falls only through TakeDamage
    float attackDelay = 2;              ///< kept with the boss's settings; the cycle does not read it
    float attackRange = 80;             ///< kept with the boss's settings; the cycle does not read it
    Ref<SceneObject> player;            ///< the object tagged "Player", found on start
    bool canAttack = true;              ///< a new cycle may begin
    Ref<SceneObject> attack1Prefab;     ///< template of the thrown projectile (Boss2Attack1)
    Ref<SceneObject> attack2Prefab;     ///< kept with the boss's settings; no attack makes it
    Ref<SceneObject> attack3Prefab;     ///< template of the homing projectile (Boss2Attack3)
    Ref<SceneObject> teleportArea;      ///< its sprite's bounds hold the random teleport points
    Ref<SceneObject> teleportArea1;     ///< laser spot 1, at the arena's left: the beam goes right
    Ref<SceneObject> teleportArea2;     ///< laser spot 2, at the arena's right: the beam goes left
    Ref<SceneObject> laserPrefab;       ///< template of the beam (Laser)
    float laserSizeX = 2;               ///< kept with the boss's settings; the beam's size is fixed
    float laserSizeY = 5;               ///< kept with the boss's settings
    float laserDuration = 3;            ///< seconds a beam lasts
    Ref<SceneObject> teleportPositionAfterLaser;
    int area = 0;                       ///< the laser spot last chosen, 1 or 2
    bool shouldTurn = true;             ///< faces the player each frame
    Ref<Animator> anim;                 ///< on this object, taken on creation
    Ref<TextLabel> countdownText;       ///< the on-screen laser countdown
    std::vector<Ref<SceneObject>> rewards;  ///< switched on once, when the boss is beaten
    Ref<Transform> Parent;              ///< the fight's container; attacks are made under it

    // What the game adds for players and level designers.
    float countdown = 0;                ///< seconds left on the laser countdown while it shows
    Ref<SceneObject> beam;              ///< the beam while one burns
    bool rewardsShown = false;          ///< AppearRewards has run
    bool fightOver = false;             ///< AppearRewards or DeactiveBoss2: no new attacks, no turning
    LayerMask wallMask = LayerMask::All();  ///< layers a teleport point must be clear of (colliders tagged "TileMap" or "Player")
    Vector2 clearance{2, 4};            ///< the boss's body, standing on a teleport point, kept clear of walls
    Ref<SceneObject> teleportEffect;    ///< template of the flash left where the boss vanishes and appears
    AssetRef<AudioClip> throwSound;     ///< the thrown projectile
    AssetRef<AudioClip> volleySound;    ///< each homing shot
    AssetRef<AudioClip> countdownSound; ///< each new number of the countdown
    AssetRef<AudioClip> teleportSound;  ///< each teleport

    static void Describe(TypeBuilder<Boss2Controller>& t);
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFrame() override;

    /// Lowers currentHealth; at 0 or less the next frame removes the boss.
    void TakeDamage(int damage);
    /// Stops new attacks and turning and switches every reward on, in order; only the first call counts.
    void AppearRewards();
    /// Stops new attacks and turning and removes the fight's container with everything under it.
    void DeactiveBoss2();

    /// A random point of teleportArea's sprite bounds, both edges included.
    Vector3 GetRandomTeleportPosition();
    /// A random point where the boss's body meets no wall and not the player, or the boss's own
    /// place when every try lands on one.
    Vector3 GetClearTeleportPosition();
    /// One of the two laser spots at equal chance; sets area.
    SceneObject* GetRandomTeleportArea();
    void TeleportToRandomLocation();
    void TeleportToSpecificPosition();
    /// Starts the laser sequence now, outside the cycle: spot, countdown, beam, return. The cycle's
    /// second attack is this; level data may call it from an event too.
    void LaserAttack();

    /// The countdown's text for `seconds` left: rounded to the nearest whole number, halves to even.
    static std::string CountdownDigits(float seconds);

private:
    Routine PerformAttack();
    Routine HomingVolley();
    Routine TeleportToRandomLocationAttack2();
    Routine CreateLaser();
    SceneObject* Spawn(const Ref<SceneObject>& prefab, const char* field, Transform* under);
    void MoveTo(const Vector3& position);
    bool IsClearOfWalls(const Vector3& point) const;
    void EndLaser();
    void ShowCountdown(bool shown);

    bool interrupted_ = false;  // switched off mid-cycle: the cycle starts over when it is back on
};

}  // namespace ember
