/*
 * Finds the builder for a scene name among scene files, levels and scenes made in code, either
 * directly through Begin or by handing the three sources to a SceneManager.
 */
#include "app/game_scenes.hpp"

#include "app/sandbox_scenes.hpp"
#include "platform/scene/scene_manager.hpp"

namespace ember {

// levelScenes_ borrows the context and prefabs of fileScenes_, so fileScenes_ must be declared
// first in the class.
GameScenes::GameScenes(std::filesystem::path dataRoot, AssetLibrary& assets, LayerLookup layers)
    : dataRoot_(dataRoot),
      fileScenes_(SceneFileContext{dataRoot, nullptr, &assets, std::move(layers)}),
      levelScenes_(fileScenes_.Context(), fileScenes_.Prefabs()) {
    AddSandboxScenes(codeScenes_);
}

void GameScenes::AttachTo(SceneManager& manager) {
    manager.AddSource(fileScenes_);
    manager.AddSource(levelScenes_);
    manager.AddSource(codeScenes_);
}

// The first source to return a build wins, so a scene file hides a built-in scene of the same
// name; null means none knows it.
std::unique_ptr<SceneBuild> GameScenes::Begin(World& world, std::string_view name) {
    if (auto build = fileScenes_.Begin(world, name)) return build;
    if (auto build = levelScenes_.Begin(world, name)) return build;
    return codeScenes_.Begin(world, name);
}

}  // namespace ember
