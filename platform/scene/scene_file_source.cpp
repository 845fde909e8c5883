/*
 * Finds the file of a named scene and starts a build of it, with one prefab library shared by the
 * builds.
 */
#include "platform/scene/scene_file_source.hpp"

#include "platform/core/world.hpp"
#include "platform/scene/asset_library.hpp"
#include "platform/scene/scene_file_build.hpp"
#include "platform/system/log.hpp"

namespace ember {

// The library reads context_, not the moved-from parameter, so context_ must stay declared before
// prefabs_.
FileSceneSource::FileSceneSource(SceneFileContext context)
    : context_(std::move(context)),
      prefabs_(std::make_shared<PrefabLibrary>(context_.dataRoot)),
      objectsPerStep_(SceneFileBuild::kObjectsPerStep) {}

std::unique_ptr<SceneBuild> FileSceneSource::Begin(World& world, std::string_view name) {
    std::filesystem::path file = SceneFilePath(context_.dataRoot, name);
    std::error_code ec;
    // The error code overload returns false on a file system error instead of throwing.
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return nullptr;
    if (std::string outside = OutsideDataRoot(context_.dataRoot, file); !outside.empty()) {
        // Logged here because nullptr alone only tells the caller that this source has no such
        // scene.
        world.GetLog().Error(DataFileLabel(context_.dataRoot, file) + " " + outside);
        return nullptr;
    }
    auto build = SceneFileBuild::ForScene(world, context_, prefabs_, std::move(file));
    build->SetObjectsPerStep(objectsPerStep_);
    return build;
}

}  // namespace ember
