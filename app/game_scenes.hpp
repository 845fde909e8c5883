#pragma once
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/scene/scene_build.hpp"

namespace ember {

class SceneManager;
class World;

/// Every source of scenes the game has, in the order they are asked: one list, shared by the run
/// and by --check-data. Scene files join here once their loader exists.
class GameScenes final {
public:
    explicit GameScenes(std::filesystem::path dataRoot);

    /// Hands every source to `manager`.
    void AttachTo(SceneManager& manager);
    /// A build of `name` from the first source that has it, or nullptr.
    std::unique_ptr<SceneBuild> Begin(World& world, std::string_view name);
    /// The folder scene files are read from.
    const std::filesystem::path& DataRoot() const { return dataRoot_; }

private:
    std::filesystem::path dataRoot_;
    CodeSceneSource codeScenes_;
};

}  // namespace ember
