/*
 * Works out how far a dragged control may go, as plain arithmetic on rectangles with no scene
 * access. A drag first clamps to the button or stick bounds and then applies the centre shift.
 */
#include "touch/drag_bounds.hpp"

namespace ember {
namespace {

float ClampLowWins(float value, float low, float high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

}  // namespace

Vector2 DragBounds::Clamp(Vector2 position) const {
    return {ClampLowWins(position.x, min.x, max.x), ClampLowWins(position.y, min.y, max.y)};
}

DragBounds ButtonDragBounds(const DragBoundsInput& in) {
    // A 100 by 100 button at scale 1.5 in an 800 by 600 parent may move from x = -650 to 0 and
    // from y = 0 to 450.
    return {{in.size.x * in.scale.x - in.parentSize.x, 0}, {0, in.parentSize.y - in.size.y * in.scale.y}};
}

DragBounds StickDragBounds(const DragBoundsInput& in) {
    return {{in.parentCorner.x + in.size.x * in.scale.x * 0.25f, in.parentCorner.y + in.size.y * in.scale.y / 3},
            {in.parentSize.x - in.size.x * (in.scale.x * 0.25f), in.parentSize.y - in.size.y * (in.scale.y / 3)}};
}

Vector2 ShiftToKeepCentreInside(const RectArea& control, const RectArea& parent) {
    const Vector2 centre = control.Center();
    const Vector2 low = parent.Min();
    const Vector2 high = parent.Max();
    Vector2 shift{0, 0};
    // A centre at x = 820 in a parent spanning 0 to 800 gives a shift of -20.
    if (centre.x < low.x) shift.x = low.x - centre.x;
    if (centre.x > high.x) shift.x = high.x - centre.x;
    if (centre.y < low.y) shift.y = low.y - centre.y;
    if (centre.y > high.y) shift.y = high.y - centre.y;
    return shift;
}

}  // namespace ember
