#pragma once
#include "platform/core/math.hpp"

namespace ember {

/// `from` moved straight at `to` by at most `maxStep` (never past it); `to` itself once within
/// reach, also when the two are the same point (no division by a zero distance).
inline Vector2 MoveTowards(Vector2 from, Vector2 to, float maxStep) {
    const Vector2 delta = to - from;
    const float distance = glm::length(delta);
    if (distance <= maxStep || distance <= 0.0f) return to;
    return from + delta * (maxStep / distance);
}

}  // namespace ember
