#pragma once
#include <glm/mat4x4.hpp>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace ember {

/// Whether a translation or rotation is given in the object's own axes or the world's.
enum class Space { Self, World };

/// Position, rotation and scale of a scene object, relative to its parent. Every object has
/// exactly one, made with it. Angles are in degrees.
class Transform final : public Component {
public:
    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& position) { localPosition_ = position; }
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation);
    Vector3 LocalEulerAngles() const { return EulerFromQuaternion(localRotation_); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(QuaternionFromEuler(degrees)); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale) { localScale_ = scale; }

    /// World position.
    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    void SetPosition(const Vector2& position) { SetPosition(Vector3(position, Position().z)); }
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 EulerAngles() const { return EulerFromQuaternion(Rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(QuaternionFromEuler(degrees)); }
    /// The world scale as the product of the scales up the chain (exact without skew).
    Vector3 LossyScale() const;

    /// Moves by `offset`, along the object's own axes (turned with it, not scaled) or the world's.
    void Translate(const Vector3& offset, Space space = Space::Self);
    /// Turns by `degrees` about `axis`, in the object's own axes or the world's.
    void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
    /// Turns by Euler angles (z, then x, then y).
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    /// Turns about `axis` through the world point `point`, moving the position along.
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);

    /// The parent's transform, or nullptr for a root.
    Transform* Parent() const;
    /// Re-parents the object; keeping the world pose adjusts the local values to match.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    int ChildCount() const;
    Transform& GetChild(int index) const;

    Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
    Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    glm::mat4 LocalToWorld() const;

private:
    glm::mat4 LocalMatrix() const;
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
};

}  // namespace ember
