#pragma once
#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/physics/detail/layer_matrix.hpp"

namespace ember::detail {

/// A solid contact as it began, before the solver changed the velocities. The ids are the two
/// colliders' instance ids, lower first; the normal points from the first to the second.
struct BeginRecord {
    std::int64_t idA = 0;
    std::int64_t idB = 0;
    Vector2 normal{0, 0};
    std::array<Vector2, 2> points{};
    std::array<float, 2> separations{};
    int pointCount = 0;
    Vector2 velocityA{0, 0};
    Vector2 velocityB{0, 0};
};

/// Box2D's callbacks during a step. They only read and record: nothing is made, destroyed or
/// called on the game's side while Box2D is in the middle of a step.
class ContactRecorder final : public b2ContactListener, public b2ContactFilter {
public:
    explicit ContactRecorder(const LayerMatrix& matrix) : matrix_(matrix) {}

    /// The layer matrix's verdict on two fixtures (the kinematic trigger pass asks it too).
    bool LayersCollide(const b2Fixture* a, const b2Fixture* b) const;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return LayersCollide(a, b); }
    void BeginContact(b2Contact* contact) override;

    void Clear() { begins_.clear(); }
    const std::vector<BeginRecord>& Begins() const { return begins_; }

private:
    const LayerMatrix& matrix_;
    std::vector<BeginRecord> begins_;
};

}  // namespace ember::detail
