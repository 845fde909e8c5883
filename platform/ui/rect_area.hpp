#pragma once
#include "platform/core/math.hpp"

namespace ember {

/// An axis-aligned rectangle: (x, y) is its lower-left corner, y up. Units are those of the space
/// it is given in (a rectangle's own space, its parent's, or screen pixels).
struct RectArea {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// Edges count as inside.
    bool Contains(Vector2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    friend bool operator==(const RectArea&, const RectArea&) = default;
};

}  // namespace ember
