#pragma once
#include "platform/core/math.hpp"

namespace ember {

/// An affine map of the plane, known by where it sends the origin and the two unit vectors: every
/// chain of transforms, camera and picture flip is one, so corners cost two multiply-adds.
struct Affine {
    Vector2 origin{0, 0};
    Vector2 x{1, 0};
    Vector2 y{0, 1};

    Vector2 operator()(Vector2 p) const { return origin + x * p.x + y * p.y; }
    template <class Map>
    static Affine Sample(Map map) {
        Vector2 o = map(Vector2(0, 0));
        return {o, map(Vector2(1, 0)) - o, map(Vector2(0, 1)) - o};
    }
};

}  // namespace ember
