#pragma once
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace ember {

template <class T>
class TypeBuilder;
namespace detail {
class PhysicsEngine;
struct BodyState;
}  // namespace detail

/// How a body moves: dynamic bodies feel gravity, forces and contacts; kinematic ones move only
/// by their velocity or by code and push dynamic ones aside; static ones move only by code.
enum class BodyType { Dynamic = 0, Kinematic = 1, Static = 2 };

/// How AddForce applies: a force acts over the next physics step (newtons), an impulse changes
/// the velocity at once (newton-seconds).
enum class ForceMode { Force = 0, Impulse = 1 };

/// A 2D rigid body on its object. The body follows its transform when code moves the transform,
/// and writes its position and z rotation back after each physics step. The fields are level
/// data and take effect at the next step; velocities and forces act at once. Units: world units,
/// seconds, degrees.
class Rigidbody2D final : public Component {
public:
    BodyType bodyType = BodyType::Dynamic;
    float mass = 1;              ///< Above 0 (smaller values are raised to 0.0001).
    float gravityScale = 1;      ///< Multiplies the world's gravity; 0 floats.
    float drag = 0;              ///< Linear damping, 0 and up (1/s).
    float angularDrag = 0.05f;   ///< Angular damping, 0 and up (1/s).
    bool freezeRotation = false; ///< Contacts never turn the body.
    bool simulated = true;       ///< False takes the body and its colliders out of the simulation.
    bool interpolate = false;    ///< Drawing may blend PreviousPosition() and Position().

    /// World units per second. Setting refuses non-finite values (logged, the velocity stays).
    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    /// Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// Pushes the body at its centre of mass. Ignored for non-dynamic bodies.
    void AddForce(Vector2 force, ForceMode mode = ForceMode::Force);

    /// The body's position after the last step (or wherever code last put it).
    Vector2 Position() const;
    /// The position before the last step: Position() one step earlier.
    Vector2 PreviousPosition() const;
    /// Z rotation in degrees after / before the last step.
    float Rotation() const;
    float PreviousRotation() const;

    /// A body at rest falls asleep; anything that touches or changes it wakes it again.
    bool IsSleeping() const;
    void WakeUp();
    /// Whether the body takes part in the simulation now.
    bool InSimulation() const;

    static void Describe(TypeBuilder<Rigidbody2D>& t);
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class detail::PhysicsEngine;
    detail::PhysicsEngine* engine_ = nullptr;
    detail::BodyState* state_ = nullptr;
    bool leaving_ = false;  // being destroyed: colliders must not attach to it any more
    Vector2 pendingVelocity_{0, 0};
    float pendingAngularVelocity_ = 0;
};

}  // namespace ember
