#pragma once
#include "platform/core/math.hpp"

namespace ember {

/// `from` moved straight at `to` by at most `maxStep`, never past it; `to` itself once within reach.
inline Vector3 MoveTowards3(const Vector3& from, const Vector3& to, float maxStep) {
    const Vector3 delta = to - from;
    const float distance = glm::length(delta);
    if (distance <= maxStep || distance <= 0.0f) return to;
    return from + delta * (maxStep / distance);
}

}  // namespace ember
