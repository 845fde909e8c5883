#pragma once
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class KeyRebinding;
class SceneObject;

/// The pages of the settings screen (the settings, the controls), one shown at a time, and the
/// one way back: Back, Escape and the gamepad's east button first cancel a key being listened for,
/// then leave a later page for the first, then the screen for the main menu.
class SettingsPages final : public Behaviour {
public:
    static void Describe(TypeBuilder<SettingsPages>& t);

    static constexpr int kMainMenuScene = 0;

    std::vector<Ref<SceneObject>> pages;
    /// The controls page's rebinding, asked before Back leaves anything.
    Ref<KeyRebinding> rebinding;
    int shownPage = 0;

    void ShowPage(int page);
    void Back();

    void OnStart() override;
};

}  // namespace ember
