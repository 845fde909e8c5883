#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace ember {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;

/// A colour with channels from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

/// Rotation from Euler angles in degrees, applied z, then x, then y (the order 2D games expect:
/// a pure z angle is a turn in the screen plane).
Quaternion QuaternionFromEuler(const Vector3& degrees);
/// Euler angles in degrees, each in [0, 360), that QuaternionFromEuler turns back into `rotation`.
Vector3 EulerFromQuaternion(const Quaternion& rotation);
/// Rotation of `degrees` about `axis` (need not be unit length; a zero axis gives no rotation).
Quaternion QuaternionFromAxisAngle(const Vector3& axis, float degrees);

inline Vector2 ToVector2(const Vector3& v) { return {v.x, v.y}; }
inline Vector3 ToVector3(const Vector2& v, float z = 0) { return {v.x, v.y, z}; }

}  // namespace ember
