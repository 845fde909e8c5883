#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class SceneObject;
template <class T>
class TypeBuilder;

/// A remote trigger (a pressure plate) that fires another object's fire trap on every entry of
/// the player, even during a cycle already running.
class Firetrap2 final : public Behaviour {
public:
    Ref<SceneObject> parent;  ///< carries the Firetrap to fire

    static void Describe(TypeBuilder<Firetrap2>& t);
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ember
