/*
 * Joins a collider to the physics engine and reports its body and world box. Enabling hands it to
 * the world's engine, if there is one; disabling or destroying withdraws it. Bounds reads the
 * transform, so it works without an engine.
 */
#include "platform/physics/collider.hpp"

#include <cmath>

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/detail/physics_engine.hpp"
#include "platform/physics/detail/physics_limits.hpp"
#include "platform/physics/physics_world.hpp"

namespace ember {

void Collider::Describe(TypeBuilder<Collider>& t) {
    t.Field("offset", &Collider::offset)
        .Field("isTrigger", &Collider::isTrigger)
        .Field("friction", &Collider::friction)
        .Field("bounciness", &Collider::bounciness);
}
EMBER_REGISTER_COMPONENT(Collider);

Rigidbody2D* Collider::AttachedRigidbody() const {
    // A null rigidbody here means a static host and is returned without searching the ancestors.
    if (shape_ && shape_->host) return shape_->host->rigidbody;
    return detail::PhysicsEngine::NearestRigidbody(GetObject());
}

Bounds2D Collider::Bounds() const {
    const Transform& transform = GetTransform();
    Vector3 scale = transform.LossyScale();
    Vector2 center = ToVector2(transform.TransformPoint(Vector3(offset, 0)));
    // A mirroring scale is negative; abs keeps the size from going below zero.
    Vector2 half = glm::abs(ShapeSize() * Vector2(scale.x, scale.y)) * 0.5f;
    float angle = detail::PlaneAngle(transform.Rotation());
    float c = std::abs(std::cos(angle));
    float s = std::abs(std::sin(angle));
    // Half (2, 1) turned 90 degrees has c = 0 and s = 1, which gives (1, 2).
    Vector2 extent(c * half.x + s * half.y, s * half.x + c * half.y);
    return Bounds2D::FromCenterSize(center, extent * 2.0f);
}

bool Collider::InSimulation() const { return shape_ && shape_->fixture && shape_->host->body->IsEnabled(); }

void Collider::OnEnable() {
    if (engine_) return;
    // Without a physics world (menus, tools) a collider is only data.
    if (PhysicsWorld* physics = GetWorld().Find<PhysicsWorld>()) physics->Engine().AddShape(*this);
}

void Collider::OnDisable() {
    if (engine_) engine_->RemoveShape(*this);
}

void Collider::OnDestroy() {
    // Does nothing for a collider that never joined an engine.
    if (engine_) engine_->RemoveShape(*this);
}

}  // namespace ember
