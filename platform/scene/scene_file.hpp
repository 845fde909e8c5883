#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene_definition.hpp"

namespace ember {

class AssetLibrary;
class TypeRegistry;

/// The layer number (0 to 31) of a layer name, or nothing for an unknown name. Physics owns the
/// names; scene files may write either.
using LayerLookup = std::function<std::optional<int>(std::string_view name)>;

/// What reading scene and prefab files needs besides the files.
struct SceneFileContext {
    /// The data root: scenes in scenes/<Name>.scene.json, prefabs in prefabs/<name>.prefab.json.
    std::filesystem::path dataRoot;
    /// The component types; nullptr for TypeRegistry::Builtin().
    const TypeRegistry* registry = nullptr;
    /// Loads asset fields; nullptr makes a scene source use the world's AssetLibrary service, and
    /// without one every asset field is an error.
    AssetLibrary* assets = nullptr;
    /// Layer names for "layer" and layer masks; empty: only numbers.
    LayerLookup layerNames;
};

/// How messages name a data file: its path from the data root's parent, so a file under an
/// installed ".../data" folder reads "data/scenes/1Game.scene.json" wherever the folder is.
std::string DataFileLabel(const std::filesystem::path& dataRoot, const std::filesystem::path& file);

/// The file of scene `name` ("1Game" -> <root>/scenes/1Game.scene.json); empty when the name
/// could leave the scenes folder.
std::filesystem::path SceneFilePath(const std::filesystem::path& dataRoot, std::string_view name);
/// The file of prefab `name` ("enemies/Bat" -> <root>/prefabs/enemies/Bat.prefab.json); empty
/// when the name could leave the prefabs folder (`error` says why).
std::filesystem::path PrefabFilePath(const std::filesystem::path& dataRoot, std::string_view name,
                                     std::string& error);

/// Reads a scene file's text, `{"objects": [...]}`, into definitions. Every problem of its shape
/// (not of component types or values, which need the registry) goes to `errors`, each starting
/// with `label`; what could be read is kept.
SceneDefinition ParseSceneText(std::string_view text, std::string label, std::vector<std::string>& errors);
/// Reads a prefab file's text, one object (its root, with children), into definitions.
SceneDefinition ParsePrefabText(std::string_view text, std::string label, std::vector<std::string>& errors);

/// The same for files; a file that cannot be read is one error.
SceneDefinition ReadSceneFile(const std::filesystem::path& file, std::string label,
                              std::vector<std::string>& errors);
SceneDefinition ReadPrefabFile(const std::filesystem::path& file, std::string label,
                               std::vector<std::string>& errors);

}  // namespace ember
