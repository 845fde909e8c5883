#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"

namespace ember {

class SceneObject;
template <class T>
class TypeBuilder;

/// Carries a core along with its living enemy, invisible, and shows it where the enemy fell.
class CoreHandler final : public Behaviour {
public:
    Ref<SceneObject> enemy;  ///< the guard; followed while active in the scene
    Ref<SceneObject> core;   ///< the core, with a sprite renderer
    Color coreColor;         ///< the core's sprite colour as made; its r, g, b are kept

    static void Describe(TypeBuilder<CoreHandler>& t);
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace ember
