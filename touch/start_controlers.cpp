/*
 * At start, looks up the object's own tag in the saved layout and moves the object to that
 * record's current position and scale.
 */
#include "touch/start_controlers.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/system/log.hpp"
#include "touch/control_layout_file.hpp"
#include "touch/control_placement.hpp"

namespace ember {

void StartControlers::Describe(TypeBuilder<StartControlers>& t) { t.Field("ObjectTag", &StartControlers::ObjectTag); }

void StartControlers::OnStart() {
    // Replaces any value from the level data, so the object's tag alone picks the record.
    ObjectTag = GetObject().Tag();
    ControlLayoutFile file(GetWorld());
    if (!file.Exists()) {
        GetWorld().GetLog().Info("El archivo no existe.");
        return;
    }
    if (file.Read(controlDataList) != LayoutRead::Read) return;
    const UIControl* record = FindControl(controlDataList, ObjectTag);
    if (!record) return;
    // Takes the new values, the last saved placement, not the starting ones.
    PlaceControl(GetObject(), {record->newX, record->newY}, {record->newScaleX, record->newScaleY},
                 ControlPosition::Anchored, file.Label(), record->tag);
}

EMBER_REGISTER_COMPONENT(StartControlers);

}  // namespace ember
