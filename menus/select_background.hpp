#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class SceneObject;

/// Shows the backdrop of the chosen level's world: levels 1 to 14 are the first world, 15 on the
/// second.
class SelectBackground final : public Behaviour {
public:
    static void Describe(TypeBuilder<SelectBackground>& t);

    /// The last level of the first world.
    static constexpr int kLastLevelOfWorld1 = 14;

    /// The backdrops of the first and second world.
    Ref<SceneObject> World1;
    Ref<SceneObject> World2;
    /// The chosen level, read on start.
    int actualLvl = 0;

    void OnStart() override;
};

}  // namespace ember
