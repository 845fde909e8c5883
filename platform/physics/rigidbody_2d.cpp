/*
 * Gives scene objects a 2D rigid body by forwarding to a Box2D body when there is one and
 * answering from stored values or the transform when there is not. `state_` decides which: while
 * it is null, velocities live in the pending fields and poses come from the transform. This code
 * reads `state_` and `engine_` without setting them; the lifecycle calls hand the component to the
 * physics engine, which is a friend of the class. Angles are degrees outside and radians in Box2D.
 */
#include "platform/physics/rigidbody_2d.hpp"

#include <glm/trigonometric.hpp>

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/detail/physics_engine.hpp"
#include "platform/physics/detail/physics_limits.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/system/log.hpp"

namespace ember {
namespace {

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace

void Rigidbody2D::Describe(TypeBuilder<Rigidbody2D>& t) {
    t.Field("bodyType", &Rigidbody2D::bodyType)
        .Field("mass", &Rigidbody2D::mass)
        .Field("gravityScale", &Rigidbody2D::gravityScale)
        .Field("drag", &Rigidbody2D::drag)
        .Field("angularDrag", &Rigidbody2D::angularDrag)
        .Field("freezeRotation", &Rigidbody2D::freezeRotation)
        .Field("simulated", &Rigidbody2D::simulated)
        .Field("interpolate", &Rigidbody2D::interpolate);
}
EMBER_REGISTER_COMPONENT(Rigidbody2D);

Vector2 Rigidbody2D::Velocity() const {
    return state_ ? FromB2(state_->body->GetLinearVelocity()) : pendingVelocity_;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    // Tested before anything is written, so a refused value leaves both the pending velocity and
    // the body as they were.
    if (!detail::IsFinite(velocity)) {
        GetWorld().GetLog().Error("object \"" + GetObject().Path() + "\": Rigidbody2D.velocity " +
                                  detail::FormatVector(velocity) + " is not finite; it stays " +
                                  detail::FormatVector(Velocity()));
        return;
    }
    pendingVelocity_ = velocity;
    if (state_) state_->body->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::AngularVelocity() const {
    return state_ ? glm::degrees(state_->body->GetAngularVelocity()) : pendingAngularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!detail::IsFinite(degreesPerSecond)) {
        GetWorld().GetLog().Error("object \"" + GetObject().Path() + "\": Rigidbody2D.angularVelocity " +
                                  detail::FormatNumber(degreesPerSecond) + " is not finite; it stays " +
                                  detail::FormatNumber(AngularVelocity()));
        return;
    }
    pendingAngularVelocity_ = degreesPerSecond;
    // The pending value stays in degrees and only the body gets radians: 180 is stored as 180 and
    // passed on as about 3.14159.
    if (state_) state_->body->SetAngularVelocity(glm::radians(degreesPerSecond));
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode mode) {
    if (!detail::IsFinite(force)) {
        GetWorld().GetLog().Error("object \"" + GetObject().Path() + "\": Rigidbody2D.AddForce " +
                                  detail::FormatVector(force) + " is not finite; it is ignored");
        return;
    }
    // Without a body the push is dropped, not kept for later as a velocity would be.
    if (!state_ || state_->body->GetType() != b2_dynamicBody) return;
    // An impulse of 6 on a mass of 2 adds 3 units per second at once. A force of 6 on it adds 0.05
    // over a step of 1/60 s. The `true` wakes a sleeping body, which Box2D would otherwise leave
    // unmoved.
    if (mode == ForceMode::Impulse) {
        state_->body->ApplyLinearImpulseToCenter(ToB2(force), true);
    } else {
        state_->body->ApplyForceToCenter(ToB2(force), true);
    }
}

Vector2 Rigidbody2D::Position() const {
    return state_ ? FromB2(state_->body->GetPosition()) : ToVector2(GetTransform().Position());
}

// Without a body this equals Position(), so blending the two shows no movement.
Vector2 Rigidbody2D::PreviousPosition() const { return state_ ? FromB2(state_->stepStartPosition) : Position(); }

float Rigidbody2D::Rotation() const {
    // Both branches give radians, so one conversion outside serves both. Box2D does not wrap its
    // angle: one and a half turns read as 540.
    return glm::degrees(state_ ? state_->body->GetAngle() : detail::PlaneAngle(GetTransform().Rotation()));
}

float Rigidbody2D::PreviousRotation() const { return state_ ? glm::degrees(state_->stepStartAngle) : Rotation(); }

// A body taken out of the simulation does not count as sleeping, nor does a component without a
// body.
bool Rigidbody2D::IsSleeping() const { return state_ && state_->body->IsEnabled() && !state_->body->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (state_) state_->body->SetAwake(true);
}

bool Rigidbody2D::InSimulation() const { return state_ && state_->body->IsEnabled(); }

void Rigidbody2D::OnEnable() {
    detail::PhysicsEngine* engine = engine_;
    // Only a component not yet tied to an engine searches the world. If none is found, the search
    // is repeated at the next enable.
    if (!engine) {
        PhysicsWorld* physics = GetWorld().Find<PhysicsWorld>();
        if (!physics) return;  // without a physics world (menus, tools) a body is only data
        engine = &physics->Engine();
    }
    engine->EnableBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (engine_) engine_->DisableBody(*this);
}

void Rigidbody2D::OnDestroy() {
    // Destroying calls RemoveBody where disabling calls DisableBody; a component that never met an
    // engine has nothing to give back.
    if (engine_) engine_->RemoveBody(*this);
}

}  // namespace ember
