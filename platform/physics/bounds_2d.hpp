#pragma once
#include "platform/core/math.hpp"

namespace ember {

/// An axis-aligned box in world units.
struct Bounds2D {
    Vector2 center{0, 0};
    Vector2 size{0, 0};  ///< Full width and height, never negative.
    Vector2 min{0, 0};   ///< center - size / 2
    Vector2 max{0, 0};   ///< center + size / 2

    static Bounds2D FromCenterSize(Vector2 center, Vector2 size) {
        return {center, size, center - size * 0.5f, center + size * 0.5f};
    }
    /// Edges count as inside.
    bool Contains(Vector2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

}  // namespace ember
