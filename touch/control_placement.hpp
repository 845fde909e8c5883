#pragma once
#include <string>

#include "platform/core/math.hpp"

namespace ember {

class SceneObject;
class World;
struct UIControl;

/// Where a record puts a control: its anchored position or its local position (the two differ by
/// the anchor point; see Rectangle).
enum class ControlPosition { Anchored, Local };

/// Scales `control` to (scaleX, scaleY, 0) and moves it to (x, y) as `kind`. A scale that is not
/// above 0 would make a control that no thumb can grab again, so such a record leaves the
/// control's scale as the level data set it (with a warning naming `file`). Moving by anchored
/// position needs a Rectangle; without one the control is left alone and an error names it.
void PlaceControl(SceneObject& control, Vector2 position, Vector2 scale, ControlPosition kind,
                  const std::string& file, const std::string& tag);

}  // namespace ember
