/*
 * Turns scene and prefab JSON into SceneDefinition values and maps names to the paths of those
 * files. The public functions pick a FileKind and go through ParseText or ReadFile, which meet in
 * ParseValue; there a DefinitionReader walks the tree of values from the root object down.
 * Problems don't stop the walk: they are appended to the caller's error list and the faulty part
 * is left out or replaced by a placeholder, so an empty result is not the sign of failure, but new
 * entries in that list are. One reader serves one file, since it holds the file's label and the
 * ids seen so far.
 */
#include "platform/scene/scene_file.hpp"

#include <initializer_list>
#include <unordered_map>

#include "platform/scene/asset_library.hpp"
#include "platform/data/json_reader.hpp"
#include "platform/scene/detail/scene_file_values.hpp"

namespace ember {
namespace {

constexpr std::string_view kSceneSuffix = ".scene.json";
constexpr std::string_view kPrefabSuffix = ".prefab.json";
// ReportKeys calls any object key outside this list unknown, so a key that ReadObject learns to
// read has to be added here as well.
const std::initializer_list<std::string_view> kObjectKeys = {
    "name", "id", "tag", "layer", "active", "transform", "components", "children", "prefab", "overrides"};
// Names an override may use without a component in front; anything else needs the
// "Component.field" form.
const std::initializer_list<std::string_view> kObjectProperties = {"active",   "tag",      "layer",
                                                                   "position", "rotation", "scale"};

bool Contains(std::initializer_list<std::string_view> list, std::string_view key) {
    for (std::string_view entry : list) {
        if (entry == key) return true;
    }
    return false;
}

std::string Quote(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Reads one file's values into definitions, reporting every problem of shape it meets and keeping
// whatever could be read, so the checks after it still see the rest of the file.
class DefinitionReader {
public:
    // Keeps a reference to the caller's list, which must outlive the reader; entries already in it
    // stay.
    DefinitionReader(std::string file, std::vector<std::string>& errors)
        : file_(std::move(file)), errors_(errors) {}

    void ReadScene(const DataValue& root, SceneDefinition& out) {
        if (!root.IsMap()) {
            FileError("expected an object with \"objects\", the list of root objects; got " +
                      DescribeValue(root));
            return;
        }
        // Only reports: unknown keys are skipped, and the known ones are still read.
        ReportKeys(root, {"objects", "map", "furniture"}, file_ + ": ");
        if (const DataValue* furniture = root.Find("furniture")) {
            if (furniture->IsString() && !furniture->text.empty())
                out.furniture = furniture->text;
            else
                FileError("key \"furniture\": expected the path of a furniture file (\"levels/level.furniture.json\"), "
                          "got " + DescribeValue(*furniture));
        }
        if (const DataValue* map = root.Find("map")) {
            if (map->IsString() && !map->text.empty())
                out.map = map->text;
            else
                FileError("key \"map\": expected the path of a Tiled map (\"levels/1.tmj\"), got " +
                          DescribeValue(*map));
        }
        const DataValue* objects = root.Find("objects");
        // Tests what was accepted, not what was written, so "map" and "furniture" must be read
        // first. {"map": "levels/1.tmj"} passes with no roots, while {"map": 5} gets both the
        // error for the map and the one for the missing "objects".
        if (!objects && (out.map || out.furniture)) return;  // a level may be its map and furniture alone
        if (!objects) return FileError("missing \"objects\", the list of root objects");
        if (!objects->IsList())
            return FileError("key \"objects\": expected a list, got " + DescribeValue(*objects));
        for (std::size_t i = 0; i < objects->items.size(); ++i)
            out.roots.push_back(ReadObject(objects->items[i], "", i));
    }

    void ReadPrefab(const DataValue& root, SceneDefinition& out) {
        if (!root.IsMap()) return FileError("expected the prefab's root object, got " + DescribeValue(root));
        out.roots.push_back(ReadObject(root, "", 0));
    }

private:
    // Reads an object and, by recursion, its children. ReadName has to come first, because it sets
    // def.path, which the messages of the later steps and the paths of the children are built
    // from.
    ObjectDef ReadObject(const DataValue& value, const std::string& parentPath, std::size_t index) {
        ObjectDef def;
        // The position in the list stands in for a name that is missing or unusable, so the third
        // child of "Level" is reported as "Level/[2]".
        std::string fallback = "[" + std::to_string(index) + "]";
        // A value that is no object still yields a named, empty definition, so the caller's list
        // keeps one entry for each item in the file.
        if (!value.IsMap()) {
            def.path = Join(parentPath, fallback);
            def.name = fallback;
            Error(def.path, "expected an object, got " + DescribeValue(value));
            return def;
        }
        ReadName(value, parentPath, fallback, def);
        ReportKeys(value, kObjectKeys, Place(def.path) + ": ");
        ReadIdentity(value, def);
        if (const DataValue* transform = value.Find("transform")) ReadTransform(*transform, def);
        ReadComponents(value, def);
        if (const DataValue* children = value.Find("children")) {
            if (!children->IsList()) {
                Error(def.path, "key \"children\": expected a list, got " + DescribeValue(*children));
            } else {
                for (std::size_t i = 0; i < children->items.size(); ++i) {
                    def.children.push_back(ReadObject(children->items[i], def.path, i));
                }
            }
        }
        ReadPrefabUse(value, def);
        return def;
    }

    // Sets def.path, and def.name when the file gives a usable name. A prefab instance without one
    // keeps def.name empty, which tells it apart from an instance that renames the prefab's root.
    void ReadName(const DataValue& value, const std::string& parentPath, const std::string& fallback,
                  ObjectDef& def) {
        const DataValue* name = value.Find("name");
        const DataValue* prefab = value.Find("prefab");
        std::string segment = fallback;
        // "/" separates the parts of object paths, so a name holding one would read as two
        // objects.
        if (name && name->IsString() && !name->text.empty() && name->text.find('/') == std::string::npos) {
            def.name = name->text;
            segment = name->text;
        } else if (!name && prefab && prefab->IsString() && !prefab->text.empty()) {
            // Until the prefab is read, its name stands in for the root's.
            segment = prefab->text.substr(prefab->text.rfind('/') + 1);
        }
        // Set before the checks below, whose messages name the object by it. For prefab
        // "enemies/Bat" without a name the last part is "Bat"; for "Coin" there is no "/", rfind
        // gives npos, and npos + 1 wraps to 0, which takes the whole text.
        def.path = Join(parentPath, segment);
        if (!name && !prefab) Error(def.path, "missing \"name\"");
        if (name && !def.name) {
            Error(def.path,
                  "key \"name\": expected a non-empty name without \"/\", got " + DescribeValue(*name));
        }
        // Tests for the key "prefab", not for its validity, so an instance with a malformed prefab
        // value is not given a fallback name either.
        if (!def.name && !prefab) def.name = fallback;
    }

    void ReadIdentity(const DataValue& value, ObjectDef& def) {
        // Ids are unique across the whole file, not just among siblings. The first object to use
        // an id keeps it; a later one is reported with the path of the first and gets no id.
        if (const DataValue* id = value.Find("id")) {
            if (!id->IsString() || id->text.empty()) {
                Error(def.path, "key \"id\": expected a non-empty string, got " + DescribeValue(*id));
            } else if (auto [it, added] = ids_.emplace(id->text, def.path); !added) {
                Error(def.path, "id " + Quote(id->text) + " is also the id of " + Quote(it->second));
            } else {
                def.id = id->text;
            }
        }
        if (const DataValue* tag = value.Find("tag")) {
            if (tag->IsString() && !tag->text.empty())
                def.tag = tag->text;
            else
                Error(def.path, "key \"tag\": expected a non-empty string, got " + DescribeValue(*tag));
        }
        // Takes a number or a name and stores the value as written; the range and the name itself
        // are not checked at this point.
        if (const DataValue* layer = value.Find("layer")) {
            if (layer->IsNumber() || layer->IsString())
                def.layer = *layer;
            else
                Error(def.path, "key \"layer\": expected a layer number (0 to 31) or name, got " +
                                    DescribeValue(*layer));
        }
        // Stays unset when the key is absent, so "not given" differs from an explicit true or
        // false.
        if (const DataValue* active = value.Find("active")) {
            if (active->kind == DataValue::Kind::Bool)
                def.active = active->boolean;
            else
                Error(def.path, "key \"active\": expected true or false, got " + DescribeValue(*active));
        }
    }

    // Each of the three parts is read on its own, so a bad rotation doesn't cost the object its
    // position or scale.
    void ReadTransform(const DataValue& value, ObjectDef& def) {
        if (!value.IsMap()) {
            return Error(def.path,
                         "key \"transform\": expected an object with position, rotation and scale, got " +
                             DescribeValue(value));
        }
        ReportKeys(value, {"position", "rotation", "scale"}, Place(def.path) + ": transform: ");
        // `start` is a copy the reader works on, and it reaches `out` only when no problem came
        // back. A missing or faulty part therefore leaves the optional empty rather than holding
        // the default.
        auto read = [&](const char* key, std::optional<Vector3>& out, auto reader, Vector3 start) {
            const DataValue* part = value.Find(key);
            if (!part) return;
            std::string problem = reader(*part, start);
            if (problem.empty())
                out = start;
            else
                Error(def.path, std::string("transform.") + key + ": " + problem);
        };
        read("position", def.transform.position, detail::ReadVector3, Vector3(0, 0, 0));
        read("rotation", def.transform.rotation, detail::ReadRotation, Vector3(0, 0, 0));
        // Scale starts from ones, the neutral value for a factor, where the other two start from
        // zeros.
        read("scale", def.transform.scale, detail::ReadScale, Vector3(1, 1, 1));
    }

    void ReadComponents(const DataValue& value, ObjectDef& def) {
        const DataValue* components = value.Find("components");
        if (!components) return;
        if (!components->IsList()) {
            return Error(def.path, "key \"components\": expected a list, got " + DescribeValue(*components));
        }
        // A component that can't be read is dropped, but `i` still counts it, so "components[2]"
        // in a message is the place in the file and not in def.components.
        for (std::size_t i = 0; i < components->items.size(); ++i) {
            std::optional<ComponentDef> component = ReadComponent(components->items[i], def.path, i);
            if (component) def.components.push_back(std::move(*component));
        }
    }

    // Gives nullopt only when the entry is no object or has no usable type. Other problems are
    // reported and the component is kept, enabled unless the file says otherwise.
    std::optional<ComponentDef> ReadComponent(const DataValue& value, const std::string& path,
                                              std::size_t index) {
        std::string where = "components[" + std::to_string(index) + "]";
        if (!value.IsMap()) {
            Error(path, where + ": expected an object with \"type\", got " + DescribeValue(value));
            return std::nullopt;
        }
        const DataValue* type = value.Find("type");
        if (!type || !type->IsString() || type->text.empty()) {
            Error(path, where + (type ? ": key \"type\": expected a type name, got " + DescribeValue(*type)
                                      : ": missing \"type\""));
            return std::nullopt;
        }
        ComponentDef component;
        component.type = type->text;
        // From here on messages name the component by its type; until the type is known, only its
        // index can tell which one is meant.
        std::string place = Place(path) + ": component " + component.type;
        ReportKeys(value, {"type", "enabled", "fields"}, place + ": ");
        if (const DataValue* enabled = value.Find("enabled")) {
            if (enabled->kind == DataValue::Kind::Bool)
                component.enabled = enabled->boolean;
            else
                errors_.push_back(place + ": key \"enabled\": expected true or false, got " +
                                  DescribeValue(*enabled));
        }
        if (const DataValue* fields = value.Find("fields")) ReadFields(*fields, place, path, component);
        return component;
    }

    // Copies the field values unchecked, since nothing here knows which fields a component type
    // has.
    void ReadFields(const DataValue& fields, const std::string& place, const std::string& path,
                    ComponentDef& out) {
        if (!fields.IsMap()) {
            errors_.push_back(place + ": key \"fields\": expected an object of field values, got " +
                              DescribeValue(fields));
            return;
        }
        for (const std::string& repeated : fields.repeatedKeys) {
            Error(path, "field " + out.type + "." + repeated + ": given more than once");
        }
        // keys and values run in parallel: values[i] belongs to keys[i]. The fields keep the order
        // of the file's keys.
        for (std::size_t i = 0; i < fields.keys.size(); ++i)
            out.fields.push_back({fields.keys[i], fields.values[i]});
    }

    // Reads "prefab" and "overrides" together, because overrides make sense only on an instance.
    void ReadPrefabUse(const DataValue& value, ObjectDef& def) {
        const DataValue* prefab = value.Find("prefab");
        const DataValue* overrides = value.Find("overrides");
        if (prefab) {
            if (prefab->IsString() && !prefab->text.empty())
                def.prefab = prefab->text;
            else
                Error(def.path, "key \"prefab\": expected a prefab name, got " + DescribeValue(*prefab));
        }
        if (!overrides) return;
        // Looks at whether the key is there, so a malformed "prefab" is reported once, above, and
        // its overrides are still read and checked.
        if (!prefab)
            return Error(def.path,
                         "key \"overrides\": only a prefab instance (with \"prefab\") has overrides");
        if (!overrides->IsMap()) {
            return Error(def.path, "key \"overrides\": expected an object of object paths, got " +
                                       DescribeValue(*overrides));
        }
        for (const std::string& repeated : overrides->repeatedKeys) {
            Error(def.path, "overrides: " + Quote(repeated) + " is given more than once");
        }
        for (std::size_t i = 0; i < overrides->keys.size(); ++i) {
            ReadOverrides(overrides->keys[i], overrides->values[i], def);
        }
    }

    // Flattens the entries for one object of the prefab into separate OverrideDefs. Under
    // "Sparkle/Glow", the entries "active" and "Light.color" become two changes with the same
    // path, the first with an empty component.
    void ReadOverrides(const std::string& key, const DataValue& entries, ObjectDef& def) {
        // "." in the file means the instance root, which OverrideDef writes as an empty path.
        // Messages keep the key as written.
        std::string path = key == "." ? "" : key;
        std::string where = "overrides." + Quote(key);
        if (!entries.IsMap()) {
            return Error(def.path, where + ": expected an object of \"Component.field\": value, got " +
                                       DescribeValue(entries));
        }
        for (const std::string& repeated : entries.repeatedKeys) {
            Error(def.path, where + ": " + Quote(repeated) + " is given more than once");
        }
        for (std::size_t i = 0; i < entries.keys.size(); ++i) {
            const std::string& name = entries.keys[i];
            std::size_t dot = name.find('.');
            // Starts out as an object property, with the whole name as its field; the branch below
            // splits it when it names a component.
            OverrideDef change{path, "", name, entries.values[i]};
            // Splits at the first dot and needs text on both sides. "Light.color" gives component
            // "Light" and field "color", "A.b.c" gives "A" and "b.c", while ".color" and "Light."
            // fall through to the property check and are reported.
            if (dot != std::string::npos && dot > 0 && dot + 1 < name.size()) {
                change.component = name.substr(0, dot);
                change.field = name.substr(dot + 1);
            } else if (!Contains(kObjectProperties, name)) {
                Error(def.path, where + ": " + Quote(name) +
                                    " is neither \"Component.field\" nor active, tag, layer, position, "
                                    "rotation or scale");
                continue;
            }
            def.overrides.push_back(std::move(change));
        }
    }

    // `prefix` ends in ": ".
    void ReportKeys(const DataValue& map, std::initializer_list<std::string_view> allowed,
                    const std::string& prefix) {
        // Repeated keys come from a list of their own in the parsed value, and each gets its own
        // message ahead of the unknown ones.
        for (const std::string& repeated : map.repeatedKeys) {
            errors_.push_back(prefix + "key " + Quote(repeated) + " is given more than once");
        }
        for (const std::string& key : map.keys) {
            if (!Contains(allowed, key)) errors_.push_back(prefix + "unknown key " + Quote(key));
        }
    }

    // A root has an empty parent path, so its path is its name alone, without a leading "/".
    static std::string Join(const std::string& parent, const std::string& name) {
        return parent.empty() ? name : parent + "/" + name;
    }
    // The shared start of object messages, such as data/scenes/1Game.scene.json: object
    // "Level/Coin". Code that needs more detail before the reason appends to it and pushes to
    // errors_ directly.
    std::string Place(const std::string& path) const { return file_ + ": object " + Quote(path); }
    void Error(const std::string& path, const std::string& reason) {
        errors_.push_back(Place(path) + ": " + reason);
    }
    // For problems of the file as a whole, where there is no object to name.
    void FileError(const std::string& reason) { errors_.push_back(file_ + ": " + reason); }

    std::string file_;
    std::vector<std::string>& errors_;
    std::unordered_map<std::string, std::string> ids_;  // id -> the path of the object that has it
};

enum class FileKind { Scene, Prefab };

// Expects a value that has already been parsed; its callers deal with text or a file that yields
// none.
SceneDefinition ParseValue(const DataValue& root, std::string label, std::vector<std::string>& errors,
                           FileKind kind) {
    SceneDefinition definition;
    // Copied before the label is moved into the reader on the next line; the other way round, the
    // definition would lose its file name.
    definition.file = label;
    DefinitionReader reader(std::move(label), errors);
    if (kind == FileKind::Scene)
        reader.ReadScene(root, definition);
    else
        reader.ReadPrefab(root, definition);
    return definition;
}

// Broken JSON gives one error and a definition that holds just the label, so the caller still
// knows which file it was. Problems of shape come later, from ParseValue.
SceneDefinition ParseText(std::string_view text, std::string label, std::vector<std::string>& errors,
                          FileKind kind) {
    DataValue root;
    if (std::optional<DataProblem> problem = ParseData(text, label, root)) {
        errors.push_back(problem->Text());
        return SceneDefinition{std::move(label), {}, std::nullopt, std::nullopt, std::nullopt};
    }
    return ParseValue(root, std::move(label), errors, kind);
}

// The same steps as ParseText, with the value read from disk; a file that can't be read ends like
// broken JSON.
SceneDefinition ReadFile(const std::filesystem::path& file, std::string label,
                         std::vector<std::string>& errors, FileKind kind) {
    DataValue root;
    if (std::optional<DataProblem> problem = ReadDataFile(file, label, root)) {
        errors.push_back(problem->Text());
        return SceneDefinition{std::move(label), {}, std::nullopt, std::nullopt, std::nullopt};
    }
    return ParseValue(root, std::move(label), errors, kind);
}

}  // namespace

// Names a file from the data root's own folder on, using the path text alone without touching the
// disk. With root "game/data", the file "game/data/levels/1.tmj" becomes "data/levels/1.tmj".
std::string DataFileLabel(const std::filesystem::path& dataRoot, const std::filesystem::path& file) {
    std::filesystem::path root = dataRoot.lexically_normal();
    // A root written with a trailing slash, "game/data/", has an empty last part. Without this
    // step its parent would be "game/data" and the label would lose its "data/".
    if (root.filename().empty()) root = root.parent_path();
    std::filesystem::path relative = file.lexically_normal().lexically_relative(root.parent_path());
    // Empty when the two paths can't be related, such as one absolute and one relative; a leading
    // ".." means the file lies outside the root's parent folder. Both cases use the path as it was
    // given.
    if (relative.empty() || *relative.begin() == "..") return file.generic_string();
    return relative.generic_string();
}

// Returns an empty path when the name is refused, and drops the reason; callers have to test for
// empty before using the result.
std::filesystem::path SceneFilePath(const std::filesystem::path& dataRoot, std::string_view name) {
    std::string normalized;
    if (!NormalizeDataPath(name, normalized).empty()) return {};
    return dataRoot / "scenes" / (normalized + std::string(kSceneSuffix));
}

// As SceneFilePath, but hands back the reason for a refusal. `error` is overwritten in every case
// and ends up empty on success.
std::filesystem::path PrefabFilePath(const std::filesystem::path& dataRoot, std::string_view name,
                                     std::string& error) {
    std::string normalized;
    error = NormalizeDataPath(name, normalized);
    if (!error.empty()) return {};
    return dataRoot / "prefabs" / (normalized + std::string(kPrefabSuffix));
}

// The text and file variants differ only in where the JSON comes from, so both report the same
// problems of shape under the given label.
SceneDefinition ParseSceneText(std::string_view text, std::string label, std::vector<std::string>& errors) {
    return ParseText(text, std::move(label), errors, FileKind::Scene);
}

SceneDefinition ParsePrefabText(std::string_view text, std::string label, std::vector<std::string>& errors) {
    return ParseText(text, std::move(label), errors, FileKind::Prefab);
}

SceneDefinition ReadSceneFile(const std::filesystem::path& file, std::string label,
                              std::vector<std::string>& errors) {
    return ReadFile(file, std::move(label), errors, FileKind::Scene);
}

// A prefab file's top level is the root object itself, not a map with "objects", so the kind given
// here must match the file.
SceneDefinition ReadPrefabFile(const std::filesystem::path& file, std::string label,
                               std::vector<std::string>& errors) {
    return ReadFile(file, std::move(label), errors, FileKind::Prefab);
}

}  // namespace ember
