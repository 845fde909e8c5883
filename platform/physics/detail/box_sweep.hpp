#pragma once
#include <array>

#include "platform/core/math.hpp"

namespace ember::detail {

/// A turned box in world space; a box of zero size is a point.
struct OrientedBox {
    Vector2 center{0, 0};
    Vector2 axisX{1, 0};  // unit
    Vector2 axisY{0, 1};  // unit, axisX turned a quarter counter-clockwise
    Vector2 half{0, 0};

    static OrientedBox Make(Vector2 center, Vector2 half, float radians);
    std::array<Vector2, 4> Corners() const;
    /// Half the box's extent along unit `axis`.
    float Radius(Vector2 axis) const;
};

/// Where a moving box first touches a still one.
struct SweepHit {
    bool hit = false;
    bool startsInside = false;  // overlapping (not merely touching) at the start
    float fraction = 0;         // 0 to 1 of the translation
    Vector2 normal{0, 0};       // from `target` towards the moving box
    Vector2 point{0, 0};
};

/// Sweeps `moving` by `translation` against `target` by separating axes, which is exact for boxes
/// that do not turn while they move. Touching edges count as contact.
SweepHit SweepBox(const OrientedBox& moving, Vector2 translation, const OrientedBox& target);

}  // namespace ember::detail
