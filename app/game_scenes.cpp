#include "app/game_scenes.hpp"

#include "app/sandbox_scenes.hpp"
#include "platform/scene/scene_manager.hpp"

namespace ember {

GameScenes::GameScenes(std::filesystem::path dataRoot) : dataRoot_(std::move(dataRoot)) {
    AddSandboxScenes(codeScenes_);
}

void GameScenes::AttachTo(SceneManager& manager) {
    manager.AddSource(codeScenes_);
}

std::unique_ptr<SceneBuild> GameScenes::Begin(World& world, std::string_view name) {
    return codeScenes_.Begin(world, name);
}

}  // namespace ember
