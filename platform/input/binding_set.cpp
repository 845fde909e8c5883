/*
 * Reads a JSON bindings file into a list of checked action definitions, going on after most errors
 * so that one run names many of them. Load and Parse both get a DataValue tree and pass it to
 * FromValue. There ReportRepeats looks for repeated keys in that tree, and the tree is then
 * converted to a JsonDocument for the field readers. The readers share a Checker, which adds file,
 * action and field to each message in the caller's list. A single new error makes the whole set
 * fail, so a half-read set is not returned.
 */
#include "platform/input/binding_set.hpp"

#include <set>

#include "platform/data/json_document.hpp"
#include "platform/scene/data_file_kinds.hpp"

namespace ember {
namespace {

// In file order: actions are listed in the order the file gives them.
using Json = JsonDocument;

// Collects problems with the place they were found: file, action, field.
class Checker {
public:
    Checker(std::string_view fileName, std::vector<std::string>& errors) : file_(fileName), errors_(errors) {}

    void FileError(const std::string& message) { errors_.push_back(file_ + ": " + message); }
    // Uses the name from the last SetAction, so that has to be called first for each action.
    void ActionError(const std::string& message) {
        errors_.push_back(file_ + ": action \"" + action_ + "\": " + message);
    }
    void FieldError(const std::string& field, const std::string& message) {
        errors_.push_back(file_ + ": action \"" + action_ + "\": field " + field + ": " + message);
    }
    void SetAction(const std::string& action) { action_ = action; }
    bool Failed() const { return errors_.size() > start_; }

private:
    std::string file_;
    std::string action_;
    std::vector<std::string>& errors_;
    // The number of errors already in the caller's list, so those of earlier files do not fail
    // this one: with 3 on entry, Failed turns true at the fourth. It must stay declared after
    // errors_, because members are initialized in that order.
    std::size_t start_ = errors_.size();
};

std::string Shown(const Json& value) {
    std::string text = value.dump();
    // Keeps a long value from flooding the message: 37 characters and three dots make 40, the
    // longest text shown.
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

std::string Indexed(std::string_view field, std::size_t i) {
    return std::string(field) + "[" + std::to_string(i) + "]";
}

std::optional<Key> ReadKey(const Json& value, const std::string& field, Checker& check) {
    // Tested first because get<std::string>() throws on a value that is not a string.
    if (!value.is_string()) {
        check.FieldError(field, "expected a key name, got " + Shown(value));
        return std::nullopt;
    }
    std::optional<Key> key = FindKey(value.get<std::string>());
    if (!key) check.FieldError(field, "unknown key name " + Shown(value));
    return key;
}

const Json* ListField(const Json& action, std::string_view field, Checker& check) {
    auto it = action.find(std::string(field));
    // A missing list is allowed and adds no error; nullptr after a wrong type has been reported
    // already. The callers treat both as nothing to read.
    if (it == action.end()) return nullptr;
    if (!it->is_array()) {
        check.FieldError(std::string(field), "expected a list, got " + Shown(*it));
        return nullptr;
    }
    return &*it;
}

void ReadKeys(const Json& action, ActionBindings& out, Checker& check) {
    const Json* list = ListField(action, "keys", check);
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        // A bad entry is reported and skipped, so the entries after it are still checked.
        if (auto key = ReadKey((*list)[i], Indexed("keys", i), check)) out.keys.push_back(*key);
    }
}

void ReadButtons(const Json& action, ActionBindings& out, Checker& check) {
    const Json* list = ListField(action, "buttons", check);
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& value = (*list)[i];
        // A value that is not a string and a name that is not known both end as nullopt and share
        // one message.
        auto button = value.is_string() ? FindGamepadButton(value.get<std::string>()) : std::nullopt;
        if (button) {
            out.buttons.push_back(*button);
        } else {
            check.FieldError(Indexed("buttons", i),
                             "expected a gamepad button name (\"a\", \"start\", "
                             "\"leftshoulder\", ...), got " +
                                 Shown(value));
        }
    }
}

void ReadSticks(const Json& action, ActionBindings& out, Checker& check) {
    const Json* list = ListField(action, "sticks", check);
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& value = (*list)[i];
        // As with buttons, the type test guards the string read, and a wrong type is reported like
        // an unknown name.
        auto stick = value.is_string() ? FindGamepadStick(value.get<std::string>()) : std::nullopt;
        if (stick) {
            out.sticks.push_back(*stick);
        } else {
            check.FieldError(Indexed("sticks", i),
                             "expected \"leftstick\", \"rightstick\" or \"dpad\", got " + Shown(value));
        }
    }
}

void ReadComposite(const Json& value, const std::string& field, ActionBindings& out, Checker& check) {
    if (!value.is_object()) {
        check.FieldError(field,
                         "expected {\"up\", \"down\", \"left\", \"right\"} key names, got " + Shown(value));
        return;
    }
    KeyComposite composite;
    // Pairs each field name with the address of its key in `composite`, so one loop fills the four
    // directions.
    const std::pair<const char*, Key*> parts[] = {{"up", &composite.up},
                                                  {"down", &composite.down},
                                                  {"left", &composite.left},
                                                  {"right", &composite.right}};
    for (const auto& [name, key] : parts) {
        // A direction may be left out. The test is also needed because operator[] on a const
        // document may not be used with a key that is absent.
        if (!value.contains(name)) continue;
        if (auto found = ReadKey(value[name], field + "." + name, check)) *key = *found;
    }
    // A second pass over what the file really contains finds unknown names, which the lookup by
    // known names above would pass over.
    for (const auto& [name, entry] : value.items()) {
        if (name == "normalize") {
            if (entry.is_boolean())
                composite.normalize = entry.get<bool>();
            else
                check.FieldError(field + ".normalize", "expected true or false, got " + Shown(entry));
        } else if (name != "up" && name != "down" && name != "left" && name != "right") {
            check.FieldError(field + "." + name,
                             "unknown field (a composite has up, down, left, right, normalize)");
        }
    }
    // One direction is enough: {"up": "w"} alone is accepted. If the only key given has an unknown
    // name, this error is added to the one from ReadKey.
    if (!composite.up && !composite.down && !composite.left && !composite.right) {
        check.FieldError(field, "names no key");
        return;
    }
    out.composites.push_back(composite);
}

void ReadComposites(const Json& action, ActionBindings& out, Checker& check) {
    // Composites sit under the same "keys" field as plain keys; the kind of the action decides
    // which reader is used, so a plain key name in a value2d action is reported as not being an
    // object.
    const Json* list = ListField(action, "keys", check);
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i) ReadComposite((*list)[i], Indexed("keys", i), out, check);
}

void ReadDeadZone(const Json& action, ActionBindings& out, Checker& check) {
    auto it = action.find("deadZone");
    // Without the field, the default in ActionBindings stays.
    if (it == action.end()) return;
    // The type test must come first, since get<double>() throws on a string. 0 is accepted and 1
    // is refused.
    if (!it->is_number() || it->get<double>() < 0 || it->get<double>() >= 1) {
        check.FieldError("deadZone", "expected a number from 0 to below 1, got " + Shown(*it));
        return;
    }
    out.deadZone = it->get<float>();
}

std::optional<ActionKind> ReadKind(const Json& action, Checker& check) {
    auto it = action.find("kind");
    if (it == action.end()) {
        check.FieldError("kind", "missing (\"button\" or \"value2d\")");
        return std::nullopt;
    }
    // The match is exact, so "Button" is unknown; a value of another type, such as a number,
    // compares unequal and ends in the error below.
    if (*it == "button") return ActionKind::Button;
    if (*it == "value2d") return ActionKind::Value2D;
    check.FieldError("kind", "unknown action kind " + Shown(*it) + " (expected \"button\" or \"value2d\")");
    return std::nullopt;
}

void CheckFieldNames(const Json& action, ActionKind kind, Checker& check) {
    for (const auto& [name, value] : action.items()) {
        // Both are valid for either kind; the form of "keys" is checked by the reader for that
        // kind.
        if (name == "kind" || name == "keys") continue;
        bool isButtonField = name == "buttons";
        bool isValueField = name == "sticks" || name == "deadZone";
        if (!isButtonField && !isValueField) {
            check.FieldError(name, "unknown field");
        } else if (isButtonField && kind == ActionKind::Value2D) {
            check.FieldError(name, "a value2d action takes keys (composites), sticks and deadZone");
        } else if (isValueField && kind == ActionKind::Button) {
            check.FieldError(name, "a button action takes keys and buttons");
        }
    }
}

std::optional<ActionDefinition> ReadAction(const std::string& name, const Json& action, Checker& check) {
    // Comes before any check, so that the errors below name this action and not the one before.
    check.SetAction(name);
    if (name.empty()) {
        check.ActionError("an action needs a name");
        return std::nullopt;
    }
    if (!action.is_object()) {
        check.ActionError("expected an object with a kind and bindings, got " + Shown(action));
        return std::nullopt;
    }
    std::optional<ActionKind> kind = ReadKind(action, check);
    // Without a kind there is no telling which fields are allowed or how to read "keys", so the
    // rest of this action is left unchecked.
    if (!kind) return std::nullopt;
    CheckFieldNames(action, *kind, check);
    ActionDefinition definition{name, *kind, {}};
    if (*kind == ActionKind::Button) {
        ReadKeys(action, definition.bindings, check);
        ReadButtons(action, definition.bindings, check);
    } else {
        ReadComposites(action, definition.bindings, check);
        ReadSticks(action, definition.bindings, check);
        ReadDeadZone(action, definition.bindings, check);
    }
    // Returned even when single fields were wrong; FromValue then drops the whole set because of
    // the recorded errors.
    return definition;
}

// A repeated action or field would silently lose one of its values; each is named as the
// action and field it repeats.
void ReportRepeats(const DataValue& value, const std::string& action, bool isActions, Checker& check) {
    if (value.IsList()) {
        // List items keep the action's name, so a key repeated inside a composite is reported
        // under its action.
        for (const DataValue& item : value.items) ReportRepeats(item, action, false, check);
        return;
    }
    if (!value.IsMap()) return;
    // The messages go through FileError with the action spelled out, because this runs before
    // SetAction has been called for any action.
    for (const std::string& key : value.repeatedKeys) {
        if (isActions)
            check.FileError("action \"" + key + "\" is given more than once");
        else if (!action.empty())
            check.FileError("action \"" + action + "\": field " + key + ": given more than once");
        else
            check.FileError("key \"" + key + "\" is given more than once");
    }
    // The path down decides the wording. From the root, "actions" is entered with isActions true,
    // its key "jump" then becomes `action`, and a second "kind" in there is reported as field kind
    // of action "jump". Inside an action, a key called "actions" is an ordinary field.
    for (std::size_t i = 0; i < value.keys.size(); ++i) {
        if (isActions)
            ReportRepeats(value.values[i], value.keys[i], false, check);
        else
            ReportRepeats(value.values[i], action, action.empty() && value.keys[i] == "actions", check);
    }
}

}  // namespace

std::optional<BindingSet> BindingSet::Load(const std::filesystem::path& file,
                                           std::vector<std::string>& errors) {
    std::error_code missing;
    // The overload with an error code does not throw. A missing file and a directory both give
    // false and get the message that says what the file is for.
    if (!std::filesystem::is_regular_file(file, missing)) {
        errors.push_back(file.string() + ": cannot be read; it binds the input actions to keys and buttons");
        return std::nullopt;
    }
    DataValue root;
    if (std::optional<DataProblem> problem = ReadDataFile(file, file.string(), root)) {
        errors.push_back(problem->Text());
        return std::nullopt;
    }
    return FromValue(root, file.string(), errors);
}

std::optional<BindingSet> BindingSet::Parse(std::string_view text, std::string_view fileName,
                                            std::vector<std::string>& errors) {
    DataValue root;
    if (std::optional<DataProblem> problem = ParseData(text, std::string(fileName), root)) {
        errors.push_back(problem->Text());
        return std::nullopt;
    }
    return FromValue(root, fileName, errors);
}

std::optional<BindingSet> BindingSet::FromValue(const DataValue& root, std::string_view fileName,
                                                std::vector<std::string>& errors) {
    // Made before the first check, as Failed counts only errors added after this point.
    Checker check(fileName, errors);
    // Works on the DataValue because that is where the reader put the repeated keys.
    ReportRepeats(root, "", false, check);
    const Json json = ToDocument<Json>(root);
    // The order matters: each test makes the next one valid, and json["actions"] may only be read
    // once the key is known to exist.
    if (!json.is_object() || !json.contains("actions") || !json["actions"].is_object()) {
        check.FileError("field actions: expected an object of actions by name");
        return std::nullopt;
    }
    for (const auto& [name, value] : json.items()) {
        if (name != "actions") check.FileError("field " + name + ": unknown field");
    }
    BindingSet set;
    for (const auto& [name, action] : json["actions"].items()) {
        // A failed action is left out but the loop goes on, so errors in later actions are
        // reported in the same run.
        if (auto definition = ReadAction(name, action, check)) set.actions_.push_back(std::move(*definition));
    }
    // Repeated keys and unknown top-level fields count too, even if each action was read without
    // an error.
    if (check.Failed()) return std::nullopt;
    return set;
}

// Compares names exactly, one after another. The pointer leads into actions_, so it is valid only
// while this set lives and its list is unchanged.
const ActionDefinition* BindingSet::Find(std::string_view name) const {
    for (const ActionDefinition& action : actions_) {
        if (action.name == name) return &action;
    }
    return nullptr;
}

void AddInputFileKinds(DataFileKinds& kinds) {
    // Registers a checker for bindings.json that needs nothing from the context. It loads the file
    // as the game would, drops the resulting set and returns just the errors; an empty list means
    // the file loaded.
    kinds.Add({"input bindings", "bindings.json", [](const DataCheckContext&) -> DataFileChecker {
                   return [](const std::filesystem::path& file, const std::string&) {
                       std::vector<std::string> errors;
                       BindingSet::Load(file, errors);
                       return errors;
                   };
               }});
}

}  // namespace ember
