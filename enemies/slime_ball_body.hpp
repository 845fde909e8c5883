#pragma once
#include "enemies/enemy_damage.hpp"

namespace ember {

class Animator;

/// The body of the slime's homing ball (the ball's first child): it hurts the player it touches
/// and bursts on the player or on anything solid it flies into (walls, ground, a player's
/// fireball), playing "explode" when it has an animator whose end calls Deactivate; a bursting
/// body switches itself off, and its ball with it.
class SlimeBallBody final : public EnemyDamage {
public:
    bool burst = false;  ///< struck something this flight

    static void Describe(TypeBuilder<SlimeBallBody>& t);
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    /// Switches the body off; the burst animation's end calls it.
    void Deactivate();
};

}  // namespace ember
