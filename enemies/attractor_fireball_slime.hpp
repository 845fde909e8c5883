#pragma once
#include "platform/core/behaviour.hpp"

namespace ember {

class Collider;
template <class T>
class TypeBuilder;

/// The slime's homing ball. Its own trigger is its reach: while the player stays in it the ball
/// closes on the player; the player leaving it, the ball's body (its first child) bursting, or the
/// ball's time running out switches the ball off.
class AttractorFireballSlime final : public Behaviour {
public:
    float AttractorSpeed = 0;  ///< units per second at which the ball closes on the player
    /// Seconds a ball may fly before it gives up; 0 or less for no limit. Without it a ball that
    /// never catches a player who stays in reach would chase for ever.
    float lifetime = 8;
    float age = 0;             ///< seconds since this flight began

    static void Describe(TypeBuilder<AttractorFireballSlime>& t);
    void OnEnable() override;
    void OnFrame() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace ember
