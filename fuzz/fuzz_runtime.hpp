#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/scene_file.hpp"
#include "platform/system/log.hpp"

namespace ember {
class GameRuntime;
class SceneBuild;
class World;
}  // namespace ember

namespace ember::fuzz {

/// The game's own runtime (every service and frame system a component may ask for), headless,
/// on a data root of the fuzz process, with a muted log and a store of its own that starts empty.
/// Made for one input and thrown away, so inputs never see each other's state.
class FuzzRuntime final {
public:
    /// `dataRoot` holds the game's files; `userFolder` is emptied and holds the store.
    FuzzRuntime(const std::filesystem::path& dataRoot, const std::filesystem::path& userFolder);
    ~FuzzRuntime();
    FuzzRuntime(const FuzzRuntime&) = delete;
    FuzzRuntime& operator=(const FuzzRuntime&) = delete;

    World& GetWorld();
    /// What scene and prefab files are read with: the world's assets, the physics layers' names.
    SceneFileContext Context();
    /// Runs `build` to the end. One without problems is made live, a copy of its first root is
    /// made, and `frames` frames run (short and long ones, so fixed steps and physics happen).
    /// Returns the build's problems.
    std::vector<std::string> BuildAndRun(SceneBuild& build, int frames);

private:
    std::filesystem::path dataRoot_;
    Log log_;
    std::unique_ptr<GameRuntime> runtime_;
};

}  // namespace ember::fuzz
