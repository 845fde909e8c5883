#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene_file.hpp"

namespace ember {

class AssetLibrary;
class SceneObject;
class TypeRegistry;

/// A problem that begins with this is a warning: `--check-data` prints it and still passes (a text
/// missing in one language, which shows in English meanwhile).
inline constexpr std::string_view kDataWarningMark = "warning: ";

/// Checks one data file of a format the scene module does not read itself (animations, input
/// bindings, Tiled maps). `label` is how messages name the file; returns every problem, each
/// starting with it (or with kDataWarningMark and then it).
using DataFileChecker =
    std::function<std::vector<std::string>(const std::filesystem::path& file, const std::string& label)>;

/// Checkers by the end of a file's path under the data root (".tmj", "physics/layers.json"); the
/// longest matching end wins.
class DataCheckers final {
public:
    /// Registers (or replaces) the checker of files whose names end in `suffix`.
    void Add(std::string suffix, DataFileChecker checker) {
        checkers_[std::move(suffix)] = std::move(checker);
    }
    /// The checker for the file at `fileName` (its path under the data root), or nullptr.
    const DataFileChecker* Find(std::string_view fileName) const;

private:
    std::map<std::string, DataFileChecker, std::less<>> checkers_;
};

/// Checks the objects a scene or prefab built (off-stage, never started) for what a run would
/// refuse; returns every problem.
using DataObjectChecker = std::function<std::vector<std::string>(const SceneObject& root)>;

/// What a data check uses besides the registry and the assets.
struct DataCheckOptions {
    const DataCheckers* checkers = nullptr;  ///< other formats; nullptr: scenes, prefabs and JSON syntax only
    LayerLookup layerNames;
    DataObjectChecker checkObjects = {};  ///< run on every root a scene or prefab builds; may be empty
};

/// Checks every file under `dataRoot` (what `emberline --check-data` runs): every scene
/// (*.scene.json) and prefab (*.prefab.json) is read, checked and built off-stage, with the assets
/// they name loaded through `assets`; files with a registered checker go to it; any other .json
/// file must at least be valid JSON. Returns every problem, each once, in file order; empty when
/// all is well.
std::vector<std::string> CheckDataFolder(const std::filesystem::path& dataRoot, const TypeRegistry& registry,
                                         AssetLibrary& assets, const DataCheckOptions& options = {});

}  // namespace ember
