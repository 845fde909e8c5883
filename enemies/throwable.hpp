#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class Animator;
class Collider;
class EnemyThrowable;
class SceneObject;
template <class T>
class TypeBuilder;

/// A thrown projectile: flies in an arc from its thrower to the player's x (2 units above the straight
/// line at the middle), explodes on the player or the tiles, and goes back to the thrower on arrival
/// or after 2 seconds. It deals no damage itself; another component on its object does.
class Throwable final : public Behaviour {
public:
    /// Seconds of flight after which the projectile is taken back.
    static constexpr float kMaxFlight = 2.0f;
    /// Height of the arc's top above the straight line, world units.
    static constexpr float kArcHeight = 2.0f;

    Ref<SceneObject> enemy;              ///< the thrower
    Ref<SceneObject> player;             ///< the target; set by the level (another skin's player if that one plays)
    Ref<EnemyThrowable> enemyThrowable;  ///< taken from `enemy` on start
    float speed = 1000000;               ///< horizontal speed factor; units per second are speed x 1.3
    float enemyX = 0;                    ///< this frame's start x (the thrower's)
    float targetX = 0;                   ///< this frame's target x (the player's)
    float dist = 0;                      ///< targetX - enemyX
    float nextX = 0;                     ///< the x moved to this frame
    float baseY = 0;                     ///< height of the straight thrower-player line at nextX
    float height = 0;                    ///< the arc's height above that line at nextX
    Ref<Animator> anim;                  ///< taken on start; has the trigger "explode"
    bool active = true;                  ///< flying; set again each time the object is switched on
    float fireballTimer = 0;             ///< seconds since the throw
    float arrivalDistance = 0.1f;        ///< horizontal distance to the target that counts as arrival

    static void Describe(TypeBuilder<Throwable>& t);
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    /// Switches the projectile off and puts it back at the thrower.
    void Deactivate();

private:
    bool ThrowerGone();
    void AimAtThePlayerInPlay();
    void StepArc(float frameTime);
};

}  // namespace ember
