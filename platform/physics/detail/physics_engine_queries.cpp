// Casts and overlap tests: Box2D's broad phase finds candidates, exact box sweeps decide.
#include <algorithm>

#include "platform/core/scene_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/detail/physics_engine.hpp"

namespace ember::detail {
namespace {

// Appends what a world query reports to a vector owned by the caller, which must outlive the
// collector.
class Collector final : public b2QueryCallback {
public:
    explicit Collector(std::vector<b2Fixture*>& found) : found_(found) {}
    bool ReportFixture(b2Fixture* fixture) override {
        found_.push_back(fixture);
        // True keeps the query going; false would end it at this fixture.
        return true;
    }

private:
    std::vector<b2Fixture*>& found_;
};

// The world box around `box` over its whole sweep.
b2AABB SweptBounds(const OrientedBox& box, Vector2 translation) {
    // Half extents along the world axes, so rotation is covered. With reach.x 1, a sweep from x 0
    // to -5 spans -6 to 1; min and max keep the bounds ordered for backward sweeps.
    Vector2 reach(box.Radius({1, 0}), box.Radius({0, 1}));
    Vector2 from = box.center;
    Vector2 to = box.center + translation;
    b2AABB bounds;
    bounds.lowerBound = {std::min(from.x, to.x) - reach.x, std::min(from.y, to.y) - reach.y};
    bounds.upperBound = {std::max(from.x, to.x) + reach.x, std::max(from.y, to.y) + reach.y};
    return bounds;
}

// Nearest hit wins, and equal fractions go to the lower instance id, so the result does not depend
// on the order in which the broad phase reports fixtures.
bool Better(const SweepHit& hit, const Collider& collider, const CastHit& best) {
    if (!best.collider) return true;
    if (hit.fraction != best.fraction) return hit.fraction < best.fraction;
    return collider.InstanceId() < best.collider->InstanceId();
}

}  // namespace

// The applied box is relative to the body: its centre goes through the body's transform and its
// angle adds to the body's.
OrientedBox PhysicsEngine::WorldBox(const ShapeState& shape) const {
    const b2Body& body = *shape.host->body;
    b2Vec2 center = b2Mul(body.GetTransform(), shape.applied.center);
    return OrientedBox::Make({center.x, center.y}, {shape.applied.half.x, shape.applied.half.y},
                             body.GetAngle() + shape.applied.angle);
}

bool PhysicsEngine::Accepts(const b2Fixture& fixture, LayerMask mask) const {
    // The fields as they stand now, not as the last step applied them.
    const Collider& collider = *ShapeOf(&fixture)->collider;
    if (collider.isTrigger && !queriesHitTriggers_) return false;
    return mask.Contains(collider.GetObject().Layer());
}

// Refills the shared candidates_ buffer, so each query discards the previous one's list. Box2D
// tests enlarged bounds here, so a candidate may not touch the box at all.
void PhysicsEngine::Candidates(const OrientedBox& box, Vector2 translation) const {
    candidates_.clear();
    Collector collector(candidates_);
    b2world_.QueryAABB(&collector, SweptBounds(box, translation));
}

CastHit PhysicsEngine::Cast(const OrientedBox& box, Vector2 translation, float distance, LayerMask mask) const {
    Candidates(box, translation);
    CastHit best;
    for (b2Fixture* fixture : candidates_) {
        if (!Accepts(*fixture, mask)) continue;
        const ShapeState& shape = *ShapeOf(fixture);
        SweepHit hit = SweepBox(box, translation, WorldBox(shape));
        if (!hit.hit || !Better(hit, *shape.collider, best)) continue;
        // The sweep's fraction is scaled to a length: 0.25 of a distance of 8 gives 2.
        best = {shape.collider, hit.point, hit.normal, hit.fraction * distance, hit.fraction};
    }
    return best;
}

void PhysicsEngine::Overlaps(const OrientedBox& box, LayerMask mask, std::vector<Collider*>& results) const {
    results.clear();
    Candidates(box, {0, 0});
    for (b2Fixture* fixture : candidates_) {
        if (!Accepts(*fixture, mask)) continue;
        const ShapeState& shape = *ShapeOf(fixture);
        // With no translation the sweep is a plain overlap test at the box's place.
        if (SweepBox(box, {0, 0}, WorldBox(shape)).hit) results.push_back(shape.collider);
    }
    std::sort(results.begin(), results.end(),
              [](const Collider* a, const Collider* b) { return a->InstanceId() < b->InstanceId(); });
}

}  // namespace ember::detail
