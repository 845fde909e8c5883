#pragma once
#include "enemies/enemy_damage.hpp"
#include "platform/core/object.hpp"

namespace ember {

class Animator;
class BoxCollider2D;
class Collider;
template <class T>
class TypeBuilder;

/// The arrow trap's pooled shot: flies along its own x axis, stops and explodes on the first thing that
/// is not a pickup, zone or trap, and is switched off at the end of the explosion or after resetTime.
/// Its damage is the difficulty's enemy damage (VarsValues must be set).
class EnemyProjectile final : public EnemyDamage {
public:
    float Speed = 0;            ///< world units per second along its own x axis
    float resetTime = 0;        ///< seconds of flight after which it is switched off
    float lifetime = 0;         ///< seconds flown since the last activation
    Ref<Animator> anim;         ///< taken on creation; may be empty (then it vanishes on impact)
    Ref<BoxCollider2D> coll;    ///< taken on creation
    bool hit = false;           ///< struck something and no longer moves

    static void Describe(TypeBuilder<EnemyProjectile>& t);
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    /// Launches the shot from where it stands: switches it on, resets hit and lifetime, enables `coll`.
    /// The caller places it at its fire point first.
    void ActivateProjectile();
    /// Switches the shot off, back into its pool; the end of the "explode" animation calls it.
    void Deactivate();
};

}  // namespace ember
