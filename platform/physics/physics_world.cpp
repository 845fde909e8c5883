/*
 * Checks the arguments of physics calls and passes the good ones to the engine, which does the
 * simulating and the searching. The queries share one path: CheckCast turns centre, size, angle,
 * direction and distance into a box and a translation, or into a problem text that the caller logs
 * before giving an empty result. A ray is a box without size and an overlap test is a cast without
 * length, so the same limits hold for them. A refused setting is logged and leaves the engine as
 * it was.
 */
#include "platform/physics/physics_world.hpp"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/world.hpp"
#include "platform/physics/detail/physics_engine.hpp"
#include "platform/physics/detail/physics_limits.hpp"
#include "platform/system/log.hpp"

namespace ember {
namespace {

using detail::FormatNumber;
using detail::FormatVector;
using detail::IsFinite;

// Tested before a layer number reaches the engine; kLayerCount itself is already out of range.
bool ValidLayer(int layer) { return layer >= 0 && layer < LayerNames::kLayerCount; }

// The arguments of a cast, checked; `problem` says what is wrong with them.
struct CastShape {
    // Filled in only when `problem` is empty, so test `problem` before using the box.
    detail::OrientedBox box;
    Vector2 translation{0, 0};
    float distance = 0;
    std::string problem;
};

CastShape CheckCast(Vector2 center, Vector2 size, float angleDegrees, Vector2 direction, float distance) {
    CastShape cast;
    // The first test that fails sets the text, so a call with several bad arguments logs one
    // problem.
    if (!detail::InCoordinateRange(center)) {
        cast.problem = "centre " + FormatVector(center) + " is not finite or beyond 1e6";
    } else if (!IsFinite(size) || size.x < 0 || size.y < 0 || size.x > detail::kMaxShapeSize ||
               size.y > detail::kMaxShapeSize) {
        cast.problem = "size " + FormatVector(size) + " is not a finite size from 0 to 10000";
    } else if (!IsFinite(angleDegrees)) {
        cast.problem = "angle " + FormatNumber(angleDegrees) + " is not finite";
    } else if (!IsFinite(direction)) {
        cast.problem = "direction " + FormatVector(direction) + " is not finite";
    } else if (std::isnan(distance) || distance < 0) {
        // Infinity passes, because it is cut to kMaxQueryDistance below. NaN needs its own test,
        // since NaN < 0 is false.
        cast.problem = "distance " + FormatNumber(distance) + " is not 0 or more";
    }
    if (!cast.problem.empty()) return cast;
    // The box is kept as half extents and radians: size (2, 4) at 90 degrees becomes (1, 2) turned
    // by about 1.571.
    cast.box = detail::OrientedBox::Make(center, size * 0.5f, glm::radians(angleDegrees));
    float length = glm::length(direction);
    // A zero direction leads nowhere, so the cast becomes an overlap test at the start instead of
    // a division by zero.
    cast.distance = length > 0 ? std::min(distance, detail::kMaxQueryDistance) : 0.0f;
    // Only the heading of `direction` counts: (3, 4) with distance 10 has length 5 and gives the
    // translation (6, 8).
    cast.translation = length > 0 ? direction / length * cast.distance : Vector2(0, 0);
    return cast;
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world) : world_(world), engine_(std::make_unique<detail::PhysicsEngine>(world)) {}

// Runs before engine_ is destroyed, so the world cannot step a system whose engine is gone. It
// uses world_, which must still be alive.
PhysicsWorld::~PhysicsWorld() { world_.RemoveSystem(*this); }

Vector2 PhysicsWorld::Gravity() const { return engine_->Gravity(); }

void PhysicsWorld::SetGravity(Vector2 gravity) {
    if (!IsFinite(gravity)) {
        world_.GetLog().Error("physics: gravity " + FormatVector(gravity) + " is not finite; it stays " +
                              FormatVector(Gravity()));
        return;
    }
    engine_->SetGravity(gravity);
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        world_.GetLog().Error("physics: IgnoreLayerCollision(" + std::to_string(a) + ", " + std::to_string(b) +
                              "): layers are 0 to 31");
        return;
    }
    // The engine keeps whether two layers collide, the opposite sense of `ignore`.
    engine_->SetLayerCollision(a, b, !ignore);
}

bool PhysicsWorld::IsLayerCollisionIgnored(int a, int b) const {
    // A layer out of range reads as not ignored and logs nothing, unlike the setter.
    return ValidLayer(a) && ValidLayer(b) && !engine_->LayersCollide(a, b);
}

bool PhysicsWorld::QueriesHitTriggers() const { return engine_->QueriesHitTriggers(); }

void PhysicsWorld::SetQueriesHitTriggers(bool hit) { engine_->SetQueriesHitTriggers(hit); }

CastHit PhysicsWorld::BoxCast(Vector2 center, Vector2 size, float angleDegrees, Vector2 direction, float distance,
                              LayerMask mask) const {
    CastShape cast = CheckCast(center, size, angleDegrees, direction, distance);
    if (!cast.problem.empty()) {
        world_.GetLog().Error("physics: BoxCast: " + cast.problem + "; nothing is hit");
        return {};
    }
    return engine_->Cast(cast.box, cast.translation, cast.distance, mask);
}

CastHit PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask) const {
    CastShape cast = CheckCast(origin, {0, 0}, 0, direction, distance);
    if (!cast.problem.empty()) {
        world_.GetLog().Error("physics: Raycast: " + cast.problem + "; nothing is hit");
        return {};
    }
    return engine_->Cast(cast.box, cast.translation, cast.distance, mask);
}

Collider* PhysicsWorld::OverlapBox(Vector2 center, Vector2 size, float angleDegrees, LayerMask mask) const {
    CastShape cast = CheckCast(center, size, angleDegrees, {0, 0}, 0);
    if (!cast.problem.empty()) {
        world_.GetLog().Error("physics: OverlapBox: " + cast.problem + "; nothing is found");
        return nullptr;
    }
    // Every overlap is a hit at fraction 0, so the first hit is the lowest instance id.
    return engine_->Cast(cast.box, {0, 0}, 0, mask).collider;
}

void PhysicsWorld::OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees, LayerMask mask,
                                 std::vector<Collider*>& results) const {
    // Cleared before the check, so a refused call leaves an empty list and not the results of an
    // earlier one.
    results.clear();
    CastShape cast = CheckCast(center, size, angleDegrees, {0, 0}, 0);
    if (!cast.problem.empty()) {
        world_.GetLog().Error("physics: OverlapBox: " + cast.problem + "; nothing is found");
        return;
    }
    engine_->Overlaps(cast.box, mask, results);
}

void PhysicsWorld::SyncTransforms() { engine_->SyncTransforms(); }

std::size_t PhysicsWorld::TouchingPairCount() const { return engine_->TouchingPairCount(); }

void PhysicsWorld::StepPhysics(float seconds) { engine_->Step(seconds); }

void PhysicsWorld::DispatchContacts() { engine_->DispatchContacts(); }

}  // namespace ember
