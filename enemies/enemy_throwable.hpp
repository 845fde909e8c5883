#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class Animator;
class AudioSource;
class SceneObject;
template <class T>
class TypeBuilder;

/// A throwing enemy: faces the player and keeps one thrown projectile in flight on the player's side.
/// Its object is expected to carry the tag "EnemyThrowable".
class EnemyThrowable final : public Behaviour {
public:
    Ref<SceneObject> player;           ///< first object tagged "Player", found on start
    Ref<SceneObject> projectileRight;  ///< thrown while the player is right of the thrower (or level)
    Ref<SceneObject> projectileLeft;   ///< thrown while the player is left of the thrower
    Ref<Animator> anim;                ///< taken from this object on start; has the trigger "attack"
    Ref<AudioSource> fireballSound;    ///< played at each throw
    bool active = true;                ///< throws only while true

    static void Describe(TypeBuilder<EnemyThrowable>& t);
    void OnStart() override;
    void OnFrame() override;

    /// Stops throwing for good and switches both projectiles off.
    void DeactivateThrowable();
    /// Switches both projectiles off.
    void DeactivateProjectiles();
};

}  // namespace ember
