#pragma once
#include "platform/core/math.hpp"
#include "platform/core/transform.hpp"

namespace ember::lever {

/// Handle angles about z, in degrees: the switched thing on, and off.
inline constexpr float kOnAngle = -126;
inline constexpr float kOffAngle = -56;

/// Turns the lever object to (0, 0, `degrees`).
inline void SetAngle(Transform& lever, float degrees) { lever.SetEulerAngles(Vector3(0, 0, degrees)); }

}  // namespace ember::lever
