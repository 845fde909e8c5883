/*
 * Builds each prefab once in a private world and turns the fields of its live components into the
 * JSON that Tiled loads. PrefabNames gives the order, Properties walks a built prefab's objects,
 * and Property converts one field to a Tiled type and value. The same property list goes into both
 * outputs, the class list of the project and the object types file, so the two agree. A prefab
 * that fails to build is reported in problems and the rest go on.
 */
#include "app/tiled_project.hpp"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "app/game_file_kinds.hpp"
#include "app/report_json.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/layer_settings.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/scene/asset_library.hpp"
#include "platform/scene/data_file_kinds.hpp"
#include "platform/scene/scene_file_build.hpp"
#include "platform/system/log.hpp"

namespace ember {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefabSuffix = ".prefab.json";

// Names are paths below prefabs/ without the suffix: prefabs/enemies/bat.prefab.json gives
// "enemies/bat". A folder that cannot be opened gives an empty list.
std::vector<std::string> PrefabNames(const fs::path& dataRoot) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::recursive_directory_iterator it(dataRoot / "prefabs", error), end; !error && it != end;
         it.increment(error)) {
        std::string relative = it->path().lexically_relative(dataRoot / "prefabs").generic_string();
        if (relative.ends_with(kPrefabSuffix)) names.push_back(relative.substr(0, relative.size() - kPrefabSuffix.size()));
    }
    // Directory order is unspecified; sorting keeps the output and the class ids the same from one
    // machine to another.
    std::sort(names.begin(), names.end());
    return names;
}

// Tiled writes colours as #aarrggbb.
std::string TiledColor(const Json& rgba) {
    auto byte = [&](std::size_t i) {
        // A missing or non-numeric component counts as 1, so a colour of three numbers comes out
        // opaque.
        double value = rgba.size() > i && rgba[i].is_number() ? rgba[i].get<double>() : 1.0;
        return static_cast<int>(std::clamp(value, 0.0, 1.0) * 255.0 + 0.5);
    };
    char text[10];
    // Alpha is the fourth component but is written first: [1, 0.5, 0, 1] gives "#ffff8000", where
    // 0.5 * 255 + 0.5 = 128 = 80 in hex. That is nine characters, and the terminating null fills
    // the buffer.
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", byte(3), byte(0), byte(1), byte(2));
    return text;
}

// One property as Tiled's custom types hold it: what the map reader takes for that field.
std::optional<Json> Property(const std::string& name, const FieldInfo& field, const Component& component) {
    const FieldOps& ops = *field.ops;
    const Json value = FieldJson(ops, field.Address(component));
    Json property = {{"name", name}};
    switch (ops.kind) {
        case FieldKind::Int:
        case FieldKind::Enum:
            property["type"] = "int";
            property["value"] = value;
            break;
        case FieldKind::Float:
            property["type"] = "float";
            // A null would not suit a float property, so it is written as 0.
            property["value"] = value.is_null() ? Json(0) : value;
            break;
        case FieldKind::Bool:
            property["type"] = "bool";
            property["value"] = value;
            break;
        case FieldKind::String:
        case FieldKind::Named:
            property["type"] = "string";
            property["value"] = value.is_string() ? value : Json("");
            break;
        case FieldKind::Color:
            property["type"] = "color";
            property["value"] = TiledColor(value);
            break;
        case FieldKind::ObjectRef:
        // Both kinds of reference are offered only while the prefab leaves them empty.
        case FieldKind::ComponentRef:
            // Wired inside the prefab already (a patrol's own body): nothing for a level to give.
            if (!value.is_null()) return std::nullopt;
            // A map object picked in Tiled, or the path of one ("Level/Actors/Players/Tuning") as text.
            property["type"] = "object";
            // In Tiled an object property of 0 means that no object is picked.
            property["value"] = 0;
            break;
        case FieldKind::Asset:
            // File properties are relative to the map, and maps live in levels/.
            property["type"] = "file";
            // An asset "sprites/a.png" becomes "../sprites/a.png"; an unset one stays empty, since
            // a bare "../" would name a folder.
            property["value"] = value.is_string() ? "../" + value.get<std::string>() : "";
            break;
        case FieldKind::Event:
            return std::nullopt;  // bound in scene files, not placed in maps
        default:
            // Vectors, lists, masks and curves: the JSON text the reader takes from a string.
            property["type"] = "string";
            property["value"] = value.dump();
            break;
    }
    return property;
}

// The properties of one prefab: every field of the behaviours on its root (the level data of
// what it is), and every required field below it, named as a map object's properties are.
Json Properties(const SceneObject& root, const TypeRegistry& registry) {
    Json properties = Json::array();
    auto add = [&](const SceneObject& object, const std::string& prefix, bool all) {
        for (const auto& component : object.Components()) {
            const TypeInfo* type = registry.Find(typeid(*component));
            // A component whose type is not in the registry has no field list to read, so it adds
            // nothing.
            if (!type) continue;
            for (const FieldInfo& field : type->fields) {
                // Required fields pass on any object and component. The others pass only on the
                // root, where all is true, and only for behaviours.
                if (!field.required && !(all && type->isBehaviour)) continue;
                if (auto property = Property(prefix + type->name + "." + field.name, field, *component))
                    properties.push_back(std::move(*property));
            }
        }
    };
    add(root, "", true);
    // This list is the queue of a breadth-first walk: children are appended while the loop runs,
    // so the size is read again on each turn. Paths leave out the root's name, and a field on a
    // grandchild is named like "Body/Eye:Type.field".
    std::vector<std::pair<const SceneObject*, std::string>> below;
    for (const SceneObject* child : root.Children()) below.emplace_back(child, child->Name());
    for (std::size_t i = 0; i < below.size(); ++i) {
        // Object and path are copied out because the emplace_back below may move the list's
        // storage, which would leave references dangling.
        const auto [object, path] = below[i];
        add(*object, path + ":", false);
        for (const SceneObject* child : object->Children()) below.emplace_back(child, path + "/" + child->Name());
    }
    return properties;
}

// A steady colour per prefab folder, so enemies, traps and pickups read apart in the editor.
std::string FolderColor(const std::string& name) {
    // Only the first folder counts: "enemies/flying/bat" is coloured as enemies. A name without a
    // slash has no folder and gets the last colour.
    const std::string folder = name.find('/') == std::string::npos ? "" : name.substr(0, name.find('/'));
    if (folder == "enemies") return "#ffd04040";
    if (folder == "traps") return "#ffe09020";
    if (folder == "progress") return "#fff0d040";
    return "#ff60a0e0";
}

}  // namespace

TiledProject MakeTiledProject(const fs::path& dataRoot) {
    TiledProject made;
    AssetLibrary assets(dataRoot);
    GameFileKinds().AddLoadersTo(assets);
    Log log;
    log.SetEcho(false);
    World world(log);
    PhysicsWorld physics(world);
    // Layers are set up before the context below takes its layer lookup from physics.
    ApplyLayerSettings(dataRoot / "physics" / "layers.json", physics);
    const TypeRegistry& registry = TypeRegistry::Builtin();
    SceneFileContext context{dataRoot, &registry, &assets, LayerLookupOf(physics)};
    auto prefabs = std::make_shared<PrefabLibrary>(dataRoot);

    Json types = Json::array();
    Json classes = Json::array();
    int id = 1;
    for (const std::string& name : PrefabNames(dataRoot)) {
        auto build = SceneFileBuild::ForPrefab(world, context, prefabs, name);
        build->SetObjectsPerStep(1024);
        BuildToEnd(*build);
        // Errors or an empty result both leave the prefab out; only the first error is quoted.
        if (!build->Errors().empty() || build->Roots().empty()) {
            made.problems.push_back("prefab \"" + name + "\": left out: " +
                                    (build->Errors().empty() ? "no objects" : build->Errors().front()));
        } else {
            Json properties = Properties(*build->Roots().front(), registry);
            types.push_back({{"name", name}, {"color", FolderColor(name)}, {"properties", properties}});
            Json members = Json::array();
            for (const Json& property : properties) members.push_back(property);
            // The id advances only for prefabs that are kept, so the ids run from 1 without gaps.
            classes.push_back({{"id", id++},
                               {"name", name},
                               {"type", "class"},
                               {"useAs", {"object", "tile"}},
                               {"color", FolderColor(name)},
                               {"members", members}});
        }
        // The properties are already copied into JSON here, so the objects can go before the next
        // prefab is built in the same world.
        for (SceneObject* root : build->Roots()) world.Destroy(*root);
        world.ClearScene();
    }
    Json project = {{"automappingRulesFile", ""}, {"commands", Json::array()},
                    {"extensionsPath", "extensions"}, {"folders", {"."}},
                    {"objectTypesFile", "objecttypes.json"}, {"propertyTypes", classes}};
    made.project = project.dump(4) + "\n";
    made.objectTypes = types.dump(4) + "\n";
    return made;
}

}  // namespace ember
