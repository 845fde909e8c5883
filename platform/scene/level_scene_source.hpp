#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/level_list.hpp"
#include "platform/scene/prefab_library.hpp"
#include "platform/scene/scene_build.hpp"
#include "platform/scene/scene_definition.hpp"
#include "platform/scene/scene_file.hpp"

namespace ember {

/// A level's scene made from its line of the level list: the level furniture (health bar, pause
/// and game-over screens, sound manager, backdrop, clouds, the rock frame) followed by the map.
/// From the line, the furniture's instance of the `SoundManager` prefab plays the level's music,
/// its instance of `Backdrop` becomes the line's backdrop prefab, and its root "Bedrock" frames
/// the map. Problems of the furniture file go to `errors`, each naming it.
std::shared_ptr<SceneDefinition> ComposeLevelScene(const std::filesystem::path& dataRoot, const LevelEntry& level,
                                                   std::vector<std::string>& errors);
/// Puts the furniture `scene` names (its key "furniture") before its own roots, with the music and
/// backdrop of `level` when given (a scene file of a listed level), and frames its map.
void AddLevelFurniture(const std::filesystem::path& dataRoot, SceneDefinition& scene, const LevelEntry* level,
                       std::vector<std::string>& errors);

/// Scenes of the levels in data/levels/level_list.json, read once at the first scene asked for.
/// A scene file of the same name is asked first (GameScenes), so a level may still be written
/// out by hand.
class LevelSceneSource final : public SceneSource {
public:
    LevelSceneSource(SceneFileContext context, std::shared_ptr<PrefabLibrary> prefabs);

    /// A build of level scene `name`, or nullptr when no line of the level list has it.
    std::unique_ptr<SceneBuild> Begin(World& world, std::string_view name) override;
    /// The level list, read the first time it is asked for; its problems go to the log once.
    LevelList& Levels(World& world);

private:
    SceneFileContext context_;
    std::shared_ptr<PrefabLibrary> prefabs_;
    std::optional<LevelList> levels_;
};

}  // namespace ember
