#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"

namespace ember {

class Collider;
class varValues;
template <class T>
class TypeBuilder;

/// The second boss's thrown projectile: flies straight to where the player stood at the throw and
/// vanishes there. The player takes the tuning's enemy damage on contact; the tiles stop it.
class Boss2Attack1 final : public Behaviour {
public:
    /// Closer than this to the target counts as arrived.
    static constexpr float kArrived = 0.00001f;

    float speed = 5;               ///< world units per second
    Vector3 targetPosition{0, 0, 0};  ///< set by the boss when it throws
    Ref<varValues> VarsValues;     ///< the level's tuning, read on every contact

    static void Describe(TypeBuilder<Boss2Attack1>& t);
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    void Initialize(const Vector3& target) { targetPosition = target; }
};

}  // namespace ember
