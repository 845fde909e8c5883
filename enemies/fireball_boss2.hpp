#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"

namespace ember {

class Collider;
template <class T>
class TypeBuilder;

/// A straight fireball copied from a template for each shot. It hurts the player on each entry and
/// flies on; anything else removes it, and so do 9 seconds.
class FireballBoss2 final : public Behaviour {
public:
    /// Seconds after start at which the copy removes itself.
    static constexpr float kLifetime = 9.0f;

    Vector2 direction{1, 0};  ///< set by the shooter right after copying
    float speed = 2;          ///< world units per second per unit of direction
    Vector2 velocity{0, 0};   ///< direction x speed, worked out each frame
    float damage = 1;         ///< hit points taken from the player per entry

    static void Describe(TypeBuilder<FireballBoss2>& t);
    void OnStart() override;
    void OnFrame() override;
    void OnFixedStep() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ember
