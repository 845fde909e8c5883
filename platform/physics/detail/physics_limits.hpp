#pragma once
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/core/math.hpp"

// What the physics module accepts before a value reaches Box2D, which asserts (or, built without
// assertions, quietly corrupts its state) instead of returning errors.
namespace ember::detail {

/// Largest collider size along either axis, in world units.
inline constexpr float kMaxShapeSize = 10000.0f;
/// Smallest: below this Box2D's mass computation divides by an area of nearly nothing.
inline constexpr float kMinShapeSize = 0.001f;
/// A solid box far from its body's centre must not be so small that its own turning weight is lost
/// in float rounding beside the weight of its distance: Box2D then finds a body that cannot turn
/// and stops the program. Its sides are kept at least this fraction of that distance.
inline constexpr float kMinShapeSizePerDistance = 0.01f;
/// Positions and offsets beyond this are refused: far out, floats lose the precision contacts need.
inline constexpr float kMaxCoordinate = 1.0e6f;
/// Casts reach at most this far; an infinite distance means this.
inline constexpr float kMaxQueryDistance = 1.0e6f;
inline constexpr float kMinMass = 0.0001f;

inline bool IsFinite(float v) { return std::isfinite(v); }
inline bool IsFinite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
inline bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool InCoordinateRange(Vector2 v) {
    return IsFinite(v) && std::abs(v.x) <= kMaxCoordinate && std::abs(v.y) <= kMaxCoordinate;
}
/// Bitwise equality: NaN equals itself, so a refused NaN is not "new" every step.
inline bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

inline bool SameBits(Vector2 a, Vector2 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y); }
inline bool SameBits(Vector3 a, Vector3 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z); }

/// "(1.5, -2)" for messages.
std::string FormatVector(Vector2 v);
std::string FormatNumber(float v);

/// Counter-clockwise angle in radians of a rotation's x axis in the plane (exact for z turns;
/// a tilted rotation gives the turn of its projection).
float PlaneAngle(const Quaternion& rotation);
/// A turn of `radians` about z.
Quaternion PlaneRotation(float radians);

}  // namespace ember::detail
