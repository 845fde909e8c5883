#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class Animator;
class BoxCollider2D;
class Collider;
class varValues;
template <class T>
class TypeBuilder;

/// A pooled player fireball: flies straight along its own x, explodes on the first thing it does not
/// fly through, hurts enemies and bosses by the player's damage, and goes back to the pool (switched
/// off) at the end of its explosion or after five seconds of flight.
class Projectile final : public Behaviour {
public:
    /// Seconds of flight after which an unexploded fireball returns to the pool.
    static constexpr float kMaxLifetime = 5.0f;

    Ref<varValues> VarsValues;       ///< the level's tuning; damagePlayer is read at each hit
    float speed = 0;                 ///< world units per second
    float direction = 0;             ///< +1 or -1, set at launch
    bool hit = false;                ///< struck something and is exploding
    float lifetime = 0;              ///< seconds in flight since launch
    Ref<Animator> anim;              ///< taken on creation
    Ref<BoxCollider2D> boxCollider;  ///< taken on creation

    static void Describe(TypeBuilder<Projectile>& t);
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    /// Launches the fireball towards `_direction` (+1 right, -1 left): switches it on and resets it.
    void SetDirection(float _direction);
    /// Switches the fireball off, back into the pool; the end of the explosion animation calls it.
    void Deactivate();

private:
    void Explode();
    void Hurt(SceneObject& target);
    void BurstBalloon(SceneObject& balloon);
};

}  // namespace ember
