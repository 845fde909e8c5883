#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"

namespace ember {

class Animator;
class SceneObject;
class SpriteRenderer;
template <class T>
class TypeBuilder;

/// A bat that hangs at home. It tells its animator the player's distance every frame ("Distance");
/// the animator's chasing and returning states (Bat_Follow, bat_back) fly it.
class bat final : public Behaviour {
public:
    float distance = 0;                 ///< to the player in the plane, refreshed each frame
    Vector3 initialPoint{0, 0, 0};      ///< where it stood on start: its home
    Ref<Animator> animator;             ///< on this object, found on start
    Ref<SpriteRenderer> spriteRenderer; ///< on this object, found on start
    Ref<SceneObject> player;            ///< the first object tagged "Player", found on start

    static void Describe(TypeBuilder<bat>& t);
    void OnStart() override;
    void OnFrame() override;

    /// Faces `target`: the sprite is mirrored exactly when the bat is left of it.
    void rotate(Vector3 target);
};

}  // namespace ember
