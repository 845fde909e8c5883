#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class SceneObject;

/// The main menu's buttons: start, options and quit.
class Start_game final : public Behaviour {
public:
    static void Describe(TypeBuilder<Start_game>& t);

    /// The level map's scene number: where start goes.
    static constexpr int kLevelMapScene = 1;
    /// The settings screen's scene number.
    static constexpr int kOptionsScene = 2;

    /// A panel of the menu scene, switched on on creation.
    Ref<SceneObject> gameOverScreen;

    /// Opens the level map.
    void Start_Game();
    /// Opens the settings screen.
    void Options();
    /// Ends the application after this frame.
    void Quit();

    void OnCreate() override;
};

}  // namespace ember
