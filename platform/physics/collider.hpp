#pragma once
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/physics/bounds_2d.hpp"

namespace ember {

class Rigidbody2D;
template <class T>
class TypeBuilder;
namespace detail {
class PhysicsEngine;
struct ShapeState;
}  // namespace detail

/// Base of the collider components. A collider moves with the rigid body on its own object or,
/// failing that, on the nearest ancestor; with neither it is static (it still follows its
/// transform when code moves it). Field changes take effect at the next physics step; switching
/// the component or its object off takes it out at once, with exit calls for what it touched.
class Collider : public Component {
public:
    Vector2 offset{0, 0};   ///< Centre of the shape in the object's own axes, before scale.
    bool isTrigger = false; ///< Triggers report overlaps (OnTrigger... hooks) and are never solid.
    float friction = 0.4f;  ///< 0 and up; two sides mix as sqrt(a * b).
    float bounciness = 0;   ///< 0 to 1; the larger of the two sides wins.

    bool IsTrigger() const { return isTrigger; }
    /// The rigid body this collider moves with, or nullptr when it is static.
    Rigidbody2D* AttachedRigidbody() const;
    /// The world axis-aligned box around the shape, from its transform as it stands now.
    Bounds2D Bounds() const;
    /// Whether the shape is in the simulation now (enabled, active, and its data accepted).
    bool InSimulation() const;

    /// The shape's box in its own axes before scale (world units).
    virtual Vector2 ShapeSize() const = 0;
    /// The registered field that holds ShapeSize(), for error messages ("BoxCollider2D.size").
    virtual const char* SizeFieldName() const = 0;
    /// Why the physics would leave this shape out of the simulation for its size (not finite,
    /// not above 0, or no area at the object's scale), as the run reports it; "" when it is fine.
    /// What `--check-data` tells ahead of a run.
    std::string SizeProblem() const;

    static void Describe(TypeBuilder<Collider>& t);
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    Collider() = default;

private:
    friend class detail::PhysicsEngine;
    detail::PhysicsEngine* engine_ = nullptr;
    detail::ShapeState* shape_ = nullptr;
};

}  // namespace ember
