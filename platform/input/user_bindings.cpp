/*
 * Writes button bindings as JSON text, reads the player's file back and puts the result onto the
 * running input system. LoadUserBindings gives a BindingSet or nothing, and ApplyUserBindings then
 * matches its entries to the live actions by name. A file that fails to parse is moved out of the
 * way and reported once, and the caller goes on without overrides.
 */
#include "platform/input/user_bindings.hpp"

#include "platform/data/json_writer.hpp"
#include "platform/input/input_action.hpp"
#include "platform/input/input_system.hpp"
#include "platform/system/log.hpp"
#include "platform/system/user_data_folder.hpp"

namespace ember {

std::string UserBindingsText(const std::vector<ActionDefinition>& actions) {
    DataValue byName = DataMap();
    for (const ActionDefinition& action : actions) {
        // Other kinds are left out because ApplyUserBindings takes only button actions and would
        // warn about the rest.
        if (action.kind != ActionKind::Button) continue;
        DataValue keys = DataList();
        for (Key key : action.bindings.keys) keys.items.push_back(DataString(std::string(KeyName(key))));
        DataValue buttons = DataList();
        for (GamepadButton button : action.bindings.buttons) {
            buttons.items.push_back(DataString(std::string(GamepadButtonName(button))));
        }
        DataValue entry = DataMap();
        AddToMap(entry, "kind", DataString("button"));
        AddToMap(entry, "keys", std::move(keys));
        AddToMap(entry, "buttons", std::move(buttons));
        AddToMap(byName, action.name, std::move(entry));
    }
    DataValue root = DataMap();
    AddToMap(root, "actions", std::move(byName));
    return WriteData(root, DataWriteStyle::Indented) + "\n";
}

std::optional<BindingSet> LoadUserBindings(const std::filesystem::path& folder, Log& log) {
    const std::optional<std::string> text = ReadWholeText(folder, kUserBindingsFile);
    // Without text there are no overrides and nothing is logged, so a player who never rebound a
    // key sees no error.
    if (!text) return std::nullopt;
    const std::string label = (folder / kUserBindingsFile).string();
    std::vector<std::string> errors;
    std::optional<BindingSet> set = BindingSet::Parse(*text, label, errors);
    if (set) return set;
    // The move comes before the message is built, because the message says where the file went or
    // that it stayed.
    const std::optional<std::filesystem::path> kept = MoveAside(folder, kUserBindingsFile, "unreadable");
    std::string message = errors.empty() ? label + ": unreadable" : errors.front();
    // Only the first error is quoted: with three errors the message ends in " (and 2 more)".
    if (errors.size() > 1) message += " (and " + std::to_string(errors.size() - 1) + " more)";
    log.Error(message + "; the shipped keys and buttons are used" +
              (kept ? "; the file was kept as " + kept->string() : std::string("; the file could not be moved aside")));
    return std::nullopt;
}

void ApplyUserBindings(const BindingSet& overrides, InputSystem& input, Log& log) {
    for (const ActionDefinition& action : overrides.Actions()) {
        InputAction* target = input.FindAction(action.name);
        // The null test must come first, as Kind() is called on the target. Both sides must be
        // buttons, since only keys and buttons are handed over below.
        if (!target || target->Kind() != ActionKind::Button || action.kind != ActionKind::Button) {
            log.Warning(std::string(kUserBindingsFile) + ": action \"" + action.name +
                        "\" is not a button action of the game; its keys are skipped");
            continue;
        }
        input.RebindButton(*target, action.bindings.keys, action.bindings.buttons);
    }
}

}  // namespace ember
