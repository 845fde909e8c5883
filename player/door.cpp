/*
 * Reacts to the player touching the door by working out the side it came from, then passing the
 * entered room to the camera and switching both rooms' state. Other objects are ignored.
 */
#include "player/door.hpp"

#include "platform/core/tags.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "player/camera_controller.hpp"
#include "player/room.hpp"

namespace ember {

void Door::Describe(TypeBuilder<Door>& t) {
    t.Field("previousRoom", &Door::previousRoom).Field("nextRoom", &Door::nextRoom).Field("cam", &Door::cam);
}

void Door::OnTriggerEnter(Collider& other) {
    if (!other.GetObject().CompareTag(tags::kPlayer)) return;
    // Only the x at first contact decides: a player at 4 meeting a door at 5 enters nextRoom,
    // while an equal x counts as coming from the right.
    bool fromLeft = other.GetTransform().Position().x < GetTransform().Position().x;
    Transform* entered = fromLeft ? nextRoom.Get() : previousRoom.Get();
    Transform* left = fromLeft ? previousRoom.Get() : nextRoom.Get();
    if (cam && entered) cam->MoveToNewRoom(*entered);
    Activate(entered, true);
    Activate(left, false);
}

void Door::Activate(Transform* room, bool status) {
    if (!room) return;
    if (Room* found = room->GetObject().GetComponent<Room>()) found->ActivateRoom(status);
}

EMBER_REGISTER_COMPONENT(Door);

}  // namespace ember
