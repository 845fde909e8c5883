/*
 * Lets the player change the keys and gamepad buttons of a list of actions. Add puts a row into
 * listening, OnFrame waits for a press, and Offer either refuses it, binds it, or parks it as
 * pending until ConfirmYes or ConfirmNo answers. While a row listens or a question is open the
 * page is busy: Add and Remove do nothing and the navigator is switched off. A row number indexes
 * the actions, text ids and labels alike, so OnStart must have filled the actions before a row can
 * be used.
 */
#include "menus/key_rebinding.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "menus/settings_navigator.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input_action.hpp"
#include "platform/input/input_system.hpp"
#include "platform/input/user_bindings.hpp"
#include "platform/locale/localization.hpp"
#include "platform/system/log.hpp"
#include "platform/system/user_data_folder.hpp"
#include "platform/ui/text_label.hpp"

namespace ember {
namespace {

// The keys and buttons that leave the page or cancel; binding them would trap the player.
bool Reserved(const KeyRebinding::Binding& binding) {
    // A binding must have its key or its button set: without a key, the button is read unchecked,
    // here as in Holds and NameOf.
    if (binding.key) {
        const std::string_view name = KeyName(*binding.key);
        return name == "Escape" || name == "Backspace";
    }
    const std::string_view name = GamepadButtonName(*binding.button);
    return name == "start" || name == "b";
}

bool Holds(const ActionBindings& bindings, const KeyRebinding::Binding& binding) {
    if (binding.key) return std::ranges::find(bindings.keys, *binding.key) != bindings.keys.end();
    return std::ranges::find(bindings.buttons, *binding.button) != bindings.buttons.end();
}

}  // namespace

void KeyRebinding::Describe(TypeBuilder<KeyRebinding>& t) {
    t.Field("actionNames", &KeyRebinding::actionNames)
        .Field("actionTextIds", &KeyRebinding::actionTextIds)
        .Field("bindingLabels", &KeyRebinding::bindingLabels)
        .Field("prompt", &KeyRebinding::prompt)
        .Field("confirmPanel", &KeyRebinding::confirmPanel)
        .Field("confirmText", &KeyRebinding::confirmText)
        .Field("navigator", &KeyRebinding::navigator)
        .Field("listeningRow", &KeyRebinding::listeningRow)
        .Method("Add", &KeyRebinding::Add)
        .Method("Remove", &KeyRebinding::Remove)
        .Method("ResetDefaults", &KeyRebinding::ResetDefaults)
        .Method("ConfirmYes", &KeyRebinding::ConfirmYes)
        .Method("ConfirmNo", &KeyRebinding::ConfirmNo)
        .Method("Cancel", &KeyRebinding::Cancel);
}
EMBER_REGISTER_COMPONENT(KeyRebinding);

std::string KeyRebinding::NameOf(const Binding& binding) const {
    if (binding.key) return std::string(KeyName(*binding.key));
    // Short names every pad prints, whatever the language.
    static constexpr std::pair<std::string_view, std::string_view> kShown[] = {
        {"a", "A"}, {"b", "B"}, {"x", "X"}, {"y", "Y"}, {"leftshoulder", "LB"}, {"rightshoulder", "RB"},
        {"leftstick", "LS"}, {"rightstick", "RS"}, {"dpup", "↑"}, {"dpdown", "↓"}, {"dpleft", "←"},
        {"dpright", "→"}};
    const std::string_view name = GamepadButtonName(*binding.button);
    std::string shown(name);
    // A button that is not in the table keeps the name the input system gives it.
    for (const auto& [button, text] : kShown) {
        if (button == name) shown = text;
    }
    Localization* localization = GetWorld().Find<Localization>();
    return localization ? localization->Format("settings.pad", {shown}) : "Pad " + shown;
}

std::string KeyRebinding::ActionText(int row) const {
    Localization* localization = GetWorld().Find<Localization>();
    // Falls back to the action's own name when there is no localization or the row has no text id,
    // and to an empty string when the row has no action.
    if (localization && row >= 0 && row < static_cast<int>(actionTextIds.size())) {
        return localization->Text(actionTextIds[static_cast<std::size_t>(row)]);
    }
    return ActionAt(row) ? ActionAt(row)->Name() : std::string();
}

void KeyRebinding::OnStart() {
    actions_.clear();
    const InputSystem& input = GetWorld().Get<InputSystem>();
    for (const std::string& name : actionNames) {
        InputAction* action = input.FindAction(name);
        if (!action || action->Kind() != ActionKind::Button) {
            GetWorld().GetLog().Error("KeyRebinding \"" + GetObject().Path() + "\": field actionNames: \"" + name +
                                      "\" is not a button action of data/input/bindings.json");
            // The null entry is still added below, so that later rows keep their numbers. With the
            // second of three names wrong, the third action stays at row 2, beside its own label.
            action = nullptr;
        }
        actions_.push_back(action);
    }
    if (confirmPanel) confirmPanel->SetActive(false);
    Refresh();
}

InputSystem& KeyRebinding::Input() const { return GetWorld().Get<InputSystem>(); }

InputAction* KeyRebinding::ActionAt(int row) const {
    if (row < 0 || row >= static_cast<int>(actions_.size())) return nullptr;
    return actions_[static_cast<std::size_t>(row)];
}

// The two states follow each other: OnFrame ends the listening before Offer can set a pending
// binding.
bool KeyRebinding::Busy() const { return listeningRow >= 0 || pending_.has_value(); }

void KeyRebinding::Add(int row) {
    InputAction* action = ActionAt(row);
    if (!action || Busy()) return;
    listeningRow = row;
    // If Add runs in frame 100, presses count from frame 101.
    listenFrom_ = GetWorld().Clock().FrameCount() + 1;
    // A button held while Add was pressed (the gamepad's own submit) is not the answer.
    const InputSystem& input = GetWorld().Get<InputSystem>();
    gamepadHeld_.assign(kGamepadButtonCount, false);
    for (int i = 0; i < kGamepadButtonCount; ++i) {
        gamepadHeld_[static_cast<std::size_t>(i)] = input.GamepadButtonHeld(GamepadButton{static_cast<std::uint8_t>(i)});
    }
    Hold(true);
    Say("settings.keys.listen", {ActionText(row)});
}

// Ends listening and asking alike, whichever is on, and gives the navigator back. No binding is
// touched, since a pending one has not been applied yet.
void KeyRebinding::Cancel() {
    listeningRow = -1;
    pending_.reset();
    pendingRow_ = -1;
    if (confirmPanel) confirmPanel->SetActive(false);
    Hold(false);
    Say({});
}

void KeyRebinding::OnFrame() {
    if (listeningRow < 0) return;
    // Asked before the frame check on purpose: the call also updates which gamepad buttons are
    // held, and that has to happen in the frames whose presses do not count too.
    const std::optional<Binding> pressed = PressedNow();
    if (!pressed || GetWorld().Clock().FrameCount() < listenFrom_) return;
    const int row = listeningRow;
    // Listening is over before the press is judged, so a refused one does not leave the row
    // waiting; the player has to press Add again.
    listeningRow = -1;
    Offer(row, *pressed);
}

std::optional<KeyRebinding::Binding> KeyRebinding::PressedNow() {
    const InputSystem& input = GetWorld().Get<InputSystem>();
    std::optional<Binding> found;
    for (int code = 1; code < kKeyCount && !found; ++code) {
        const Key key{static_cast<std::uint16_t>(code)};
        // Keys without a name are passed over, as the page could not show them. The first match in
        // code order wins when several go down in one frame.
        if (input.GetKeyboard().WasPressedThisFrame(key) && !KeyName(key).empty()) found = Binding{key, {}};
    }
    // Gamepad buttons have no presses of their own: a button is pressed when it is held now and
    // was not the frame before.
    for (int i = 0; i < kGamepadButtonCount; ++i) {
        const GamepadButton button{static_cast<std::uint8_t>(i)};
        const bool now = input.GamepadButtonHeld(button);
        // The loop goes on after a find, so that the held state of the remaining buttons is kept
        // up to date. A key found above wins over a button pressed in the same frame.
        if (now && !gamepadHeld_[static_cast<std::size_t>(i)] && !found) found = Binding{{}, button};
        gamepadHeld_[static_cast<std::size_t>(i)] = now;
    }
    // A reserved press counts as no press, so the row keeps listening.
    if (found && Reserved(*found)) return std::nullopt;
    return found;
}

void KeyRebinding::Offer(int row, const Binding& binding) {
    InputAction* action = ActionAt(row);
    if (!action) return;
    // Tested before the limit, so that a full action offered a key it already has is told so, not
    // that it is full.
    if (Holds(action->Bindings(), binding)) {
        Hold(false);
        Say("settings.keys.already", {NameOf(binding), ActionText(row)});
        return;
    }
    const ActionBindings& own = action->Bindings();
    // Keys and buttons are limited apart: an action with three keys can still take a button.
    if (binding.key ? own.keys.size() >= kMaxKeys : own.buttons.size() >= kMaxButtons) {
        Hold(false);
        Say(binding.key ? "settings.keys.full_keys" : "settings.keys.full_buttons", {ActionText(row)});
        return;
    }
    const int other = RowHolding(binding, row);
    if (other < 0) {
        Bind(row, binding);
        return;
    }
    // The navigator stays off from Add on, and the pending binding keeps the page busy until the
    // question is answered.
    pending_ = binding;
    pendingRow_ = row;
    Say({});
    if (confirmText) confirmText->SetTextId("settings.keys.taken", {NameOf(binding), ActionText(other), ActionText(row)});
    if (confirmPanel) confirmPanel->SetActive(true);
}

void KeyRebinding::ConfirmYes() {
    if (!pending_) return;
    // Copied out, because the pending binding is cleared before Bind uses it.
    const Binding binding = *pending_;
    const int row = pendingRow_;
    // More than one row may hold the binding. Each pass takes it off the row just found, so the
    // search moves on until it returns -1.
    for (int other = RowHolding(binding, row); other >= 0; other = RowHolding(binding, row)) Unbind(other, binding);
    pending_.reset();
    pendingRow_ = -1;
    if (confirmPanel) confirmPanel->SetActive(false);
    Bind(row, binding);
}

// Does nothing without an open question, so it cannot break off a row that is listening.
void KeyRebinding::ConfirmNo() {
    if (!pending_) return;
    Cancel();
}

// Gives the topmost other row with this binding, or -1. Rows without an action are skipped.
int KeyRebinding::RowHolding(const Binding& binding, int except) const {
    for (int row = 0; row < static_cast<int>(actions_.size()); ++row) {
        if (row != except && ActionAt(row) && Holds(ActionAt(row)->Bindings(), binding)) return row;
    }
    return -1;
}

// The row must have an action, as this is not checked here; Offer has checked it, also for the row
// it leaves pending.
void KeyRebinding::Bind(int row, const Binding& binding) {
    InputAction* action = ActionAt(row);
    // The new binding is added to a copy, and the whole lists are then handed over, the unchanged
    // kind included.
    ActionBindings bindings = action->Bindings();
    if (binding.key) bindings.keys.push_back(*binding.key);
    if (binding.button) bindings.buttons.push_back(*binding.button);
    Input().RebindButton(*action, std::move(bindings.keys), std::move(bindings.buttons));
    Hold(false);
    Say("settings.keys.bound", {NameOf(binding), ActionText(row)});
    Refresh();
    // Saved last, so that a failed write can replace the message of success in the prompt.
    Save();
}

// Neither redraws nor saves: ConfirmYes ends with Bind, which does both for all rows at once. Like
// Bind, it needs a row with an action.
void KeyRebinding::Unbind(int row, const Binding& binding) {
    InputAction* action = ActionAt(row);
    ActionBindings bindings = action->Bindings();
    if (binding.key) std::erase(bindings.keys, *binding.key);
    if (binding.button) std::erase(bindings.buttons, *binding.button);
    Input().RebindButton(*action, std::move(bindings.keys), std::move(bindings.buttons));
}

void KeyRebinding::Remove(int row) {
    InputAction* action = ActionAt(row);
    if (!action || Busy()) return;
    ActionBindings bindings = action->Bindings();
    // The list shows keys first, then buttons: the last shown goes.
    if (!bindings.buttons.empty()) {
        bindings.buttons.pop_back();
    } else if (!bindings.keys.empty()) {
        bindings.keys.pop_back();
    } else {
        // Nothing was bound, so there is nothing to redraw or save.
        return;
    }
    Input().RebindButton(*action, std::move(bindings.keys), std::move(bindings.buttons));
    Refresh();
    Save();
}

void KeyRebinding::ResetDefaults() {
    // Closes an open question first; answered later, it would bind on top of the restored
    // defaults.
    if (Busy()) Cancel();
    const ShippedBindings* shipped = GetWorld().Find<ShippedBindings>();
    for (InputAction* action : actions_) {
        if (!action) continue;
        const ActionDefinition* defaults = shipped ? shipped->set.Find(action->Name()) : nullptr;
        // An action that the shipped set does not know ends up with no bindings.
        Input().RebindButton(*action, defaults ? defaults->bindings.keys : std::vector<Key>{},
                             defaults ? defaults->bindings.buttons : std::vector<GamepadButton>{});
    }
    Refresh();
    // Without a file of its own the player gets the shipped keys, also those of later versions.
    if (const UserDataFolder* folder = GetWorld().Find<UserDataFolder>()) {
        std::error_code error;
        // A file that does not exist is not an error here, so a player who never changed a key
        // gets no log entry.
        std::filesystem::remove(folder->Path() / kUserBindingsFile, error);
        if (error) {
            GetWorld().GetLog().Error("cannot remove " + (folder->Path() / kUserBindingsFile).string() + ": " +
                                      error.message());
        }
    }
    Say("settings.keys.restored");
}

void KeyRebinding::Save() {
    const UserDataFolder* folder = GetWorld().Find<UserDataFolder>();
    if (!folder) return;
    std::vector<ActionDefinition> definitions;
    // The file is written whole from the current rows, not only the changed one. Rows without an
    // action are left out.
    for (InputAction* action : actions_) {
        if (action) definitions.push_back({action->Name(), ActionKind::Button, action->Bindings()});
    }
    if (!WriteWholeText(folder->Path(), kUserBindingsFile, UserBindingsText(definitions))) {
        GetWorld().GetLog().Error("cannot write " + (folder->Path() / kUserBindingsFile).string() +
                                  ": the new keys work until the game ends");
        Say("settings.keys.not_saved");
    }
}

void KeyRebinding::Refresh() {
    // Stops at the shorter of the two lists, so a missing label or action is never indexed.
    for (std::size_t row = 0; row < bindingLabels.size() && row < actions_.size(); ++row) {
        TextLabel* label = bindingLabels[row].Get();
        if (!label || !actions_[row]) continue;
        std::string text;
        const ActionBindings& bindings = actions_[row]->Bindings();
        // Keys come before buttons, and Remove relies on that order: with "Space, Pad A" on show
        // it takes the button first.
        for (Key key : bindings.keys) text += (text.empty() ? "" : ", ") + NameOf(Binding{key, {}});
        for (GamepadButton button : bindings.buttons) text += (text.empty() ? "" : ", ") + NameOf(Binding{{}, button});
        label->SetText(text.empty() ? "-" : text);
    }
}

void KeyRebinding::Say(const std::string& textId, std::vector<std::string> args) {
    if (!prompt) return;
    if (textId.empty()) {
        prompt->SetText("");
    } else {
        prompt->SetTextId(textId, std::move(args));
    }
}

void KeyRebinding::Hold(bool held) {
    // Holding the page means disabling its navigator, hence the negation.
    if (navigator) navigator->SetEnabled(!held);
}

}  // namespace ember
