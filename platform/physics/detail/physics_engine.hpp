#pragma once
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/layer_mask.hpp"
#include "platform/core/math.hpp"
#include "platform/physics/cast_hit.hpp"
#include "platform/physics/detail/body_state.hpp"
#include "platform/physics/detail/box_sweep.hpp"
#include "platform/physics/detail/contact_recorder.hpp"
#include "platform/physics/detail/contact_tracker.hpp"
#include "platform/physics/detail/layer_matrix.hpp"

namespace ember {
class Collider;
class Log;
class Rigidbody2D;
class SceneObject;
class World;
}  // namespace ember

namespace ember::detail {

/// The Box2D side of PhysicsWorld: bodies and fixtures for the components, the step with its pose
/// syncing, contacts and queries. Nothing here runs game code while Box2D is inside a step.
class PhysicsEngine {
public:
    explicit PhysicsEngine(World& world);
    ~PhysicsEngine();
    PhysicsEngine(const PhysicsEngine&) = delete;
    PhysicsEngine& operator=(const PhysicsEngine&) = delete;

    // ---- components, from their enable, disable and destroy hooks ----
    void EnableBody(Rigidbody2D& rigidbody);
    void DisableBody(Rigidbody2D& rigidbody);
    void RemoveBody(Rigidbody2D& rigidbody);
    void AddShape(Collider& collider);
    void RemoveShape(Collider& collider);
    /// The enabled rigid body on `object` or its nearest ancestor that has one.
    static Rigidbody2D* NearestRigidbody(const SceneObject& object);
    Log& GetLog() const { return log_; }

    // ---- the step ----
    /// Brings shapes and bodies up to date with their components and transforms.
    void SyncTransforms();
    void Step(float seconds);
    void DispatchContacts() { tracker_.Dispatch(); }

    // ---- settings ----
    Vector2 Gravity() const;
    void SetGravity(Vector2 gravity);
    void SetLayerCollision(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const { return matrix_.Collides(a, b); }
    bool QueriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

    // ---- queries (arguments checked by the caller) ----
    CastHit Cast(const OrientedBox& box, Vector2 translation, float distance, LayerMask mask) const;
    void Overlaps(const OrientedBox& box, LayerMask mask, std::vector<Collider*>& results) const;

    std::size_t TouchingPairCount() const { return tracker_.TouchingCount(); }
    int BodyCount() const { return b2world_.GetBodyCount(); }

private:
    // Lifecycle (physics_engine.cpp).
    /// Changes when the object's chain of parents changes.
    static std::uintptr_t AncestryKey(const SceneObject& object);
    BodyState& CreateBody(Rigidbody2D& rigidbody);
    BodyState& CreateOwnBody(ShapeState& shape);
    BodyState& NewBodyState(SceneObject& object, b2BodyType type);
    void DestroyBodyState(BodyState& body);
    void Attach(ShapeState& shape);
    void Detach(ShapeState& shape);
    void Rehome(ShapeState& shape);
    void RehomeSubtree(const SceneObject& root);
    bool ComputeBox(ShapeState& shape, LocalBox& box);
    bool Refuse(ShapeState& shape, const std::string& problem);
    void BuildFixture(ShapeState& shape, const LocalBox& box);
    void DestroyFixture(ShapeState& shape);
    void Refilter(ShapeState& shape);

    // The step (physics_engine_step.cpp).
    void PrepareShapes();
    bool HostChanged(ShapeState& shape);
    void RefreshShape(ShapeState& shape);
    void PrepareBodies();
    void ApplySettings(BodyState& body, bool force);
    void ApplyType(BodyState& body);
    void ApplyMass(BodyState& body);
    float CheckedSetting(BodyState& body, int bit, const char* field, float value, float lowest, float fallback);
    void RefreshEnabled(BodyState& body);
    void SyncPose(BodyState& body);
    void Wake(BodyState& body);
    void WakeAround(BodyState& body);
    void FindKinematicPairs();
    void WriteBack();
    void WriteBody(BodyState& body);

    // Queries (physics_engine_queries.cpp).
    OrientedBox WorldBox(const ShapeState& shape) const;
    bool Accepts(const b2Fixture& fixture, LayerMask mask) const;
    void Candidates(const OrientedBox& box, Vector2 translation) const;

    World& world_;
    Log& log_;
    LayerMatrix matrix_;
    ContactRecorder recorder_{matrix_};  // before the Box2D world, which points at it
    ContactTracker tracker_;
    b2World b2world_;
    std::vector<std::unique_ptr<BodyState>> bodies_;   // creation order
    std::vector<std::unique_ptr<ShapeState>> shapes_;  // creation order
    std::vector<ContactPair> kinematicPairs_;
    mutable std::vector<b2Fixture*> candidates_;
    bool queriesHitTriggers_ = true;
};

}  // namespace ember::detail
