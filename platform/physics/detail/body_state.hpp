#pragma once
#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/physics/rigidbody_2d.hpp"

namespace ember {
class Collider;
class SceneObject;
}  // namespace ember

namespace ember::detail {

struct ShapeState;

/// A collider's box in the frame of the body it is attached to (unscaled: scale is baked in).
struct LocalBox {
    b2Vec2 center{0, 0};
    b2Vec2 half{0, 0};
    float angle = 0;  // radians
    friend bool operator==(const LocalBox& a, const LocalBox& b) {
        return a.center == b.center && a.half == b.half && a.angle == b.angle;
    }
};

/// The Rigidbody2D fields as last applied to the body (raw values, refused ones included, so a
/// refused value is noticed once rather than every step).
struct BodySettings {
    BodyType type = BodyType::Dynamic;
    float mass = 0;
    float gravityScale = 0;
    float drag = 0;
    float angularDrag = 0;
    bool freezeRotation = false;
    bool simulated = true;
};

/// One Box2D body: a Rigidbody2D's, or the static body of one collider that has none.
struct BodyState {
    b2Body* body = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // nullptr: the own static body of `ownerShape`
    ShapeState* ownerShape = nullptr;
    SceneObject* object = nullptr;     // the object whose transform the body follows
    std::vector<ShapeState*> shapes;   // colliders attached to this body

    // The pose the transform and the body last agreed on, as read back from the transform;
    // a transform that differs was moved by code (or by a parent) and the body follows it.
    Vector3 seenPosition{0, 0, 0};
    Quaternion seenRotation{1, 0, 0, 0};
    b2Vec2 stepStartPosition{0, 0};
    float stepStartAngle = 0;

    BodySettings applied;
    std::uint32_t refusedFields = 0;  // bits of fields whose bad value was logged
    bool active = true;               // the Rigidbody2D is enabled on an active object
    bool poseRefused = false;         // the transform holds a position the body cannot take
    bool massDirty = true;
};

/// One collider's fixture.
struct ShapeState {
    Collider* collider = nullptr;
    BodyState* host = nullptr;
    b2Fixture* fixture = nullptr;  // nullptr while the collider's data is refused
    LocalBox applied;
    bool appliedTrigger = false;
    float appliedFriction = 0;
    float appliedBounciness = 0;
    int appliedLayer = 0;
    std::uintptr_t ancestry = 0;   // the object's chain of parents when the host was chosen
    // What the box was last computed from; unchanged inputs need no new box.
    Vector2 inputSize{NAN, NAN};
    Vector2 inputOffset{NAN, NAN};
    Vector3 inputScale{NAN, NAN, NAN};
    std::string problem;           // the last refusal logged, so it is logged once
};

// Box2D 2.4 offers user data only through non-const accessors.
inline BodyState* BodyOf(const b2Body* body) {
    return reinterpret_cast<BodyState*>(const_cast<b2Body*>(body)->GetUserData().pointer);
}
inline ShapeState* ShapeOf(const b2Fixture* fixture) {
    return reinterpret_cast<ShapeState*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

}  // namespace ember::detail
