/*
 * Turns the custom properties Tiled writes into values that read like scene-file values.
 * ReadTiledProperties walks the list, checks each entry's name and hands its value to ReadValue,
 * which picks a reader by the property's type. The readers share one convention: they return an
 * empty string on success or the reason for failure, and the caller puts the owner and property in
 * front of it. A bad entry costs only itself, so one pass reports problems from the whole list.
 */
#include "platform/scene/detail/tiled_properties.hpp"

#include <cctype>
#include <unordered_set>

#include "platform/scene/asset_library.hpp"
#include "platform/data/json_reader.hpp"
#include "platform/scene/detail/tiled_keys.hpp"

namespace ember::detail {
namespace {

DataValue Text(std::string text) {
    DataValue v;
    v.kind = DataValue::Kind::String;
    v.text = std::move(text);
    return v;
}

bool IsHex(std::string_view digits) {
    for (char c : digits) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// Tiled writes colours "#aarrggbb" (alpha first) or "#rrggbb"; fields read "#rrggbbaa".
std::string ReadColor(const DataValue& value, DataValue& out) {
    const std::string& t = value.text;
    if (!value.IsString() || !t.starts_with('#') || (t.size() != 7 && t.size() != 9) || !IsHex(t.substr(1))) {
        return "expected a colour \"#aarrggbb\" or \"#rrggbb\", got " + DescribeValue(value);
    }
    // The alpha pair moves from front to back: "#80ff0000" gives "ff0000" from position 3 and "80"
    // from position 1, so "#ff000080". The seven-character form has no alpha and passes unchanged.
    out = Text(t.size() == 7 ? t : "#" + t.substr(3) + t.substr(1, 2));
    return {};
}

// A string that spells a JSON list or object is that value: Tiled has no property type for
// vectors, lists or curves, so they are written as the text a scene file would hold.
std::string ReadString(const DataValue& value, DataValue& out) {
    if (!value.IsString()) return "expected a string, got " + DescribeValue(value);
    // Leading blanks are skipped only to look at the first real character: " [1, 2]" goes to the
    // parser, while "hello" and empty or all-blank text stay strings exactly as written.
    std::size_t start = value.text.find_first_not_of(" \t\r\n");
    if (start == std::string::npos || (value.text[start] != '[' && value.text[start] != '{')) {
        out = value;
        return {};
    }
    std::optional<DataProblem> problem = ParseData(value.text, "", out);
    return problem ? "the text starts like JSON but is not: " + problem->Detail() : "";
}

std::string ReadFile(const DataValue& value, std::string_view folder, DataValue& out) {
    if (!value.IsString()) return "expected a file path, got " + DescribeValue(value);
    if (value.text.empty()) {
        out = DataValue{};  // a file property left empty names no asset
        return {};
    }
    std::string path;
    std::string problem = ResolveTiledPath(folder, value.text, path);
    if (problem.empty()) out = Text(path);
    return problem;
}

std::string ReadObject(const DataValue& value, TiledProperty& out) {
    // The range is checked before the cast below, since converting a double that does not fit an
    // int is undefined.
    if (!value.IsNumber() || !value.integral || value.number < 0 || value.number > 2147483647.0)
        return "expected an object id, got " + DescribeValue(value);
    out.objectId = static_cast<int>(value.number);
    // Id 7 becomes the text "#7", and id 0, Tiled's way to say no object, an empty DataValue;
    // objectId keeps the number either way.
    out.value = out.objectId == 0 ? DataValue{} : Text("#" + std::to_string(out.objectId));
    return {};
}

// Expects out.type to be set already. Strings, colours, files and objects are converted by their
// own readers; numbers and booleans are only checked here and then copied as they are.
std::string ReadValue(const DataValue& value, std::string_view folder, TiledProperty& out) {
    const std::string& type = out.type;
    if (type == "string") return ReadString(value, out.value);
    if (type == "color") return ReadColor(value, out.value);
    if (type == "file") return ReadFile(value, folder, out.value);
    if (type == "object") return ReadObject(value, out);
    if (type == "int" || type == "float") {
        if (!value.IsNumber()) return "expected a number, got " + DescribeValue(value);
        if (type == "int" && !value.integral) return "expected a whole number, got " + value.text;
    } else if (type == "bool") {
        if (value.kind != DataValue::Kind::Bool) return "expected true or false, got " + DescribeValue(value);
    } else if (type == "class") {
        return "class properties are not read; give each field its own property";
    } else {
        return "unknown property type \"" + type + "\"";
    }
    out.value = value;
    return {};
}

}  // namespace

std::string ResolveTiledPath(std::string_view folder, std::string_view written, std::string& out) {
    std::string_view shown = written;
    if (written.find('\\') != std::string_view::npos)
        return "\"" + std::string(shown) + "\" uses \"\\\"; paths use \"/\"";
    // Has to run on the text as written: once joined to a folder, "/art/a.png" would become
    // "levels//art/a.png" and look relative. The colon test catches drive letters such as
    // "C:/art".
    if (written.starts_with('/') || (written.size() >= 2 && written[1] == ':'))
        return "\"" + std::string(shown) + "\" is an absolute path; paths are relative to the file";
    std::string joined =
        folder.empty() ? std::string(written) : std::string(folder) + "/" + std::string(written);
    // The message names the joined path: that is the one that leaves the data folder.
    return NormalizeDataPath(joined, out);
}

std::vector<TiledProperty> ReadTiledProperties(const DataValue* list, const std::string& place,
                                               std::string_view folder, std::vector<std::string>& errors) {
    std::vector<TiledProperty> properties;
    if (!list) return properties;
    if (!list->IsList()) {
        errors.push_back(place + ": key \"properties\": expected a list, got " + DescribeValue(*list));
        return properties;
    }
    std::unordered_set<std::string> names;
    for (std::size_t i = 0; i < list->items.size(); ++i) {
        const DataValue& entry = list->items[i];
        std::string at = place + ": properties[" + std::to_string(i) + "]";
        if (!entry.IsMap()) {
            errors.push_back(at + ": expected {\"name\", \"type\", \"value\"}, got " + DescribeValue(entry));
            continue;
        }
        TiledKeys keys(entry, at, errors);
        std::optional<std::string> name = keys.RequiredString("name");
        if (!name) continue;
        if (name->empty()) {
            keys.Error("key \"name\": a property needs a name");
            continue;
        }
        std::string where = place + ": property \"" + *name + "\"";
        // The name is recorded before the value is read, so a repeat is reported even when the
        // first entry had a bad value. The repeat is dropped and never replaces the first.
        if (!names.insert(*name).second) {
            errors.push_back(where + ": given more than once");
            continue;
        }
        TiledProperty property{*name, keys.String("type", "string"), {}, 0};
        const DataValue* value = keys.Find("value");
        std::string problem = value ? ReadValue(*value, folder, property) : "missing \"value\"";
        // A failed key read drops the entry without adding the value's problem, which may come
        // only from the type having fallen back to "string".
        if (keys.Failed()) continue;
        if (!problem.empty()) {
            errors.push_back(where + ": " + problem);
            continue;
        }
        properties.push_back(std::move(property));
    }
    return properties;
}

}  // namespace ember::detail
