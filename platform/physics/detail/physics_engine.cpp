// Bodies and fixtures for the physics components: making, attaching, re-homing, removing.
#include "platform/physics/detail/physics_engine.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/scene_object.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/detail/physics_limits.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "platform/system/log.hpp"

namespace ember::detail {
namespace {

bool IsWithin(const SceneObject& object, const SceneObject& root) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        if (o == &root) return true;
    }
    return false;
}

glm::mat4 LocalMatrix(const Transform& t) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), t.LocalPosition());
    m *= glm::mat4_cast(t.LocalRotation());
    return glm::scale(m, t.LocalScale());
}

// Where a collider on `object` sits in the frame of the body of `host` (an ancestor): built from
// local values only, so it stays bit-for-bit the same while the two move together.
void PlaceOnAncestor(const SceneObject& object, const SceneObject& host, Vector2 offset, Vector2& center,
                     float& angle) {
    glm::mat4 chain(1.0f);
    for (const SceneObject* o = &object; o && o != &host; o = o->Parent()) chain = LocalMatrix(o->GetTransform()) * chain;
    chain = glm::scale(glm::mat4(1.0f), host.GetTransform().LossyScale()) * chain;
    glm::vec4 point = chain * glm::vec4(offset.x, offset.y, 0, 1);
    glm::vec4 axis = chain * glm::vec4(1, 0, 0, 0);
    center = {point.x, point.y};
    angle = axis.x == 0 && axis.y == 0 ? 0 : std::atan2(axis.y, axis.x);
}

std::string Where(const Collider& collider) { return "object \"" + collider.GetObject().Path() + "\": "; }

}  // namespace

PhysicsEngine::PhysicsEngine(World& world)
    : world_(world), log_(world.GetLog()), b2world_(b2Vec2(0, -9.81f)) {
    b2world_.SetContactListener(&recorder_);
    b2world_.SetContactFilter(&recorder_);
    b2world_.SetAllowSleeping(true);
    // Discrete collision: levels are built from thick tiles, and continuous collision costs a
    // third of the step for bodies at rest.
    b2world_.SetContinuousPhysics(false);
}

PhysicsEngine::~PhysicsEngine() {
    tracker_.Clear();
    for (auto& shape : shapes_) {
        shape->collider->engine_ = nullptr;
        shape->collider->shape_ = nullptr;
    }
    for (auto& body : bodies_) {
        if (!body->rigidbody) continue;
        body->rigidbody->engine_ = nullptr;
        body->rigidbody->state_ = nullptr;
    }
}

std::uintptr_t PhysicsEngine::AncestryKey(const SceneObject& object) {
    std::uintptr_t key = 0;
    for (const SceneObject* parent = object.Parent(); parent; parent = parent->Parent()) {
        key = key * 1000003u ^ reinterpret_cast<std::uintptr_t>(parent);
    }
    return key;
}

Rigidbody2D* PhysicsEngine::NearestRigidbody(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        for (const auto& component : o->Components()) {
            auto* body = dynamic_cast<Rigidbody2D*>(component.get());
            if (body && body->IsAlive() && body->Enabled() && !body->leaving_) return body;
        }
    }
    return nullptr;
}

// ---- bodies ----

BodyState& PhysicsEngine::NewBodyState(SceneObject& object, b2BodyType type) {
    auto state = std::make_unique<BodyState>();
    state->object = &object;
    b2BodyDef def;
    def.type = type;
    def.enabled = false;  // until its pose is known to be sound
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(state.get());
    state->body = b2world_.CreateBody(&def);
    // A pose that can never match, so the first sync places the body.
    state->seenPosition = Vector3(NAN, NAN, NAN);
    bodies_.push_back(std::move(state));
    return *bodies_.back();
}

BodyState& PhysicsEngine::CreateBody(Rigidbody2D& rigidbody) {
    BodyState& state = NewBodyState(rigidbody.GetObject(), b2_dynamicBody);
    state.rigidbody = &rigidbody;
    rigidbody.state_ = &state;
    rigidbody.engine_ = this;
    state.body->SetLinearVelocity({rigidbody.pendingVelocity_.x, rigidbody.pendingVelocity_.y});
    state.body->SetAngularVelocity(glm::radians(rigidbody.pendingAngularVelocity_));
    ApplySettings(state, true);
    SyncPose(state);
    RefreshEnabled(state);
    return state;
}

BodyState& PhysicsEngine::CreateOwnBody(ShapeState& shape) {
    BodyState& state = NewBodyState(shape.collider->GetObject(), b2_staticBody);
    state.ownerShape = &shape;
    SyncPose(state);
    RefreshEnabled(state);
    return state;
}

void PhysicsEngine::DestroyBodyState(BodyState& body) {
    b2world_.DestroyBody(body.body);
    std::erase_if(bodies_, [&](const std::unique_ptr<BodyState>& b) { return b.get() == &body; });
}

void PhysicsEngine::EnableBody(Rigidbody2D& rigidbody) {
    BodyState& state = rigidbody.state_ ? *rigidbody.state_ : CreateBody(rigidbody);
    state.active = true;
    SyncPose(state);
    RefreshEnabled(state);
    // Colliders below that were static, or rode a body further up, move to this one.
    RehomeSubtree(rigidbody.GetObject());
}

void PhysicsEngine::DisableBody(Rigidbody2D& rigidbody) {
    if (!rigidbody.state_) return;
    rigidbody.state_->active = false;
    RefreshEnabled(*rigidbody.state_);
}

void PhysicsEngine::RemoveBody(Rigidbody2D& rigidbody) {
    BodyState* state = rigidbody.state_;
    if (!state) return;
    rigidbody.leaving_ = true;
    std::vector<ShapeState*> attached = state->shapes;
    for (ShapeState* shape : attached) {
        DestroyFixture(*shape);
        shape->host = nullptr;
    }
    DestroyBodyState(*state);
    rigidbody.state_ = nullptr;
    rigidbody.engine_ = nullptr;
    // Colliders still enabled (only the body was removed) find another host.
    for (ShapeState* shape : attached) Attach(*shape);
}

// ---- shapes ----

void PhysicsEngine::AddShape(Collider& collider) {
    auto shape = std::make_unique<ShapeState>();
    shape->collider = &collider;
    collider.shape_ = shape.get();
    collider.engine_ = this;
    shapes_.push_back(std::move(shape));
    Attach(*shapes_.back());
}

void PhysicsEngine::RemoveShape(Collider& collider) {
    ShapeState* shape = collider.shape_;
    if (!shape) return;
    Detach(*shape);
    std::erase_if(shapes_, [&](const std::unique_ptr<ShapeState>& s) { return s.get() == shape; });
    collider.shape_ = nullptr;
    collider.engine_ = nullptr;
    tracker_.ColliderLeaving(collider);
}

void PhysicsEngine::Attach(ShapeState& shape) {
    SceneObject& object = shape.collider->GetObject();
    Rigidbody2D* rigidbody = NearestRigidbody(object);
    if (rigidbody) {
        shape.host = rigidbody->state_ ? rigidbody->state_ : &CreateBody(*rigidbody);
    } else {
        shape.host = &CreateOwnBody(shape);
    }
    shape.host->shapes.push_back(&shape);
    shape.ancestry = AncestryKey(object);
    LocalBox box;
    if (ComputeBox(shape, box)) BuildFixture(shape, box);
}

void PhysicsEngine::Detach(ShapeState& shape) {
    if (!shape.host) return;
    DestroyFixture(shape);
    BodyState& host = *shape.host;
    std::erase(host.shapes, &shape);
    shape.host = nullptr;
    if (!host.rigidbody) DestroyBodyState(host);
}

void PhysicsEngine::Rehome(ShapeState& shape) {
    Detach(shape);
    Attach(shape);
}

void PhysicsEngine::RehomeSubtree(const SceneObject& root) {
    for (std::size_t i = 0; i < shapes_.size(); ++i) {
        ShapeState& shape = *shapes_[i];
        const SceneObject& object = shape.collider->GetObject();
        if (!IsWithin(object, root)) continue;
        if (NearestRigidbody(object) != shape.host->rigidbody) Rehome(shape);
    }
}

bool PhysicsEngine::Refuse(ShapeState& shape, const std::string& problem) {
    if (problem != shape.problem) log_.Error(problem);
    shape.problem = problem;
    return false;
}

// The collider's box in its host body's frame; false (with the reason logged once) when its data
// cannot go to Box2D.
bool PhysicsEngine::ComputeBox(ShapeState& shape, LocalBox& box) {
    const Collider& collider = *shape.collider;
    const SceneObject& object = collider.GetObject();
    const Vector2 size = collider.ShapeSize();
    const Vector3 scale = object.GetTransform().LossyScale();
    shape.inputSize = size;
    shape.inputOffset = collider.offset;
    shape.inputScale = scale;
    const char* field = collider.SizeFieldName();
    if (!IsFinite(size) || size.x <= 0 || size.y <= 0) {
        return Refuse(shape, Where(collider) + field + " " + FormatVector(size) +
                                 " is not a finite size above 0; the collider is left out of the simulation");
    }
    if (!InCoordinateRange(collider.offset)) {
        return Refuse(shape, Where(collider) + "Collider.offset " + FormatVector(collider.offset) +
                                 " is not finite or beyond 1e6; the collider is left out of the simulation");
    }
    Vector2 full = glm::abs(size * Vector2(scale.x, scale.y));
    if (!IsFinite(full) || full.x == 0 || full.y == 0) {
        return Refuse(shape, Where(collider) + field + " " + FormatVector(size) + " times the object's scale " +
                                 FormatVector({scale.x, scale.y}) +
                                 " has no finite area; the collider is left out of the simulation");
    }
    Vector2 center = collider.offset * Vector2(scale.x, scale.y);
    float angle = 0;
    if (&object != shape.host->object) PlaceOnAncestor(object, *shape.host->object, collider.offset, center, angle);
    if (!InCoordinateRange(center) || !IsFinite(angle)) {
        return Refuse(shape, Where(collider) + "the collider's place on its body " + FormatVector(center) +
                                 " is not finite or beyond 1e6; the collider is left out of the simulation");
    }
    // Only what gives a moving body its weight can leave it unable to turn.
    const bool weighs = !collider.isTrigger && shape.host->rigidbody &&
                        shape.host->rigidbody->bodyType == BodyType::Dynamic;
    const float smallest = weighs ? std::max(kMinShapeSize, kMinShapeSizePerDistance * glm::length(center))
                                  : kMinShapeSize;
    Vector2 clamped = glm::clamp(full, Vector2(smallest), Vector2(kMaxShapeSize));
    if (clamped != full) {
        Refuse(shape, Where(collider) + field + " " + FormatVector(size) + " (scaled " + FormatVector(full) +
                          ") is outside " + FormatNumber(smallest) + " to " + FormatNumber(kMaxShapeSize) +
                          " world units; it is clamped to " + FormatVector(clamped));
    } else {
        shape.problem.clear();
    }
    box = {{center.x, center.y}, {clamped.x * 0.5f, clamped.y * 0.5f}, angle};
    return true;
}

void PhysicsEngine::BuildFixture(ShapeState& shape, const LocalBox& box) {
    const Collider& collider = *shape.collider;
    b2PolygonShape polygon;
    polygon.SetAsBox(box.half.x, box.half.y, box.center, box.angle);
    b2FixtureDef def;
    def.shape = &polygon;
    def.isSensor = collider.isTrigger;
    // Triggers weigh nothing: they must not move the body's centre of mass.
    def.density = collider.isTrigger ? 0.0f : 1.0f;
    def.friction = IsFinite(collider.friction) ? std::max(0.0f, collider.friction) : 0.0f;
    def.restitution = IsFinite(collider.bounciness) ? std::clamp(collider.bounciness, 0.0f, 1.0f) : 0.0f;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&shape);
    shape.fixture = shape.host->body->CreateFixture(&def);
    shape.applied = box;
    shape.appliedTrigger = collider.isTrigger;
    shape.appliedFriction = collider.friction;
    shape.appliedBounciness = collider.bounciness;
    shape.appliedLayer = collider.GetObject().Layer();
    shape.host->massDirty = true;
    Wake(*shape.host);
}

// Has Box2D ask the filter again about the fixture's pairs, from the start of the coming step.
void PhysicsEngine::Refilter(ShapeState& shape) {
    shape.fixture->Refilter();
    // Refiltering only marks the proxy as moved, which Box2D pairs up after its next step; a
    // teleport in place makes it pair up before, so an allowed pair is solid in that very step.
    b2Body& body = *shape.host->body;
    body.SetTransform(body.GetPosition(), body.GetAngle());
    Wake(*shape.host);
}

void PhysicsEngine::DestroyFixture(ShapeState& shape) {
    if (!shape.fixture) return;
    shape.host->body->DestroyFixture(shape.fixture);
    shape.fixture = nullptr;
    shape.host->massDirty = true;
}

// ---- settings ----

Vector2 PhysicsEngine::Gravity() const {
    b2Vec2 g = b2world_.GetGravity();
    return {g.x, g.y};
}

void PhysicsEngine::SetGravity(Vector2 gravity) {
    b2world_.SetGravity({gravity.x, gravity.y});
    for (auto& body : bodies_) {
        if (body->body->GetType() != b2_staticBody) body->body->SetAwake(true);
    }
}

void PhysicsEngine::SetLayerCollision(int a, int b, bool collide) {
    if (matrix_.Collides(a, b) == collide) return;
    matrix_.Set(a, b, collide);
    // Box2D looks at the filter again for these fixtures' contacts at the start of the next step:
    // pairs that became ignored end there, pairs allowed again are found there.
    for (auto& shape : shapes_) {
        int layer = shape->collider->GetObject().Layer();
        if (shape->fixture && (layer == a || layer == b)) Refilter(*shape);
    }
}

}  // namespace ember::detail
