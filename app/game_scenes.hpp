#pragma once
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/scene/scene_build.hpp"
#include "platform/scene/level_scene_source.hpp"
#include "platform/scene/scene_file_source.hpp"

namespace ember {

class AssetLibrary;
class SceneManager;
class World;

/// Every source of scenes the game has, in the order they are asked: one list, shared by the run
/// and by --check-data. Scene files join here once their loader exists.
class GameScenes final {
public:
    /// Scene files come first, then the levels of the level list, then the scenes written in code; `assets` must outlive this, and
    /// `layers` turns layer names in files into numbers.
    GameScenes(std::filesystem::path dataRoot, AssetLibrary& assets, LayerLookup layers);

    /// Hands every source to `manager`.
    void AttachTo(SceneManager& manager);
    /// A build of `name` from the first source that has it, or nullptr.
    std::unique_ptr<SceneBuild> Begin(World& world, std::string_view name);
    /// The levels of the level list (read once; its problems go to `world`'s log).
    LevelList& Levels(World& world) { return levelScenes_.Levels(world); }
    /// The folder scene files are read from.
    const std::filesystem::path& DataRoot() const { return dataRoot_; }

private:
    std::filesystem::path dataRoot_;
    FileSceneSource fileScenes_;
    LevelSceneSource levelScenes_;
    CodeSceneSource codeScenes_;
};

}  // namespace ember
