#pragma once
#include "platform/core/behaviour.hpp"

namespace ember {

class Collider;
template <class T>
class TypeBuilder;

/// Pulls its object towards the player while the player stays in its trigger, at a fixed speed,
/// stopping at the player rather than passing it.
class AttractorStar final : public Behaviour {
public:
    float AttractorSpeed = 0;  ///< world units per second

    static void Describe(TypeBuilder<AttractorStar>& t);
    /// Called once per physics step while a collider stays in the trigger.
    void OnTriggerStay(Collider& other) override;
};

}  // namespace ember
