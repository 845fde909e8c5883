/*
 * Turns the registered file kinds into what a game or a check needs: loaders taught to an asset
 * library, and a set of checkers bound to one context. A kind holds a factory rather than a
 * checker, so the data root and assets are supplied only when Checkers is called.
 */
#include "platform/scene/data_file_kinds.hpp"


#include "platform/scene/asset_library.hpp"
#include "platform/scene/level_list.hpp"

namespace ember {

void DataFileKinds::AddLoadersTo(AssetLibrary& assets) const {
    for (const auto& addLoaders : loaders_) addLoaders(assets);
}

DataCheckers DataFileKinds::Checkers(const DataCheckContext& context) const {
    DataCheckers checkers;
    for (const DataFileKind& kind : kinds_) {
        if (kind.checker) {
            checkers.Add(kind.pattern, kind.checker(context));
        } else {
            // Checked where it is read with something else (the scene list, with its scenes).
            checkers.Add(kind.pattern, [](const std::filesystem::path&, const std::string&) {
                // An entry that reports nothing differs from no entry: without it the folder check
                // would read the .json file itself or pick a shorter matching pattern.
                return std::vector<std::string>{};
            });
        }
    }
    return checkers;
}

std::function<DataFileChecker(const DataCheckContext&)> AssetKindChecker(std::string assetKind) {
    return [assetKind](const DataCheckContext& context) -> DataFileChecker {
        // Held as a plain pointer, so the library must outlive the checker; the root is copied.
        AssetLibrary* assets = context.assets;
        std::filesystem::path root = context.dataRoot;
        return [assets, root, assetKind](const std::filesystem::path& file, const std::string& label) {
            std::string error;
            // Load takes paths relative to the data root with "/" between folders.
            std::string relative = std::filesystem::relative(file, root).generic_string();
            if (!assets->Load(assetKind, relative, error) && !error.empty()) return std::vector<std::string>{error};
            // Reached with a message only when an asset was made all the same.
            if (!error.empty()) return std::vector<std::string>{label + ": " + error};
            return std::vector<std::string>{};
        };
    };
}

void AddSceneFileKinds(DataFileKinds& kinds) {
    kinds.Add({"scene list", "scenes/scene_list.json", nullptr});
    kinds.Add({"level list", LevelList::kFile, [](const DataCheckContext& context) -> DataFileChecker {
                   return [root = context.dataRoot](const std::filesystem::path&, const std::string&) {
                       std::vector<std::string> problems;
                       // The returned list is dropped; only the problems matter here.
                       LevelList::LoadChecked(root, problems);
                       return problems;
                   };
               }});
    // Checked with the level scenes that hold it.
    kinds.Add({"level furniture", ".furniture.json", nullptr});
}

}  // namespace ember
