#pragma once
#include <array>

#include "platform/core/math.hpp"
#include "platform/physics/collider.hpp"

namespace ember {

class Rigidbody2D;

/// One point of a solid contact.
struct ContactPoint2D {
    Vector2 point{0, 0};  ///< World position.
    float separation = 0; ///< Negative when the shapes overlap (world units).
};

/// What a solid contact hands to OnCollisionEnter / OnCollisionExit, seen from one side.
struct Collision {
    Collider& collider;       ///< The collider met.
    Collider& ownCollider;    ///< This side's collider (on the hook's object or a child it carries).
    Rigidbody2D* rigidbody;   ///< The rigid body of the collider met; nullptr for a static collider.
    Vector2 normal{0, 0};     ///< Unit normal from the collider met towards this side; zero on exit.
    std::array<ContactPoint2D, 2> points{};
    int pointCount = 0;       ///< 1 or 2 on enter, 0 on exit.
    Vector2 relativeVelocity{0, 0};  ///< This side's velocity minus the other's, as contact began.

    /// The object of the collider met.
    SceneObject& GetObject() const { return collider.GetObject(); }
    Transform& GetTransform() const { return collider.GetTransform(); }
};

}  // namespace ember
