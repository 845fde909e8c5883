/*
 * Connects Tiled maps and tile sets to asset loading and data checking. Tile sets go through the
 * same reader for both, while a map is checked by building it in a scratch world and returning the
 * build's errors.
 */
#include "platform/scene/tiled_data.hpp"

#include <memory>

#include "platform/core/world.hpp"
#include "platform/scene/asset_library.hpp"
#include "platform/scene/data_check.hpp"
#include "platform/scene/data_file_kinds.hpp"
#include "platform/scene/detail/tiled_tileset_reader.hpp"
#include "platform/scene/prefab_library.hpp"
#include "platform/scene/scene_file_build.hpp"
#include "platform/system/log.hpp"

namespace ember {
namespace {

// A loader has a single error string, so the problems are joined with line breaks between them.
std::string Lines(const std::vector<std::string>& errors) {
    std::string text;
    for (const std::string& error : errors) text += (text.empty() ? "" : "\n") + error;
    return text;
}

std::vector<std::string> CheckMap(const SceneFileContext& context,
                                  const std::shared_ptr<PrefabLibrary>& prefabs,
                                  const std::filesystem::path& file) {
    // Declared before the world, so it is destroyed after it.
    Log log;
    log.SetEcho(false);
    World world(log);
    // ForMap takes a path relative to the data root, with forward slashes: "levels/1.tmj" for a
    // file in the levels folder.
    std::string path = file.lexically_relative(context.dataRoot).generic_string();
    std::unique_ptr<SceneFileBuild> build = SceneFileBuild::ForMap(world, context, prefabs, path);
    // No frames run between these steps, so larger ones only save calls: 3000 objects take 3
    // building steps instead of 47.
    build->SetObjectsPerStep(1024);
    BuildToEnd(*build);
    std::vector<std::string> errors = build->Errors();
    // Staged objects get no calls; they go with the scratch world.
    for (SceneObject* root : build->Roots()) world.Destroy(*root);
    world.ClearScene();
    return errors;
}

}  // namespace

void AddTiledLoaders(AssetLibrary& assets) {
    assets.AddLoader(
        std::string(TileSet::kAssetKind),
        [&assets](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<Asset> {
            std::string path = file.lexically_relative(assets.DataRoot()).generic_string();
            std::vector<std::string> errors;
            detail::TiledTileSet set;
            if (detail::ReadTiledTileSetFile(assets.DataRoot(), path, DataFileLabel(assets.DataRoot(), file),
                                             set, errors))
                return std::const_pointer_cast<TileSet>(set.asset);
            error = Lines(errors);
            return nullptr;
        });
}

namespace {

DataFileChecker MapChecker(SceneFileContext context) {
    // Made once per checker and shared by copies of the lambda, so the maps it checks use one
    // prefab library.
    auto prefabs = std::make_shared<PrefabLibrary>(context.dataRoot);
    return [context, prefabs](const std::filesystem::path& file, const std::string&) {
        return CheckMap(context, prefabs, file);
    };
}

DataFileChecker TileSetChecker(std::filesystem::path root) {
    return [root](const std::filesystem::path& file, const std::string& label) {
        std::vector<std::string> errors;
        detail::TiledTileSet set;
        // The return value is not needed, as an empty error list already means success.
        detail::ReadTiledTileSetFile(root, file.lexically_relative(root).generic_string(), label, set, errors);
        return errors;
    };
}

}  // namespace

void AddTiledCheckers(DataCheckers& checkers, SceneFileContext context) {
    // Must come before the next line, which moves the context away.
    checkers.Add(".tsj", TileSetChecker(context.dataRoot));
    checkers.Add(".tmj", MapChecker(std::move(context)));
}

void AddTiledFileKinds(DataFileKinds& kinds) {
    kinds.AddLoaders(&AddTiledLoaders);
    kinds.Add({"Tiled map", ".tmj", [](const DataCheckContext& c) {
                   // The values follow the field order of SceneFileContext, so a change there must
                   // be matched here.
                   return MapChecker({c.dataRoot, c.registry, c.assets, c.layerNames});
               }});
    kinds.Add({"Tiled tile set", ".tsj", [](const DataCheckContext& c) { return TileSetChecker(c.dataRoot); }});
}

}  // namespace ember
