#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/data_check.hpp"
#include "platform/scene/scene_file.hpp"

namespace ember {

class AssetLibrary;
class TypeRegistry;

/// What the checker of a file kind may use: the same data root, assets and layer names the game
/// would use.
struct DataCheckContext {
    std::filesystem::path dataRoot;
    AssetLibrary* assets = nullptr;
    const TypeRegistry* registry = nullptr;
    LayerLookup layerNames;
};

/// One kind of data file: how a file is recognised and how `--check-data` checks it.
struct DataFileKind {
    std::string name;     ///< what it is, for docs and listings ("sprite sheet")
    std::string pattern;  ///< the end of the file's path: ".sheet.json", "input/bindings.json"
    /// Makes the checker for one check. Empty: it is checked where something else reads it (the
    /// scene list, with the scenes it names).
    std::function<DataFileChecker(const DataCheckContext&)> checker;
};

/// Every kind of data file the game reads, registered once by the module that reads it. The game
/// takes its asset loaders from here and `--check-data` its checkers, so a kind added here is
/// loaded and checked the same day. Scene and prefab files are the scene module's own and are
/// checked by CheckDataFolder directly.
class DataFileKinds final {
public:
    /// Adds the loaders a module teaches an asset library (sheets, controllers, tile sets, clips).
    void AddLoaders(std::function<void(AssetLibrary&)> addLoaders) { loaders_.push_back(std::move(addLoaders)); }
    void Add(DataFileKind kind) { kinds_.push_back(std::move(kind)); }

    /// Teaches `assets` every registered loader.
    void AddLoadersTo(AssetLibrary& assets) const;
    /// The checkers of every kind, for CheckDataFolder.
    DataCheckers Checkers(const DataCheckContext& context) const;
    const std::vector<DataFileKind>& All() const { return kinds_; }

private:
    std::vector<std::function<void(AssetLibrary&)>> loaders_;
    std::vector<DataFileKind> kinds_;
};

/// A checker that loads the file as an asset of `assetKind` through the context's assets and
/// reports why it would not load.
std::function<DataFileChecker(const DataCheckContext&)> AssetKindChecker(std::string assetKind);

/// The scene module's own list: data/scenes/scene_list.json, checked with the scenes it names.
void AddSceneFileKinds(DataFileKinds& kinds);

}  // namespace ember
