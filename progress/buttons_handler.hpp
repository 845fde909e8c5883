#pragma once
#include "platform/core/behaviour.hpp"

namespace ember {

template <class T>
class TypeBuilder;

/// The buttons of the level result dialog. Each sets normal speed before it loads a scene.
class ButtonsHandler final : public Behaviour {
public:
    static void Describe(TypeBuilder<ButtonsHandler>& t);

    /// Reloads the current scene by name.
    void Restart();
    /// Reloads the current scene by name, as Restart does.
    void NextLevel();
    /// Loads the level map.
    void Menu();
};

}  // namespace ember
