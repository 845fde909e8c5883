#pragma once
#include "platform/core/behaviour.hpp"

namespace ember {

class SceneObject;
template <class T>
class TypeBuilder;

/// A death zone (a pit, a kill plane): the player touching it dies outright, through any
/// invulnerability. Works as a solid collider and as a trigger alike.
class DeadFall final : public Behaviour {
public:
    static void Describe(TypeBuilder<DeadFall>& t);
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    static void Kill(SceneObject& touched);
};

}  // namespace ember
