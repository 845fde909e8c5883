#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/input/gamepad_control.hpp"
#include "platform/input/key.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class InputAction;
class InputSystem;
class SceneObject;
class SettingsNavigator;
class TextLabel;

/// The controls page of the settings screen: each gameplay action with its keys and gamepad
/// buttons. Add listens for the next key or button (up to three keys and three buttons an action);
/// one another action of the page has is moved only once the player says yes; Remove takes the
/// action's last binding off; ResetDefaults brings back the shipped ones. Every change applies at
/// once and is saved in the user data folder (platform/input/user_bindings.hpp).
class KeyRebinding final : public Behaviour {
public:
    static void Describe(TypeBuilder<KeyRebinding>& t);

    static constexpr int kMaxKeys = 3;
    static constexpr int kMaxButtons = 3;

    /// The button actions shown, one row each, top to bottom.
    std::vector<std::string> actionNames;
    /// Per row: the text id of the action's name in prompts (empty list: the action's own name).
    std::vector<std::string> actionTextIds;
    /// Per row: the text listing its bindings.
    std::vector<Ref<TextLabel>> bindingLabels;
    /// What the page asks for or says ("Press a key or a button for jump...").
    Ref<TextLabel> prompt;
    /// The question shown before a binding is moved from another action, with its text.
    Ref<SceneObject> confirmPanel;
    Ref<TextLabel> confirmText;
    /// The page's navigator, held while the page listens or asks.
    Ref<SettingsNavigator> navigator;
    /// The row waiting for a key or button; -1 when none.
    int listeningRow = -1;

    void Add(int row);
    void Remove(int row);
    void ResetDefaults();
    /// The answers to the question: move the binding, or leave both actions as they are.
    void ConfirmYes();
    void ConfirmNo();
    /// Listening or asking: Escape and Back cancel that instead of leaving the page.
    bool Busy() const;
    void Cancel();

    void OnStart() override;
    void OnFrame() override;

    /// A key or a gamepad button.
    struct Binding {
        std::optional<Key> key;
        std::optional<GamepadButton> button;
    };
    /// "Space", or "Pad A" in the player's language.
    std::string NameOf(const Binding& binding) const;

private:
    std::optional<Binding> PressedNow();
    void Offer(int row, const Binding& binding);
    void Bind(int row, const Binding& binding);
    int RowHolding(const Binding& binding, int except) const;
    void Unbind(int row, const Binding& binding);
    void Refresh();
    void Save();
    /// Shows the text of `textId` with `args` in the prompt; an empty id clears it.
    void Say(const std::string& textId, std::vector<std::string> args = {});
    std::string ActionText(int row) const;
    void Hold(bool held);
    InputAction* ActionAt(int row) const;
    InputSystem& Input() const;

    std::vector<InputAction*> actions_;
    int listenFrom_ = 0;  ///< the first frame whose presses count (not the one that pressed Add)
    int pendingRow_ = -1;
    std::optional<Binding> pending_;
    std::vector<bool> gamepadHeld_;
};

}  // namespace ember
