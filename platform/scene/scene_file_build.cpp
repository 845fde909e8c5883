/*
 * Turns a scene file, a scene made in memory, a prefab or a Tiled map into staged objects, one
 * phase per Step call. The factories differ only in which input they put into the shared Work.
 * Prepare expands that input into one ScenePlan, checks it and creates the builder; later steps
 * let the builder make the objects and at last set their references. Problems pass through
 * TakeErrors into the list that callers read. Step must be called until it returns 1, since the
 * references are set only then.
 */
#include "platform/scene/scene_file_build.hpp"

#include <optional>
#include <unordered_set>

#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/asset_library.hpp"
#include "platform/scene/detail/scene_file_builder.hpp"
#include "platform/scene/detail/scene_file_checker.hpp"
#include "platform/scene/detail/scene_file_expander.hpp"
#include "platform/scene/detail/level_frame.hpp"
#include "platform/scene/detail/tiled_plan.hpp"
#include "platform/scene/level_scene_source.hpp"

namespace ember {

// Prepare tells the four kinds of build apart by which input is filled: map first, then prefab,
// then definition, and otherwise file.
struct SceneFileBuild::Work {
    Work(World& w, SceneFileContext c, std::shared_ptr<PrefabLibrary> p, const TypeRegistry& r,
         AssetLibrary* a)
        : world(w), context(std::move(c)), prefabs(std::move(p)), registry(r), assets(a) {}

    // World and registry are held by reference and assets by plain pointer, so all three must
    // outlive the build.
    World& world;
    SceneFileContext context;
    std::shared_ptr<PrefabLibrary> prefabs;
    const TypeRegistry& registry;
    AssetLibrary* assets;
    std::filesystem::path file;  // a scene build's file
    std::shared_ptr<SceneDefinition> definition;  // a scene made in memory
    std::string prefab;          // a prefab build's prefab
    std::string map;             // a map build's map
    detail::ScenePlan plan;
    // Empty until Prepare has run to its end, so Roots and Progress test it first.
    std::optional<detail::PlanBuilder> builder;
    std::vector<std::string> builderErrors;
    std::unordered_set<std::string> reported;
    // Roots returns a reference, so it needs a lasting empty list to refer to while there is no
    // builder.
    std::vector<SceneObject*> noRoots;
    bool prepared = false;
    bool finished = false;
};

SceneFileBuild::SceneFileBuild(World& world, SceneFileContext context,
                               std::shared_ptr<PrefabLibrary> prefabs) {
    // The defaults are settled here and passed on separately. The context kept in Work may still
    // hold null for both, so later code must use Work's own registry and assets.
    const TypeRegistry& registry = context.registry ? *context.registry : TypeRegistry::Builtin();
    AssetLibrary* assets = context.assets ? context.assets : world.Find<AssetLibrary>();
    work_ = std::make_unique<Work>(world, std::move(context), std::move(prefabs), registry, assets);
}

// Defined here because Work is incomplete in the header, and unique_ptr needs the whole type to
// delete it.
SceneFileBuild::~SceneFileBuild() = default;

std::unique_ptr<SceneFileBuild> SceneFileBuild::ForScene(World& world, SceneFileContext context,
                                                         std::shared_ptr<PrefabLibrary> prefabs,
                                                         std::filesystem::path file) {
    // The constructor is private, which make_unique cannot reach, hence the plain new.
    std::unique_ptr<SceneFileBuild> build(new SceneFileBuild(world, std::move(context), std::move(prefabs)));
    build->work_->file = std::move(file);
    return build;
}

std::unique_ptr<SceneFileBuild> SceneFileBuild::ForDefinition(World& world, SceneFileContext context,
                                                              std::shared_ptr<PrefabLibrary> prefabs,
                                                              std::shared_ptr<SceneDefinition> definition) {
    std::unique_ptr<SceneFileBuild> build(new SceneFileBuild(world, std::move(context), std::move(prefabs)));
    build->work_->definition = std::move(definition);
    return build;
}

std::unique_ptr<SceneFileBuild> SceneFileBuild::ForPrefab(World& world, SceneFileContext context,
                                                          std::shared_ptr<PrefabLibrary> prefabs,
                                                          std::string name) {
    std::unique_ptr<SceneFileBuild> build(new SceneFileBuild(world, std::move(context), std::move(prefabs)));
    build->work_->prefab = std::move(name);
    return build;
}

std::unique_ptr<SceneFileBuild> SceneFileBuild::ForMap(World& world, SceneFileContext context,
                                                       std::shared_ptr<PrefabLibrary> prefabs,
                                                       std::string mapPath) {
    std::unique_ptr<SceneFileBuild> build(new SceneFileBuild(world, std::move(context), std::move(prefabs)));
    build->work_->map = std::move(mapPath);
    return build;
}

const std::vector<SceneObject*>& SceneFileBuild::Roots() const {
    return work_->builder ? work_->builder->Roots() : work_->noRoots;
}

std::size_t SceneFileBuild::ObjectCount() const {
    return work_->plan.nodes.size();
}

float SceneFileBuild::Step() {
    Work& w = *work_;
    if (w.finished) return 1.0f;
    try {
        if (!w.prepared) {
            w.prepared = true;
            Prepare();
        } else if (!w.builder->AllBuilt()) {
            w.builder->BuildSome(objectsPerStep_);
        } else {
            // References wait until all objects exist, as one may point to an object made later in
            // the plan.
            w.builder->ResolveReferences();
            w.finished = true;
        }
    } catch (const std::exception& e) {
        // Outside data reached code that threw (a component's constructor, a loader): the build
        // ends with the problem instead of taking the game down.
        std::string file = !w.prefab.empty() ? "prefab \"" + w.prefab + "\""
                           : !w.map.empty()  ? "map \"" + w.map + "\""
                           : w.definition    ? w.definition->file
                                             : DataFileLabel(w.context.dataRoot, w.file);
        // A build that threw still ends at 1, so callers must look at Errors and not take the end
        // for success.
        w.builderErrors.push_back(file + ": building stopped: " + e.what());
        w.finished = true;
    }
    TakeErrors(w.builderErrors);
    return w.finished ? 1.0f : Progress();
}

void SceneFileBuild::Prepare() {
    Work& w = *work_;
    std::vector<std::string> found;
    detail::PlanExpander expander(w.plan, *w.prefabs, found);
    // Path and referrer are set again below when a scene names a map.
    detail::TiledMapSource map{w.context.dataRoot, w.map, "map \"" + w.map + "\"", w.prefabs.get(),
                               w.context.layerNames};
    if (!w.map.empty()) {
        detail::ExpandTiledMap(expander, w.plan, map, found);
    } else if (w.prefab.empty()) {
        std::shared_ptr<SceneDefinition> scene = w.definition;
        if (!scene) {
            scene = std::make_shared<SceneDefinition>(
                ReadSceneFile(w.file, DataFileLabel(w.context.dataRoot, w.file), found));
            // A scene file that names the furniture takes the music and backdrop of its line.
            if (scene->furniture) {
                // What LevelList::Load reports stays in this list and does not fail the scene;
                // only problems from AddLevelFurniture reach the build.
                std::vector<std::string> ignored;
                const LevelList levels = LevelList::Load(w.context.dataRoot, ignored);
                const std::string name = w.file.filename().string();
                // Cuts the 11 characters of ".scene.json", so "1Game.scene.json" gives "1Game".
                // This relies on the file name having that ending.
                AddLevelFurniture(w.context.dataRoot, *scene,
                                  levels.FindScene(name.substr(0, name.size() - std::string_view(".scene.json").size())),
                                  found);
            }
        }
        // Copied out now because the scene pointer is moved away in the ExpandScene call.
        std::string label = scene->file;
        std::optional<std::string> level = scene->map;
        std::optional<std::string> frame = scene->frame;
        expander.ExpandScene(std::move(scene));
        if (level) {
            // The map's objects come after the scene's own, under a root of their own.
            map.path = *level;
            map.referrer = label + ": key \"map\"";
            detail::TiledMapCells cells;
            detail::ExpandTiledMap(expander, w.plan, map, found, &cells);
            // The cells are filled by the map's expansion just above, so framing has to follow it.
            // Without a map the frame name is not used.
            if (frame) FrameTheMap(*frame, cells, label, found);
        }
    } else {
        std::string problem;
        std::shared_ptr<const PrefabFile> prefab = w.prefabs->Find(w.prefab, problem);
        if (prefab)
            expander.ExpandPrefab(std::move(prefab));
        else
            found.push_back("prefab \"" + w.prefab + "\": " + problem);
    }
    // Runs after framing, so the frame object is checked in its final form. Earlier problems do
    // not stop it, which lets one pass collect them all.
    detail::CheckPlan(w.plan, w.registry, w.assets, w.context.layerNames, found);
    TakeErrors(found);
    // Comes last, when the plan has all its nodes. The builder gets its own error list because
    // found ends with this method.
    w.builder.emplace(w.world, w.plan, w.registry, w.assets, w.context.layerNames, w.builderErrors);
}

// Looks at root objects only, and the first with the name is framed. No match is an error of the
// scene.
void SceneFileBuild::FrameTheMap(const std::string& frame, detail::TiledMapCells cells, const std::string& label,
                                 std::vector<std::string>& found) {
    for (int root : work_->plan.roots) {
        detail::PlanNode& node = work_->plan.nodes[static_cast<std::size_t>(root)];
        if (node.name == frame) return detail::MakeLevelFrame(node, cells);
    }
    found.push_back(label + ": no root object \"" + frame + "\" to frame the map with");
}

void SceneFileBuild::TakeErrors(std::vector<std::string>& found) {
    // A prefab used many times has its own problems once, not once per instance.
    for (std::string& error : found) {
        // The set keeps a copy, so the text can then be moved. Only exactly equal texts count as
        // one.
        if (work_->reported.insert(error).second) errors_.push_back(std::move(error));
    }
    found.clear();
}

float SceneFileBuild::Progress() const {
    // One share for reading and checking, one per object, one for the references.
    const Work& w = *work_;
    // With 130 objects and 64 per step this gives 1/132 after preparing, then 65/132, 129/132 and
    // 131/132. The missing share belongs to the references, after which Step itself returns 1.
    std::size_t built = w.builder ? w.builder->Built() : 0;
    return static_cast<float>(1 + built) / static_cast<float>(w.plan.nodes.size() + 2);
}

void BuildToEnd(SceneBuild& build) {
    while (build.Step() < 1.0f) {
    }
}

}  // namespace ember
