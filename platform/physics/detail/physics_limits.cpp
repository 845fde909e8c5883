/*
 * Formats numbers and vectors for messages, and converts between plane angles and quaternions.
 */
#include "platform/physics/detail/physics_limits.hpp"

#include <cstdio>

namespace ember::detail {

std::string FormatNumber(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

std::string FormatVector(Vector2 v) { return "(" + FormatNumber(v.x) + ", " + FormatNumber(v.y) + ")"; }

float PlaneAngle(const Quaternion& rotation) {
    Vector3 axis = rotation * Vector3(1, 0, 0);
    // The x axis points straight along z and has no direction in the plane.
    if (axis.x == 0 && axis.y == 0) return 0;
    return std::atan2(axis.y, axis.x);
}

Quaternion PlaneRotation(float radians) {
    // A unit quaternion holds the cosine and sine of half the angle.
    return Quaternion(std::cos(radians * 0.5f), 0, 0, std::sin(radians * 0.5f));
}

}  // namespace ember::detail
