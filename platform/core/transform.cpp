/*
 * Stores a pose relative to the parent and derives world values on demand by walking up the
 * hierarchy. Nothing is cached, so moving a parent shows at once in its descendants, at the cost
 * of a walk for each world query. World setters convert back to local values through the parent's
 * inverse. The parent link itself belongs to the scene object.
 */
#include "platform/core/transform.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "platform/core/scene_object.hpp"

namespace ember {

// Normalised on each set, so that products of many turns do not drift away from unit length.
void Transform::SetLocalRotation(const Quaternion& rotation) { localRotation_ = glm::normalize(rotation); }

// Applied to a point, this scales first, then rotates, then translates. With scale 2, a half turn
// about z and position (5, 0, 0), the point (1, 0, 0) becomes (2, 0, 0), then (-2, 0, 0), then (3,
// 0, 0).
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::LocalToWorld() const {
    Transform* parent = Parent();
    return parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

Vector3 Transform::Position() const {
    Transform* parent = Parent();
    return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& position) {
    Transform* parent = Parent();
    localPosition_ = parent ? parent->InverseTransformPoint(position) : position;
}

Quaternion Transform::Rotation() const {
    Transform* parent = Parent();
    return parent ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
    Transform* parent = Parent();
    // World rotation is parent times local, so the parent's inverse goes on the left to leave the
    // local part.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::LossyScale() const {
    Transform* parent = Parent();
    return parent ? parent->LossyScale() * localScale_ : localScale_;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Vector3(LocalToWorld() * glm::vec4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // Undone level by level rather than through a matrix inverse: a zero scale (flat z, as 2D
    // objects often have) makes the matrix singular, but the other axes can still be undone.
    Transform* parent = Parent();
    Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    // Undoes LocalMatrix in reverse: position, rotation, then scale. An axis with zero scale
    // yields 0, as its original value cannot be recovered.
    Vector3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
    auto divide = [](float value, float scale) { return scale != 0.0f ? value / scale : 0.0f; };
    return {divide(unrotated.x, localScale_.x), divide(unrotated.y, localScale_.y), divide(unrotated.z, localScale_.z)};
}

void Transform::Translate(const Vector3& offset, Space space) {
    if (space == Space::World) {
        SetPosition(Position() + offset);
    } else {
        // The offset is turned but added in world units: under an unrotated parent of scale 2,
        // moving by 3 changes the local position by 1.5.
        SetPosition(Position() + Rotation() * offset);
    }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
    Quaternion turn = QuaternionFromAxisAngle(axis, degrees);
    if (space == Space::Self) {
        // A turn multiplied on the right acts in the object's own axes; on the left, as below, in
        // the world's.
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
    Quaternion turn = QuaternionFromEuler(eulerDegrees);
    if (space == Space::Self) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion turn = QuaternionFromAxisAngle(axis, degrees);
    // The offset from the pivot is turned and added back: a half turn about z through (1, 0, 0)
    // takes (3, 0, 0) to (-1, 0, 0).
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

Transform* Transform::Parent() const {
    SceneObject* parent = GetObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    // World values are read before the move, because they are computed from the current parent
    // chain.
    Vector3 position = Position();
    Quaternion rotation = Rotation();
    Vector3 scale = LossyScale();
    GetObject().SetParent(parent ? &parent->GetObject() : nullptr);
    if (!keepWorldPose) return;
    SetPosition(position);
    SetRotation(rotation);
    Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1, 1, 1);
    // World scale 6 under a parent of scale 2 becomes local 3. Under a parent scale of 0 no local
    // value can match, so the world scale is kept as the local one.
    auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
    localScale_ = {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y),
                   divide(scale.z, parentScale.z)};
}

int Transform::ChildCount() const { return static_cast<int>(GetObject().Children().size()); }

// An index out of range throws std::out_of_range; a negative one turns into a huge unsigned value
// and throws too.
Transform& Transform::GetChild(int index) const { return GetObject().Children().at(index)->GetTransform(); }

}  // namespace ember

#include "platform/core/type_registry.hpp"

namespace ember {
// Registered so that fields can refer to transforms by kind; every object already has one.
[[maybe_unused]] static const bool transformRegistered =
    TypeRegistry::Builtin().Add<Transform>("Transform", nullptr);
}  // namespace ember
