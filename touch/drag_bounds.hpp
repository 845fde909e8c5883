#pragma once
#include "platform/core/math.hpp"
#include "platform/ui/rect_area.hpp"

namespace ember {

/// What the drag bounds of an editable control are worked out from.
struct DragBoundsInput {
    Vector2 size{0, 0};          ///< the control's own rectangle
    Vector2 scale{1, 1};         ///< the control's x and y scale
    Vector2 parentSize{0, 0};    ///< the parent's rectangle; zero without one
    Vector2 parentCorner{0, 0};  ///< the parent's lower-left corner in its own space
};

/// The anchored positions a drag may reach.
struct DragBounds {
    Vector2 min{0, 0};
    Vector2 max{0, 0};
    /// Each axis held between min and max; where min exceeds max, min wins.
    Vector2 Clamp(Vector2 position) const;
};

/// A button, anchored at its parent's lower-right corner: x from w*sx - W to 0, y from 0 to H - h*sy.
DragBounds ButtonDragBounds(const DragBoundsInput& input);
/// The stick, anchored at the lower left: a quarter of its width and a third of its height may
/// leave the parent's rectangle.
DragBounds StickDragBounds(const DragBoundsInput& input);

/// How far to move a control whose rectangle (in its parent's space) is `control` so that its centre
/// lies within `parent`: nothing when it already does. The bounds above rest on the level data's
/// anchors; with other anchors they could let a control go wholly off the screen, past the reach
/// of any thumb, so every drag ends inside this as well.
Vector2 ShiftToKeepCentreInside(const RectArea& control, const RectArea& parent);

}  // namespace ember
