#pragma once
#include "enemies/enemy_damage.hpp"
#include "platform/core/object.hpp"

namespace ember {

class Animator;
class BoxCollider2D;
class Collider;
class SceneObject;
template <class T>
class TypeBuilder;

/// The ranged enemy's pooled shot: flies away from its enemy on whichever side of it it stands, stops
/// and explodes like the arrow trap's shot. It keeps its own damage (default 1); it does not take the
/// difficulty's enemy damage.
class EnemyProjectile2 final : public EnemyDamage {
public:
    float Speed = 0;          ///< world units per second
    float resetTime = 0;      ///< seconds of flight after which it is switched off
    float lifetime = 0;       ///< seconds flown since the last activation
    Ref<Animator> anim;       ///< taken on creation; may be empty (then it vanishes on impact)
    Ref<BoxCollider2D> coll;  ///< taken on creation
    bool hit = false;         ///< struck something and no longer moves
    bool left = false;        ///< stands left of its enemy (strictly); recomputed every frame
    Ref<SceneObject> Enemy;   ///< first child of the holder's parent; looked up every frame

    static void Describe(TypeBuilder<EnemyProjectile2>& t);
    void OnCreate() override;
    /// Replaces the base's start: the damage stays this shot's own.
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    /// Resets hit and lifetime and enables `coll`. The pool search has already switched the shot on.
    void ActivateProjectile();
    /// Switches the shot off, back into its pool; the end of the "explode" animation calls it.
    void Deactivate();

private:
    void FindEnemy();
};

}  // namespace ember
