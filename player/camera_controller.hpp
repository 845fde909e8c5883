#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class SceneObject;
class Transform;

/// Sits on the main camera: keeps the camera at the player's x (its own height and depth stay)
/// and remembers the x of the room the player is in.
class CameraController final : public Behaviour {
public:
    static void Describe(TypeBuilder<CameraController>& t);

    /// Kept for the level data; nothing moves by it.
    float Speed = 0;
    /// World x of the current room (doors and respawns set it).
    float currentPosX = 0;
    /// Kept for the level data; nothing moves by it.
    Vector3 velocity{0, 0, 0};
    /// How far ahead of the player `lookAhead` settles, world units.
    float aheadDistance = 0;
    /// How fast `lookAhead` settles, per second.
    float cameraSpeed = 0;
    /// Eases towards aheadDistance x the player's facing (scale x); it does not move the camera.
    float lookAhead = 0;
    /// The object tagged "Player", found on start.
    Ref<SceneObject> player;

    /// Makes `_newRoom`'s x the current room's.
    void MoveToNewRoom(Transform& _newRoom);

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace ember
