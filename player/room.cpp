/*
 * Records where each listed enemy stands on creation, then switches the whole list on or off on
 * request, moving each enemy back to its recorded place in both cases.
 */
#include "player/room.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"

namespace ember {

void Room::Describe(TypeBuilder<Room>& t) {
    t.Field("enemies", &Room::enemies)
        .Field("initialPosition", &Room::initialPosition)
        .Method("ActivateRoom", &Room::ActivateRoom);
}

void Room::OnCreate() {
    // Matches the list's length so that index i means the same enemy in both vectors; the loop
    // skips empty entries.
    initialPosition.resize(enemies.size(), Vector3(0, 0, 0));
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        if (enemies[i]) initialPosition[i] = enemies[i]->GetTransform().Position();
    }
}

void Room::ActivateRoom(bool _status) {
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        if (!enemies[i]) continue;
        enemies[i]->SetActive(_status);
        // An enemy added after creation has no recorded place; it stays where it is.
        if (i < initialPosition.size()) enemies[i]->GetTransform().SetPosition(initialPosition[i]);
    }
}

EMBER_REGISTER_COMPONENT(Room);

}  // namespace ember
