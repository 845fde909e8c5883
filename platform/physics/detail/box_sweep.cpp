/*
 * Sweeps one box against another by turning each separating axis into an interval of times during
 * which the boxes overlap on it. SweepBox intersects the intervals of both boxes' axes: the latest
 * entry is the moment of contact and its axis gives the normal. The moving box is then placed at
 * that moment and the touching faces are compared to find the contact point. Times are fractions
 * of the translation, so 1 is its end.
 */
#include "platform/physics/detail/box_sweep.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ember::detail {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Below this a translation along an axis counts as none (world units).
constexpr float kParallel = 1e-9f;

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
Vector2 Perp(Vector2 v) { return {-v.y, v.x}; }

// The interval of times in which the two boxes overlap along one axis.
struct AxisSpan {
    float enter = -kInfinity;
    float exit = kInfinity;
    bool never = false;
};

AxisSpan SpanOnAxis(const OrientedBox& moving, Vector2 translation, const OrientedBox& target, Vector2 axis) {
    float gap = Dot(moving.center - target.center, axis);
    float reach = moving.Radius(axis) + target.Radius(axis);
    float speed = Dot(translation, axis);
    AxisSpan span;
    // Dividing by such a speed would blow up. The gap stays constant instead, so the boxes overlap
    // on this axis all the time, leaving the infinite span, or never.
    if (std::abs(speed) < kParallel) {
        span.never = std::abs(gap) > reach;
        return span;
    }
    // Overlap lasts while the moving gap lies within -reach to reach. With gap -5, reach 1 and
    // speed 10, it runs from 0.4 to 0.6.
    float t1 = (-reach - gap) / speed;
    float t2 = (reach - gap) / speed;
    // A negative speed swaps the two times, so they are sorted here.
    span.enter = std::min(t1, t2);
    span.exit = std::max(t1, t2);
    return span;
}

// The interval of `corners` along `tangent` that lies on the extreme side along `normal`.
void FaceSpan(const std::array<Vector2, 4>& corners, Vector2 normal, Vector2 tangent, bool highest, float& lo,
              float& hi, float& level) {
    level = highest ? -kInfinity : kInfinity;
    for (Vector2 c : corners) level = highest ? std::max(level, Dot(c, normal)) : std::min(level, Dot(c, normal));
    // Rounding can leave the two corners of a flat face at slightly different levels; the slack,
    // which grows with the coordinates, keeps both. At level 99 it is 0.01.
    float tolerance = 1e-4f * (1.0f + std::abs(level));
    lo = kInfinity;
    hi = -kInfinity;
    for (Vector2 c : corners) {
        if (std::abs(Dot(c, normal) - level) > tolerance) continue;
        lo = std::min(lo, Dot(c, tangent));
        hi = std::max(hi, Dot(c, tangent));
    }
}

// The middle of where the touching faces (or corners) of the two boxes meet.
Vector2 ContactPoint(const OrientedBox& moved, const OrientedBox& target, Vector2 normal) {
    Vector2 tangent = Perp(normal);
    float targetLo, targetHi, targetLevel, movedLo, movedHi, movedLevel;
    // The normal points from the target to the moving box, so the target's highest face meets the
    // moved box's lowest.
    FaceSpan(target.Corners(), normal, tangent, true, targetLo, targetHi, targetLevel);
    FaceSpan(moved.Corners(), normal, tangent, false, movedLo, movedHi, movedLevel);
    float lo = std::max(targetLo, movedLo);
    float hi = std::min(targetHi, movedHi);
    // Rounding can leave the two spans just apart; the mean of the four ends then stands in for
    // the middle of the overlap.
    float along = lo <= hi ? (lo + hi) * 0.5f : (targetLo + targetHi + movedLo + movedHi) * 0.25f;
    return normal * targetLevel + tangent * along;
}

// The point of `target` nearest to `point`.
Vector2 ClosestPoint(const OrientedBox& target, Vector2 point) {
    Vector2 d = point - target.center;
    // Clamping in the box's own axes leaves a point already inside where it is.
    float x = std::clamp(Dot(d, target.axisX), -target.half.x, target.half.x);
    float y = std::clamp(Dot(d, target.axisY), -target.half.y, target.half.y);
    return target.center + target.axisX * x + target.axisY * y;
}

}  // namespace

OrientedBox OrientedBox::Make(Vector2 center, Vector2 half, float radians) {
    Vector2 axisX(std::cos(radians), std::sin(radians));
    return {center, axisX, Perp(axisX), half};
}

std::array<Vector2, 4> OrientedBox::Corners() const {
    Vector2 x = axisX * half.x;
    Vector2 y = axisY * half.y;
    return {center - x - y, center + x - y, center + x + y, center - x + y};
}

float OrientedBox::Radius(Vector2 axis) const {
    // A box with half (1, 1) turned 45 degrees reaches about 1.41 along the world x axis.
    return half.x * std::abs(Dot(axisX, axis)) + half.y * std::abs(Dot(axisY, axis));
}

SweepHit SweepBox(const OrientedBox& moving, Vector2 translation, const OrientedBox& target) {
    const Vector2 axes[4] = {moving.axisX, moving.axisY, target.axisX, target.axisY};
    float enter = -kInfinity;
    float exit = kInfinity;
    Vector2 enterAxis{0, 0};
    for (Vector2 axis : axes) {
        AxisSpan span = SpanOnAxis(moving, translation, target, axis);
        if (span.never) return {};
        // The strict comparison keeps the earlier axis on a tie, so the moving box's axes win over
        // the target's.
        if (span.enter > enter) {
            enter = span.enter;
            enterAxis = axis;
        }
        // The boxes touch only while they overlap on every axis. Spans of 0.4 to 0.6 and 0.7 to
        // 0.9 leave enter above exit, which is a miss.
        exit = std::min(exit, span.exit);
    }
    // exit == 0 with an earlier entry: touching at the start and moving away, which is no contact.
    if (enter > exit || exit < 0 || (exit == 0 && enter < 0) || enter > 1) return {};
    SweepHit hit;
    hit.hit = true;
    if (enter < 0) {
        hit.startsInside = true;
        float length = std::sqrt(Dot(translation, translation));
        // A zero translation has no direction to reverse, and dividing by its length would give
        // NaN.
        hit.normal = length > 0 ? -translation / length : Vector2(0, 0);
        hit.point = ClosestPoint(target, moving.center);
        return hit;
    }
    hit.fraction = enter;
    // An axis may point either way, so the sign that opposes the motion is picked: moving by (3,
    // 0) along axis (1, 0) gives (-1, 0).
    hit.normal = Dot(translation, enterAxis) > 0 ? -enterAxis : enterAxis;
    OrientedBox moved = moving;
    moved.center += translation * enter;
    hit.point = ContactPoint(moved, target, hit.normal);
    return hit;
}

}  // namespace ember::detail
