#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class CameraController;
class Transform;

/// A trigger between two rooms: when the player passes, the room it enters becomes the camera's
/// current room and its enemies come back, and the room it leaves is switched off.
class Door final : public Behaviour {
public:
    static void Describe(TypeBuilder<Door>& t);

    /// The room objects on the door's left and right (each carries a Room).
    Ref<Transform> previousRoom;
    Ref<Transform> nextRoom;
    /// The main camera's controller, told the new room's x.
    Ref<CameraController> cam;

    void OnTriggerEnter(Collider& other) override;

private:
    static void Activate(Transform* room, bool status);
};

}  // namespace ember
