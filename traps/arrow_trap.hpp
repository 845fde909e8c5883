#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class AudioSource;
class SceneObject;
class Transform;
template <class T>
class TypeBuilder;

/// Shoots pooled arrows (EnemyProjectile) from its fire point at a fixed interval, for as long as
/// it is switched on.
class ArrowTrap final : public Behaviour {
public:
    float attackCooldown = 0;              ///< seconds between shots
    Ref<Transform> firePoint;              ///< where each arrow starts
    std::vector<Ref<SceneObject>> arrows;  ///< the pool; each with an EnemyProjectile, inactive at first
    float cooldownTimer = 0;               ///< seconds since the last shot
    Ref<AudioSource> audioData;            ///< the trap's own source, taken at each shot

    static void Describe(TypeBuilder<ArrowTrap>& t);
    void OnFrame() override;

private:
    void Attack();
    /// The first arrow not active in the scene; with all out, the first one (taken back in flight).
    std::optional<std::size_t> FindArrow() const;
};

}  // namespace ember
