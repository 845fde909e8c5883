#pragma once
#include "platform/core/math.hpp"

namespace ember {

class Transform;

/// A rope joint without a physics joint: holds an object's rest pose and swings it about a pivot
/// in the plane of the level (about the screen's axis), as a rope hanging from the pivot would
/// swing. The swing is driven, not simulated: the caller gives the angle.
class PivotSwing final {
public:
    /// Remembers `transform`'s world pose as the rest pose and `pivot` as the point it turns about.
    void Hold(const Transform& transform, Vector3 pivot);
    /// Puts `transform` at its rest pose turned by `degrees` (counter-clockwise) about the pivot.
    void SwingTo(Transform& transform, float degrees) const;
    /// Puts `transform` back at its rest pose.
    void Release(Transform& transform) const;
    bool Holding() const { return holding_; }
    void Forget() { holding_ = false; }

    /// The angle of a driven swing: `amplitude` * sin(`angularFrequency` * `seconds`), in degrees.
    static float Angle(float amplitudeDegrees, float angularFrequency, double seconds);

private:
    Vector3 restPosition_{0, 0, 0};
    Quaternion restRotation_{1, 0, 0, 0};
    Vector3 pivot_{0, 0, 0};
    bool holding_ = false;
};

}  // namespace ember
