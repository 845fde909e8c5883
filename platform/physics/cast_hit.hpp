#pragma once
#include "platform/core/math.hpp"

namespace ember {

class Collider;

/// The first collider a cast met. Reads as false when the cast met nothing.
struct CastHit {
    Collider* collider = nullptr;  ///< What was hit, or nullptr.
    Vector2 point{0, 0};           ///< World point where the cast shape first touched it.
    Vector2 normal{0, 0};          ///< Unit normal of the surface hit, facing back at the cast; for a
                                   ///< cast that starts inside, the reverse of its direction.
    float distance = 0;            ///< World units travelled before the hit; 0 when it starts inside.
    float fraction = 0;            ///< distance / the cast's distance, 0 to 1 (0 for overlap tests).

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace ember
