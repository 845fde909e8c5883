#include "app/data_check.hpp"

#include <system_error>

#include "app/game_scenes.hpp"
#include "platform/audio/audio_assets.hpp"
#include "platform/audio/audio_mixer.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/world.hpp"
#include "platform/input/binding_set.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/layer_settings.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/render_assets.hpp"
#include "platform/scene/asset_library.hpp"
#include "platform/scene/data_check.hpp"
#include "platform/scene/scene_list.hpp"
#include "platform/scene/tiled_data.hpp"
#include "platform/scene/type_registry.hpp"
#include "platform/system/log.hpp"

namespace ember {

namespace {

namespace fs = std::filesystem;

/// A checker that loads the file as an asset of `kind` and reports why it would not load.
DataFileChecker AssetChecker(AssetLibrary& assets, const fs::path& dataRoot, std::string kind) {
    return [&assets, dataRoot, kind](const fs::path& file, const std::string& label) {
        std::string error;
        std::string relative = fs::relative(file, dataRoot).generic_string();
        if (!assets.Load(kind, relative, error) && !error.empty()) return std::vector<std::string>{error};
        if (!error.empty()) return std::vector<std::string>{label + ": " + error};
        return std::vector<std::string>{};
    };
}

DataCheckers GameCheckers(AssetLibrary& assets, const fs::path& dataRoot) {
    DataCheckers checkers;
    checkers.Add(".sheet.json", AssetChecker(assets, dataRoot, "SpriteSheet"));
    checkers.Add(".controller.json", AssetChecker(assets, dataRoot, "AnimatorController"));
    checkers.Add("bindings.json", [](const fs::path& file, const std::string&) {
        std::vector<std::string> errors;
        BindingSet::Load(file, errors);
        return errors;
    });
    checkers.Add("mixer.json", [](const fs::path& file, const std::string&) {
        std::string error;
        if (AudioMixer::LoadDef(file, error)) return std::vector<std::string>{};
        return std::vector<std::string>{error};
    });
    checkers.Add("physics/layers.json", [](const fs::path& file, const std::string& label) {
        return CheckLayerSettings(file, label);
    });
    // The scene list is read below, with the scenes it names.
    checkers.Add("scene_list.json", [](const fs::path&, const std::string&) { return std::vector<std::string>{}; });
    return checkers;
}

// What the physics would leave out of a run: told here so the level designer hears of it before a
// player falls through the floor.
std::vector<std::string> CheckColliders(const SceneObject& root) {
    std::vector<std::string> problems;
    for (const Collider* collider : root.GetComponentsInChildren<Collider>(true)) {
        if (std::string problem = collider->SizeProblem(); !problem.empty()) problems.push_back(std::move(problem));
    }
    return problems;
}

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
    AssetLibrary assets(dataRoot);
    AddRenderLoaders(assets);
    AddTiledLoaders(assets);
    AddAudioLoaders(assets);
    DataCheckers checkers = GameCheckers(assets, dataRoot);
    // Layer names as the game will know them, so masks and layers in scene files can be checked.
    Log log;
    log.SetEcho(false);
    World world(log);
    PhysicsWorld physics(world);
    ApplyLayerSettings(dataRoot / "physics" / "layers.json", physics);
    AddTiledCheckers(checkers, {dataRoot, &TypeRegistry::Builtin(), &assets, LayerLookupOf(physics)});
    result.problems = CheckDataFolder(dataRoot, TypeRegistry::Builtin(), assets,
                                      {&checkers, LayerLookupOf(physics), CheckColliders});
    for (fs::recursive_directory_iterator it(dataRoot, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error)) ++result.filesChecked;
    }
    CheckSceneList(dataRoot, assets, result);
    return result;
}

}  // namespace ember
