/*
 * Turns a line of the level list into a scene definition and hands it to a scene file build. Begin
 * finds the line through Levels, ComposeLevelScene fills in the label, map and furniture path, and
 * AddLevelFurniture reads that furniture file and merges its roots into the scene. Problems met
 * while composing are gathered as text, and Begin writes them to the world's log.
 */
#include "platform/scene/level_scene_source.hpp"

#include "platform/core/world.hpp"
#include "platform/scene/scene_file_build.hpp"
#include "platform/system/data_root_check.hpp"
#include "platform/system/log.hpp"

namespace ember {

namespace {

// The furniture's pieces the level line changes, found by the prefab they instance.
constexpr std::string_view kSoundManagerPrefab = "SoundManager";
constexpr std::string_view kBackdropPrefab = "Backdrop";
// Matched against a root's own name, unlike the two above, which are matched against its prefab.
constexpr const char* kFrameRoot = "Bedrock";

DataValue Text(const std::string& text) {
    DataValue value;
    value.kind = DataValue::Kind::String;
    value.text = text;
    return value;
}

// The level's one track as the music's list to pick from.
DataValue TextList(const std::string& text) {
    DataValue list;
    list.kind = DataValue::Kind::List;
    list.items.push_back(Text(text));
    return list;
}

}  // namespace

std::shared_ptr<SceneDefinition> ComposeLevelScene(const std::filesystem::path& dataRoot, const LevelEntry& level,
                                                   std::vector<std::string>& errors) {
    const std::filesystem::path furniture = dataRoot / level.furniture;
    auto scene = std::make_shared<SceneDefinition>();
    // Problems of the furniture's objects depend on the map (the camera and the players it finds
    // there), so they say which level they are in.
    scene->file = DataFileLabel(dataRoot, furniture) + " in level " + std::to_string(level.number) + " (" + level.map + ")";
    scene->map = level.map;
    scene->furniture = level.furniture;
    // Needs the label and furniture path set above: it reads both from the scene.
    AddLevelFurniture(dataRoot, *scene, &level, errors);
    return scene;
}

void AddLevelFurniture(const std::filesystem::path& dataRoot, SceneDefinition& scene, const LevelEntry* level,
                       std::vector<std::string>& errors) {
    if (!scene.furniture) return;
    const std::filesystem::path file = dataRoot / *scene.furniture;
    // A leading "/" is caught in the text because joining an absolute path to the data root would
    // drop the root. ".." is compared by whole path parts, so "a/../b" is refused but "a/..b" is
    // not.
    bool climbs = scene.furniture->starts_with('/');
    for (const auto& part : std::filesystem::path(*scene.furniture)) climbs = climbs || part == "..";
    std::string outside = climbs ? "leaves the data folder" : OutsideDataRoot(dataRoot, file);
    if (!outside.empty()) {
        errors.push_back(scene.file + ": key \"furniture\": \"" + *scene.furniture + "\" " + outside);
        return;
    }
    // Only the roots and their names are used from this definition. A file that can't be read
    // gives no roots, so the scene keeps just its own.
    SceneDefinition furniture = ReadSceneFile(file, DataFileLabel(dataRoot, file), errors);
    for (ObjectDef& root : furniture.roots) {
        if (root.name == kFrameRoot) scene.frame = kFrameRoot;
        // The frame is set above this check, so it also applies when no level is given.
        if (!root.prefab || !level) continue;
        if (*root.prefab == kSoundManagerPrefab && !level->music.empty())
            root.overrides.push_back({"Music", "AudioMusic", "listaMusica", TextList(level->music)});
        if (*root.prefab == kBackdropPrefab) root.prefab = level->backdrop;
    }
    // Inserted as a block at the front, keeping the furniture's own order.
    scene.roots.insert(scene.roots.begin(), std::make_move_iterator(furniture.roots.begin()),
                       std::make_move_iterator(furniture.roots.end()));
}

LevelSceneSource::LevelSceneSource(SceneFileContext context, std::shared_ptr<PrefabLibrary> prefabs)
    : context_(std::move(context)), prefabs_(std::move(prefabs)) {}

LevelList& LevelSceneSource::Levels(World& world) {
    // Filled once and kept, so the returned reference stays good while this source lives.
    if (!levels_) {
        std::vector<std::string> problems;
        levels_ = LevelList::Load(context_.dataRoot, problems);
        for (const std::string& problem : problems) world.GetLog().Error(problem);
    }
    return *levels_;
}

std::unique_ptr<SceneBuild> LevelSceneSource::Begin(World& world, std::string_view name) {
    const LevelEntry* level = Levels(world).FindScene(name);
    if (!level) return nullptr;
    std::vector<std::string> errors;
    std::shared_ptr<SceneDefinition> scene = ComposeLevelScene(context_.dataRoot, *level, errors);
    for (const std::string& error : errors) world.GetLog().Error(error);
    return SceneFileBuild::ForDefinition(world, context_, prefabs_, std::move(scene));
}

}  // namespace ember
