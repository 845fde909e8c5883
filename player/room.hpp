#pragma once
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class SceneObject;

/// A room of a level: its enemies are switched on and put back at their starting places when the
/// player enters it, and switched off when the player leaves.
class Room final : public Behaviour {
public:
    static void Describe(TypeBuilder<Room>& t);

    /// The room's enemies; empty entries are skipped.
    std::vector<Ref<SceneObject>> enemies;
    /// Where each entry of `enemies` stood on creation.
    std::vector<Vector3> initialPosition;

    /// Switches every enemy on (`_status` true) or off, and puts it back where it started.
    void ActivateRoom(bool _status);

    void OnCreate() override;
};

}  // namespace ember
