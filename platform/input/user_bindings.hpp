#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/action_bindings.hpp"
#include "platform/input/binding_set.hpp"

namespace ember {

class InputSystem;
class Log;

/// The player's own keys and buttons: a file in the user data folder in the shipped bindings
/// file's format, whose button actions replace the keys and buttons of the shipped actions of the
/// same name. Actions it does not name keep the shipped bindings, so a later version's new actions
/// and defaults still arrive.
inline constexpr std::string_view kUserBindingsFile = "bindings.json";

/// The bindings the game ships (data/input/bindings.json) as read at the start: a world service,
/// for putting the player's changes back to the defaults.
struct ShippedBindings {
    BindingSet set;
};

/// The file's text for these button actions (keys and buttons by name), indented.
std::string UserBindingsText(const std::vector<ActionDefinition>& actions);

/// Reads the file from `folder`. Missing: nothing. Unreadable or failing the bindings check: one
/// error naming the file and what is wrong, the file kept aside as "bindings.json.unreadable-<UTC
/// stamp>" (so the report comes once), and nothing.
std::optional<BindingSet> LoadUserBindings(const std::filesystem::path& folder, Log& log);

/// Gives each button action of `overrides` that the input system has as a button action its keys
/// and buttons; any other entry is skipped with a warning naming it.
void ApplyUserBindings(const BindingSet& overrides, InputSystem& input, Log& log);

}  // namespace ember
