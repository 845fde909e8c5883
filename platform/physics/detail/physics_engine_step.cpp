// The fixed step: components and transforms into Box2D, the step, poses back into transforms.
#include <cmath>
#include <limits>

#include "platform/core/scene_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/detail/physics_engine.hpp"
#include "platform/physics/detail/physics_limits.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "platform/system/log.hpp"

namespace ember::detail {
namespace {

// Bits of BodyState::refusedFields.
enum RefusedField : std::uint32_t {
    kRefusedType = 1u << 0,
    kRefusedMass = 1u << 1,
    kRefusedGravityScale = 1u << 2,
    kRefusedDrag = 1u << 3,
    kRefusedAngularDrag = 1u << 4,
};

std::string Where(const BodyState& body) { return "object \"" + body.object->Path() + "\": "; }

// Wakes every body whose fixture the query box reaches.
class Waker final : public b2QueryCallback {
public:
    bool ReportFixture(b2Fixture* fixture) override {
        fixture->GetBody()->SetAwake(true);
        return true;
    }
};

// Trigger pairs Box2D never makes: a kinematic body's fixture against static and kinematic ones.
class KinematicOverlaps final : public b2QueryCallback {
public:
    KinematicOverlaps(b2Fixture& fixture, const ContactRecorder& filter, std::vector<ContactPair>& pairs)
        : fixture_(fixture), filter_(filter), pairs_(pairs) {}

    bool ReportFixture(b2Fixture* other) override {
        b2Body* body = other->GetBody();
        if (body == fixture_.GetBody() || body->GetType() == b2_dynamicBody) return true;  // Box2D's own
        if (!fixture_.IsSensor() && !other->IsSensor()) return true;  // solid without a dynamic body: never
        if (!filter_.LayersCollide(&fixture_, other)) return true;
        if (!b2TestOverlap(fixture_.GetShape(), 0, other->GetShape(), 0, fixture_.GetBody()->GetTransform(),
                           body->GetTransform())) {
            return true;
        }
        pairs_.push_back(ContactPair::Of(*ShapeOf(&fixture_)->collider, *ShapeOf(other)->collider, true));
        return true;
    }

private:
    b2Fixture& fixture_;
    const ContactRecorder& filter_;
    std::vector<ContactPair>& pairs_;
};

}  // namespace

void PhysicsEngine::SyncTransforms() {
    PrepareShapes();
    PrepareBodies();
}

void PhysicsEngine::Step(float seconds) {
    if (!(seconds > 0) || !std::isfinite(seconds)) return;
    SyncTransforms();
    // Box2D decides what touches from the poses at the start of its step; so does this pass.
    FindKinematicPairs();
    for (auto& body : bodies_) {
        body->stepStartPosition = body->body->GetPosition();
        body->stepStartAngle = body->body->GetAngle();
    }
    recorder_.Clear();
    b2world_.Step(seconds, PhysicsWorld::kVelocityIterations, PhysicsWorld::kPositionIterations);
    WriteBack();
    tracker_.Collect(b2world_, kinematicPairs_, recorder_.Begins());
}

// ---- shapes ----

void PhysicsEngine::PrepareShapes() {
    // Index loop: re-homing may add and remove bodies, never shapes.
    for (std::size_t i = 0; i < shapes_.size(); ++i) {
        ShapeState& shape = *shapes_[i];
        if (HostChanged(shape)) {
            Rehome(shape);
        } else {
            RefreshShape(shape);
        }
    }
}

// Nothing tells a collider that it was moved in the hierarchy; its chain of parents does.
bool PhysicsEngine::HostChanged(ShapeState& shape) {
    const SceneObject& object = shape.collider->GetObject();
    if (shape.host->rigidbody && shape.host->object == &object) return false;
    std::uintptr_t key = AncestryKey(object);
    if (key == shape.ancestry) return false;
    shape.ancestry = key;
    return NearestRigidbody(object) != shape.host->rigidbody;
}

void PhysicsEngine::RefreshShape(ShapeState& shape) {
    const Collider& collider = *shape.collider;
    const SceneObject& object = collider.GetObject();
    // A collider on its body's own object has a box that depends on these alone.
    bool sameInputs = &object == shape.host->object && SameBits(collider.ShapeSize(), shape.inputSize) &&
                      SameBits(collider.offset, shape.inputOffset) &&
                      SameBits(object.GetTransform().LossyScale(), shape.inputScale);
    if (sameInputs && !shape.fixture) return;  // still refused, and already logged
    LocalBox box = shape.applied;
    if (!sameInputs && !ComputeBox(shape, box)) {
        DestroyFixture(shape);
        return;
    }
    bool same = shape.fixture && box == shape.applied && collider.isTrigger == shape.appliedTrigger &&
                SameBits(collider.friction, shape.appliedFriction) &&
                SameBits(collider.bounciness, shape.appliedBounciness);
    if (!same) {
        DestroyFixture(shape);
        BuildFixture(shape, box);
    }
    int layer = object.Layer();
    if (layer != shape.appliedLayer) {
        // The object moved to another layer: Box2D asks the filter again at the start of the step.
        shape.appliedLayer = layer;
        Refilter(shape);
    }
}

// ---- bodies ----

void PhysicsEngine::PrepareBodies() {
    for (auto& body : bodies_) {
        if (body->rigidbody) ApplySettings(*body, false);
        SyncPose(*body);
        if (body->massDirty) ApplyMass(*body);
    }
}

void PhysicsEngine::ApplySettings(BodyState& body, bool force) {
    const Rigidbody2D& rigidbody = *body.rigidbody;
    BodySettings& applied = body.applied;
    if (force || rigidbody.bodyType != applied.type) {
        applied.type = rigidbody.bodyType;
        ApplyType(body);
    }
    if (force || !SameBits(rigidbody.gravityScale, applied.gravityScale)) {
        applied.gravityScale = rigidbody.gravityScale;
        body.body->SetGravityScale(CheckedSetting(body, kRefusedGravityScale, "gravityScale", rigidbody.gravityScale,
                                                  -std::numeric_limits<float>::max(), body.body->GetGravityScale()));
        Wake(body);
    }
    if (force || !SameBits(rigidbody.drag, applied.drag)) {
        applied.drag = rigidbody.drag;
        body.body->SetLinearDamping(
            CheckedSetting(body, kRefusedDrag, "drag", rigidbody.drag, 0, body.body->GetLinearDamping()));
    }
    if (force || !SameBits(rigidbody.angularDrag, applied.angularDrag)) {
        applied.angularDrag = rigidbody.angularDrag;
        body.body->SetAngularDamping(CheckedSetting(body, kRefusedAngularDrag, "angularDrag", rigidbody.angularDrag, 0,
                                                    body.body->GetAngularDamping()));
    }
    if (force || rigidbody.freezeRotation != applied.freezeRotation) {
        applied.freezeRotation = rigidbody.freezeRotation;
        body.body->SetFixedRotation(rigidbody.freezeRotation);
        body.massDirty = true;  // Box2D recomputed it from the fixtures
        Wake(body);
    }
    // Box2D keeps turning a fixed-rotation body at whatever angular velocity it was given.
    if (applied.freezeRotation && body.body->GetAngularVelocity() != 0) body.body->SetAngularVelocity(0);
    if (force || !SameBits(rigidbody.mass, applied.mass)) {
        applied.mass = rigidbody.mass;
        body.massDirty = true;
    }
    if (force || rigidbody.simulated != applied.simulated) {
        applied.simulated = rigidbody.simulated;
        RefreshEnabled(body);
    }
}

// `value` when it is finite and at least `lowest`; otherwise the error is logged (once while it
// lasts) and `lowest` or `fallback` is used.
float PhysicsEngine::CheckedSetting(BodyState& body, int bit, const char* field, float value, float lowest,
                                    float fallback) {
    bool finite = IsFinite(value);
    if (finite && value >= lowest) {
        body.refusedFields &= ~static_cast<std::uint32_t>(bit);
        return value;
    }
    float used = finite ? lowest : fallback;
    if (!(body.refusedFields & static_cast<std::uint32_t>(bit))) {
        log_.Error(Where(body) + "Rigidbody2D." + field + " " + FormatNumber(value) +
                   (finite ? " is below " + FormatNumber(lowest) : std::string(" is not finite")) + "; " +
                   FormatNumber(used) + " is used");
        body.refusedFields |= static_cast<std::uint32_t>(bit);
    }
    return used;
}

void PhysicsEngine::ApplyType(BodyState& body) {
    int raw = static_cast<int>(body.rigidbody->bodyType);
    if (raw < 0 || raw > 2) {
        if (!(body.refusedFields & kRefusedType)) {
            log_.Error(Where(body) + "Rigidbody2D.bodyType " + std::to_string(raw) +
                       " is not 0 (dynamic), 1 (kinematic) or 2 (static); the body is dynamic");
        }
        body.refusedFields |= kRefusedType;
        raw = 0;
    } else {
        body.refusedFields &= ~kRefusedType;
    }
    const b2BodyType types[] = {b2_dynamicBody, b2_kinematicBody, b2_staticBody};
    if (body.body->GetType() == types[raw]) return;
    body.body->SetType(types[raw]);
    // SetType drops the body's contacts; touching the pose has Box2D pair them again at the start
    // of the coming step rather than after it (which would end and restart every touching pair).
    body.body->SetTransform(body.body->GetPosition(), body.body->GetAngle());
    body.massDirty = true;
    Wake(body);
}

void PhysicsEngine::ApplyMass(BodyState& body) {
    body.massDirty = false;
    body.body->ResetMassData();
    if (!body.rigidbody || body.body->GetType() != b2_dynamicBody) return;
    float mass = CheckedSetting(body, kRefusedMass, "mass", body.rigidbody->mass, kMinMass, 1.0f);
    // The fixtures give the centre of mass and the shape of the inertia; the level data gives the mass.
    b2MassData data;
    body.body->GetMassData(&data);
    float centerSquared = b2Dot(data.center, data.center);
    float central = std::max(0.0f, data.I - data.mass * centerSquared) * (data.mass > 0 ? mass / data.mass : 1.0f);
    // Box2D divides by the central inertia whenever the inertia it is given is above zero.
    data.I = central > 0 ? central + mass * centerSquared : 0.0f;
    data.mass = mass;
    body.body->SetMassData(&data);
}

void PhysicsEngine::RefreshEnabled(BodyState& body) {
    bool wanted = body.active && !body.poseRefused && (!body.rigidbody || body.applied.simulated);
    if (body.body->IsEnabled() == wanted) return;
    body.body->SetEnabled(wanted);
    if (wanted) Wake(body);
}

// Follows a transform that code (or a moving parent) put somewhere else than the body left it.
void PhysicsEngine::SyncPose(BodyState& body) {
    const Transform& transform = body.object->GetTransform();
    Vector3 position = transform.Position();
    Quaternion rotation = transform.Rotation();
    if (position == body.seenPosition && rotation == body.seenRotation) return;
    body.seenPosition = position;
    body.seenRotation = rotation;
    Vector2 planar(position.x, position.y);
    float angle = PlaneAngle(rotation);
    if (!InCoordinateRange(planar) || !IsFinite(angle)) {
        if (!body.poseRefused) {
            log_.Error(Where(body) + "Transform.position " + FormatVector(planar) +
                       " is not finite or beyond 1e6; its body leaves the simulation until it is back in range");
        }
        body.poseRefused = true;
        RefreshEnabled(body);
        return;
    }
    body.body->SetTransform({planar.x, planar.y}, angle);
    if (body.poseRefused) {
        body.poseRefused = false;
        RefreshEnabled(body);
    }
    Wake(body);
}

// Box2D does not look at contacts between a static body and sleeping ones, old or new: a static
// body that code moved or changed must wake what it touches and what it now overlaps, or a body
// on it would neither fall, nor enter, nor leave.
void PhysicsEngine::Wake(BodyState& body) {
    if (!body.body->IsEnabled()) return;
    if (body.body->GetType() != b2_staticBody) {
        body.body->SetAwake(true);
        return;
    }
    WakeAround(body);
}

void PhysicsEngine::WakeAround(BodyState& body) {
    for (b2ContactEdge* edge = body.body->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
    Waker waker;
    for (b2Fixture* fixture = body.body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2world_.QueryAABB(&waker, fixture->GetAABB(0));
    }
}

void PhysicsEngine::FindKinematicPairs() {
    kinematicPairs_.clear();
    for (auto& body : bodies_) {
        if (!body->body->IsEnabled() || body->body->GetType() != b2_kinematicBody) continue;
        for (b2Fixture* fixture = body->body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            KinematicOverlaps overlaps(*fixture, recorder_, kinematicPairs_);
            b2world_.QueryAABB(&overlaps, fixture->GetAABB(0));
        }
    }
}

// ---- after the step ----

void PhysicsEngine::WriteBack() {
    for (auto& body : bodies_) {
        if (body->body->IsEnabled() && body->body->GetType() != b2_staticBody) WriteBody(*body);
    }
    // A body whose parent was written after it: the parent moved it, and it follows now.
    for (auto& body : bodies_) {
        if (body->body->IsEnabled() && body->body->GetType() != b2_staticBody && body->object->Parent()) {
            SyncPose(*body);
        }
    }
}

void PhysicsEngine::WriteBody(BodyState& body) {
    b2Vec2 position = body.body->GetPosition();
    float angle = body.body->GetAngle();
    bool moved = position != body.stepStartPosition;
    bool turned = angle != body.stepStartAngle;
    // Still, and with no parent to carry it: nothing to write (most sleeping bodies).
    if (!moved && !turned && !body.object->Parent()) return;
    Transform& transform = body.object->GetTransform();
    Vector3 now = transform.Position();
    Quaternion nowRotation = transform.Rotation();
    bool carried = now != body.seenPosition || nowRotation != body.seenRotation;
    if (!carried && !moved && !turned) return;
    if (carried) {
        // A parent written earlier in this pass moved this transform: the body goes along.
        position += b2Vec2(now.x - body.seenPosition.x, now.y - body.seenPosition.y);
        angle += PlaneAngle(nowRotation) - PlaneAngle(body.seenRotation);
        body.body->SetTransform(position, angle);
    }
    transform.SetPosition(Vector3(position.x, position.y, now.z));
    if (turned) transform.SetRotation(PlaneRotation(angle));
    body.seenPosition = transform.Position();
    body.seenRotation = transform.Rotation();
}

}  // namespace ember::detail
