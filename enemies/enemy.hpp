#pragma once
#include "platform/core/behaviour.hpp"

namespace ember {

class Collider;
template <class T>
class TypeBuilder;

/// A simple mover: slides movementDistance either side of where it was created and hurts the player
/// who touches its trigger.
class Enemy final : public Behaviour {
public:
    float movementDistance = 0;  ///< half the travel, world units
    float speed = 0;             ///< world units per second
    float damage = 0;            ///< hit points taken from the player per contact
    bool movingLeft = false;     ///< current direction
    float leftEdge = 0;          ///< turning x on the left, worked out on creation
    float rightEdge = 0;         ///< turning x on the right, worked out on creation

    static void Describe(TypeBuilder<Enemy>& t);
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ember
