#include "app/data_check.hpp"

#include <system_error>

#include "app/game_file_kinds.hpp"
#include "app/game_scenes.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/layer_settings.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/scene/asset_library.hpp"
#include "platform/scene/data_check.hpp"
#include "platform/scene/data_file_kinds.hpp"
#include "platform/scene/scene_list.hpp"
#include "platform/system/log.hpp"

namespace ember {

namespace {

namespace fs = std::filesystem;

// What the physics would leave out of a run: told here so the level designer hears of it before a
// player falls through the floor.
std::vector<std::string> CheckColliders(const SceneObject& root) {
    std::vector<std::string> problems;
    for (const Collider* collider : root.GetComponentsInChildren<Collider>(true)) {
        if (std::string problem = collider->SizeProblem(); !problem.empty()) problems.push_back(std::move(problem));
    }
    return problems;
}

// A list that cannot be loaded is a single problem and ends the check, since there are no names to
// try.
void CheckSceneList(const fs::path& dataRoot, AssetLibrary& assets, DataCheckResult& result) {
    const fs::path listFile = dataRoot / "scenes" / "scene_list.json";
    std::string listError;
    std::optional<SceneList> list = SceneList::Load(listFile, listError);
    if (!list) {
        result.problems.push_back(listError);
        return;
    }
    Log log;
    log.SetEcho(false);
    World world(log);
    GameScenes scenes(dataRoot, assets, {});
    // Scene files were checked with the rest of the folder; here every listed name must have a builder.
    for (const std::string& name : list->Names()) {
        if (!scenes.Begin(world, name)) {
            result.problems.push_back(DataFileLabel(dataRoot, listFile) + ": scene \"" + name +
                                      "\": no scene file or built-in scene has this name");
        }
    }
}

}  // namespace

DataCheckResult CheckData(const fs::path& dataRoot) {
    DataCheckResult result;
    std::error_code error;
    if (!fs::is_directory(dataRoot, error)) {
        result.problems.push_back(dataRoot.string() + ": the data folder does not exist");
        return result;
    }
    const DataFileKinds& kinds = GameFileKinds();
    AssetLibrary assets(dataRoot);
    kinds.AddLoadersTo(assets);
    // Layer names as the game will know them, so masks and layers in scene files can be checked.
    Log log;
    log.SetEcho(false);
    World world(log);
    PhysicsWorld physics(world);
    ApplyLayerSettings(dataRoot / "physics" / "layers.json", physics);
    DataCheckers checkers = kinds.Checkers({dataRoot, &assets, &TypeRegistry::Builtin(), LayerLookupOf(physics)});
    result.problems = CheckDataFolder(dataRoot, TypeRegistry::Builtin(), assets,
                                      {&checkers, LayerLookupOf(physics), CheckColliders});
    for (fs::recursive_directory_iterator it(dataRoot, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error)) ++result.filesChecked;
    }
    CheckSceneList(dataRoot, assets, result);
    std::erase_if(result.problems, [&](const std::string& problem) {
        if (!problem.starts_with(kDataWarningMark)) return false;
        result.warnings.push_back(problem);
        return true;
    });
    return result;
}

}  // namespace ember
