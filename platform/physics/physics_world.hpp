#pragma once
#include <memory>
#include <vector>

#include "platform/core/frame_system.hpp"
#include "platform/core/layer_mask.hpp"
#include "platform/core/math.hpp"
#include "platform/physics/cast_hit.hpp"
#include "platform/physics/layer_names.hpp"

namespace ember {

class Collider;
class World;
namespace detail {
class PhysicsEngine;
}

/// The 2D physics of a world: rigid bodies, colliders, contacts, layers and queries. Add it to the
/// world as a frame system and provide it as a service (rigid bodies and colliders find it when
/// enabled):  world.AddSystem(physics); world.Provide<PhysicsWorld>(physics);
/// End the world's objects (World::DestroyEverything) before the physics goes, and the world after it.
///
/// Each fixed step: bodies whose transforms code moved are moved to them, the simulation advances,
/// bodies write their poses back, and the contact calls follow (DispatchContacts): exits first,
/// then enters, then trigger stays, each in order of the two colliders' instance ids.
class PhysicsWorld final : public FrameSystem {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// World units per second squared; (0, -9.81) at first.
    Vector2 Gravity() const;
    void SetGravity(Vector2 gravity);

    /// Switches contacts between layers a and b (0 to 31) off or on, for every object on them. Pairs
    /// touching now get their exit calls at the next step and pass through; switched on again they
    /// are solid (and enter again) from the next step.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool IsLayerCollisionIgnored(int a, int b) const;
    LayerNames& Layers() { return layers_; }
    const LayerNames& Layers() const { return layers_; }

    /// Whether casts and overlap tests see triggers (on at first).
    bool QueriesHitTriggers() const;
    void SetQueriesHitTriggers(bool hit);

    /// Casts a box (centre, full size, turned by `angleDegrees`) along `direction` for `distance`
    /// world units and returns the first collider on `mask` it meets: smallest fraction first, then
    /// the lowest instance id. Colliders the box overlaps at the start are hit at fraction 0, so a
    /// distance of 0 is an overlap test. Queries see bodies as the last step (or SyncTransforms) left
    /// them. Non-finite or out-of-range arguments are logged and give no hit.
    CastHit BoxCast(Vector2 center, Vector2 size, float angleDegrees, Vector2 direction, float distance,
                    LayerMask mask = LayerMask::All()) const;
    /// A cast of a point; an infinite distance reaches 1e6 world units.
    CastHit Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask = LayerMask::All()) const;
    /// The overlapping collider with the lowest instance id, or nullptr.
    Collider* OverlapBox(Vector2 center, Vector2 size, float angleDegrees, LayerMask mask = LayerMask::All()) const;
    /// Every overlapping collider, in instance id order, into `results` (cleared first).
    void OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees, LayerMask mask,
                       std::vector<Collider*>& results) const;

    /// Moves bodies to transforms that code moved since the last step, now rather than at the
    /// next step, so that queries see them.
    void SyncTransforms();

    /// Pairs of colliders touching after the last step (for statistics).
    std::size_t TouchingPairCount() const;

    void StepPhysics(float seconds) override;
    void DispatchContacts() override;

    /// The module's internals, for its own components.
    detail::PhysicsEngine& Engine() { return *engine_; }

private:
    World& world_;
    LayerNames layers_;
    std::unique_ptr<detail::PhysicsEngine> engine_;
};

}  // namespace ember
