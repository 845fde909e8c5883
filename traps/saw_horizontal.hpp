#pragma once
#include "platform/core/behaviour.hpp"

namespace ember {

template <class T>
class TypeBuilder;

/// A saw that travels up and down (despite its name) between two heights around its start, and
/// hurts the player on contact.
class SawHorizontal final : public Behaviour {
public:
    float movementDistance = 0;  ///< half the travel, world units above and below the start
    float speed = 0;             ///< world units per second
    float damage = 0;            ///< hit points taken per contact
    bool movingAbove = false;    ///< travelling up; left false, the saw first goes down
    float AboveEdge = 0;         ///< upper turning height, set on creation
    float BelowEdge = 0;         ///< lower turning height, set on creation

    static void Describe(TypeBuilder<SawHorizontal>& t);
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ember
