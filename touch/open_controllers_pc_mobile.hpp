#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class SceneObject;

/// Behind the menu's controls button: opens the touch-control page on phones and the keyboard
/// page everywhere else, and closes the menu panel.
class OpenControllersPcMobile final : public Behaviour {
public:
    static void Describe(TypeBuilder<OpenControllersPcMobile>& t);

    Ref<SceneObject> ControlsPc;
    Ref<SceneObject> ControlsMobile;
    /// The menu panel the button belongs to.
    Ref<SceneObject> Panel;

    void ChoosePlatform();
};

}  // namespace ember
