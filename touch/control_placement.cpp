/*
 * Applies one saved placement to a live control, for both the editor and the controls screen. The
 * only case that changes nothing is an anchored placement without a Rectangle; a bad scale still
 * lets the position through.
 */
#include "touch/control_placement.hpp"

#include <cmath>

#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/rectangle.hpp"

namespace ember {

void PlaceControl(SceneObject& control, Vector2 position, Vector2 scale, ControlPosition kind,
                  const std::string& file, const std::string& tag) {
    Rectangle* rect = control.GetComponent<Rectangle>();
    // This check comes before any change, so a control is not left scaled but unmoved.
    if (kind == ControlPosition::Anchored && !rect) {
        control.GetWorld().GetLog().Error("touch control \"" + control.Path() +
                                          "\": needs a Rectangle to be placed from " + file);
        return;
    }
    Transform& transform = control.GetTransform();
    // Both axes must pass: a scale of (1.2, 0) is rejected whole. NaN fails the comparison too and
    // ends in the warning.
    if (scale.x > 0 && scale.y > 0) {
        transform.SetLocalScale({scale.x, scale.y, 0});
    } else {
        control.GetWorld().GetLog().Warning(file + ": record \"" + tag + "\": scale (" + std::to_string(scale.x) +
                                            ", " + std::to_string(scale.y) +
                                            ") is not above 0; \"" + control.Path() + "\" keeps its own scale");
    }
    if (kind == ControlPosition::Anchored) {
        rect->SetAnchoredPosition(position);
    } else {
        transform.SetLocalPosition({position.x, position.y, 0});
    }
}

}  // namespace ember
