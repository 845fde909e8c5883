/*
 * Answers Box2D's questions about which fixtures may collide and records how solid contacts begin.
 * Each record copies instance ids, points and velocities out of the contact, so it holds no
 * pointers into Box2D, and is appended to begins_ in the order the contacts arrive.
 */
#include "platform/physics/detail/contact_recorder.hpp"

#include <utility>

#include "platform/core/scene_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/detail/body_state.hpp"

namespace ember::detail {
namespace {

Vector2 ToVector(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace

bool ContactRecorder::LayersCollide(const b2Fixture* a, const b2Fixture* b) const {
    // Layers are read live: an object whose layer changed is re-filtered before the next step.
    int layerA = ShapeOf(a)->collider->GetObject().Layer();
    int layerB = ShapeOf(b)->collider->GetObject().Layer();
    return matrix_.Collides(layerA, layerB);
}

void ContactRecorder::BeginContact(b2Contact* contact) {
    b2Fixture* fixtureA = contact->GetFixtureA();
    b2Fixture* fixtureB = contact->GetFixtureB();
    // Box2D computes no contact points for sensors, so a pair with one leaves no record here.
    if (fixtureA->IsSensor() || fixtureB->IsSensor()) return;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    BeginRecord record;
    record.idA = ShapeOf(fixtureA)->collider->InstanceId();
    record.idB = ShapeOf(fixtureB)->collider->InstanceId();
    record.normal = ToVector(manifold.normal);
    // The world manifold carries no count; entries past this one are not meaningful.
    record.pointCount = contact->GetManifold()->pointCount;
    for (int i = 0; i < record.pointCount; ++i) {
        record.points[i] = ToVector(manifold.points[i]);
        record.separations[i] = manifold.separations[i];
    }
    // The velocities at the first point, turning included, as contact began.
    b2Vec2 at = record.pointCount > 0 ? manifold.points[0] : fixtureA->GetBody()->GetPosition();
    record.velocityA = ToVector(fixtureA->GetBody()->GetLinearVelocityFromWorldPoint(at));
    record.velocityB = ToVector(fixtureB->GetBody()->GetLinearVelocityFromWorldPoint(at));
    // The smaller id always goes first. Box2D's normal points from A to B, so swapping sides must
    // also flip it: ids 9 and 4 with normal (1, 0) become 4 and 9 with (-1, 0). Points and
    // separations are the same from either side.
    if (record.idA > record.idB) {
        std::swap(record.idA, record.idB);
        std::swap(record.velocityA, record.velocityB);
        record.normal = -record.normal;
    }
    begins_.push_back(record);
}

}  // namespace ember::detail
