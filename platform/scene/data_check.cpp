/*
 * Checks a data folder by reading and building what it holds, and gathers what goes wrong as lines
 * of text. CheckDataFolder makes one FolderCheck for one run: it lists the files, sends each to a
 * scene build, a prefab build, a registered checker or a plain JSON read, then builds the listed
 * levels that have no scene file. The builds share one scratch world and one prefab library, and
 * each is cleared away before the next begins. Findings meet in one list that drops repeated
 * lines. DataCheckers::Find decides which registered checker gets a file.
 */
#include "platform/scene/data_check.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_set>

#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/data/json_reader.hpp"
#include "platform/scene/asset_library.hpp"
#include "platform/scene/detail/tiled_plan.hpp"
#include "platform/scene/scene_file.hpp"
#include "platform/scene/level_scene_source.hpp"
#include "platform/scene/scene_file_build.hpp"
#include "platform/system/log.hpp"

namespace ember {
namespace {

constexpr std::string_view kSceneSuffix = ".scene.json";
constexpr std::string_view kPrefabSuffix = ".prefab.json";

// The name of the scene or prefab a file holds, from its folder ("scenes/", "prefabs/"), or "".
std::string NameIn(const std::filesystem::path& dataRoot, const std::filesystem::path& file,
                   const char* folder, std::string_view suffix) {
    // Compares path text only, without touching the disk. With folder "scenes",
    // "<root>/scenes/town/inn.scene.json" becomes "town/inn.scene.json" and then "town/inn"; a
    // file in another folder comes out starting with ".." and gives "".
    std::string relative = file.lexically_relative(dataRoot / folder).generic_string();
    if (relative.empty() || relative.starts_with("..") || !relative.ends_with(suffix)) return {};
    return relative.substr(0, relative.size() - suffix.size());
}

std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& dataRoot,
                                             std::vector<std::string>& problems) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // A folder that may not be opened is passed over instead of ending the walk with an error.
    auto options = std::filesystem::directory_options::skip_permission_denied;
    std::filesystem::recursive_directory_iterator it(dataRoot, options, ec), end;
    // Stepping with `ec` reports a failure instead of throwing. The loop then stops, and the files
    // found so far are still returned and checked.
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        // Has its own error code, so one entry whose type cannot be read is left out without
        // ending the walk through `ec`.
        if (it->is_regular_file(typeError)) files.push_back(it->path());
    }
    if (ec) problems.push_back(dataRoot.generic_string() + ": cannot be listed: " + ec.message());
    // Directory order differs between systems; the report should not.
    std::sort(files.begin(), files.end());
    return files;
}

// Whether a required field still holds nothing a level gave it.
bool LeftEmpty(const FieldOps& ops, const void* field) {
    // "Empty" means the kind's zero value, so a required Int that a level sets to 0 on purpose is
    // reported too. Kinds not listed here, which fall to the default, are never reported as empty.
    switch (ops.kind) {
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef:
            return ops.getRef(field) == nullptr;
        case FieldKind::Asset:
            return ops.getAsset(field) == nullptr;
        case FieldKind::Array:
            return ops.size(field) == 0;
        case FieldKind::String:
            return static_cast<const std::string*>(field)->empty();
        case FieldKind::Int:
            return *static_cast<const int*>(field) == 0;
        case FieldKind::Named:
            return ops.getName(field).empty();
        default:
            return false;
    }
}

// Every required field left empty under `object`, named by file, object path and field: caught
// here, not as a knight with 0 health when the level is played.
void CheckRequiredFields(const SceneObject& object, const TypeRegistry& registry, const std::string& file,
                         std::vector<DataProblem>& out) {
    for (const std::unique_ptr<Component>& component : object.Components()) {
        // Looks up the component's actual type, not the Component base, so the fields are those of
        // the derived type. A component the registry does not know is skipped.
        const TypeInfo* type = registry.Find(typeid(*component));
        if (!type) continue;
        for (const FieldInfo& field : type->fields) {
            if (!field.required || !LeftEmpty(*field.ops, field.Address(*component))) continue;
            DataProblem problem;
            problem.file = file;
            problem.objectPath = object.Path();
            problem.field = type->name + "." + field.name;
            problem.message = "required, but the level leaves it empty; give the instance a value";
            out.push_back(std::move(problem));
        }
    }
    // Children come after their parent's own components, so the report follows the tree downwards.
    for (const SceneObject* child : object.Children()) CheckRequiredFields(*child, registry, file, out);
}

// Good for one run: Run moves the problem list out, and `options_` only refers to the caller's
// options, which must outlive this object.
class FolderCheck {
public:
    FolderCheck(const std::filesystem::path& dataRoot, const TypeRegistry& registry, AssetLibrary& assets,
                const DataCheckOptions& options)
        : root_(dataRoot),
          options_(options),
          world_(log_),
          prefabs_(std::make_shared<PrefabLibrary>(dataRoot)) {
        log_.SetEcho(false);
        // The context points at the caller's registry and assets, so assets loaded by one build
        // come from the same library as those of the next.
        context_ = {dataRoot, &registry, &assets, options.layerNames};
    }

    std::vector<std::string> Run() {
        std::error_code ec;
        if (!std::filesystem::is_directory(root_, ec)) {
            return {root_.generic_string() + ": is not a folder of data files"};
        }
        std::vector<std::string> listing;
        // Listing problems wait in `listing` and are added after those of the files, so a walk
        // that broke off still has its found files checked first.
        for (const std::filesystem::path& file : ListFiles(root_, listing)) CheckFile(file);
        Add(listing);
        CheckLevelScenes();
        return std::move(problems_);
    }

private:
    // The order of the tests matters: a file outside the root is reported before anything reads
    // it, and scene and prefab suffixes come before the registered checkers, so a checker added
    // for ".scene.json" would get no files from here. A file that matches nothing and is not .json
    // passes without a word.
    void CheckFile(const std::filesystem::path& file) {
        std::string name = file.filename().string();
        std::string label = DataFileLabel(root_, file);
        if (std::string outside = OutsideDataRoot(root_, file); !outside.empty()) return Add({label + ": " + outside});
        if (name.ends_with(kSceneSuffix)) return CheckScene(file, label);
        if (name.ends_with(kPrefabSuffix)) return CheckPrefab(file, label);
        // Find gets the path under the root, not the bare file name, so a pattern with a folder in
        // it, such as "physics/layers.json", can match.
        std::string relative = file.lexically_relative(root_).generic_string();
        if (const DataFileChecker* checker = options_.checkers ? options_.checkers->Find(relative) : nullptr) {
            return RunChecker(*checker, file, label);
        }
        if (file.extension() == ".json") {
            DataValue ignored;
            std::vector<DataProblem> found;
            // Repeated keys are looked for only in a file that could be read; otherwise the read
            // problem stands alone.
            if (std::optional<DataProblem> problem = ReadDataFile(file, label, ignored))
                found.push_back(std::move(*problem));
            else
                AddRepeatedKeys(ignored, label, found);
            Add(ProblemLines(found));
        }
    }

    void CheckScene(const std::filesystem::path& file, const std::string& label) {
        if (NameIn(root_, file, "scenes", kSceneSuffix).empty()) {
            return Add({label + ": scene files belong in scenes/; no scene can be loaded from here"});
        }
        // A scene that names a map: an object of the map is the map's to mend, so its problems name
        // the map's file.
        std::vector<std::string> unread;  // the build reports them
        // Read here only to learn which map the scene names; the objects come from the build
        // below.
        const SceneDefinition definition = ReadSceneFile(file, label, unread);
        std::optional<std::string> mapLabel;
        if (definition.map) mapLabel = DataFileLabel(root_, root_ / *definition.map);
        Build(*SceneFileBuild::ForScene(world_, context_, prefabs_, file), label, true, mapLabel);
    }

    void CheckPrefab(const std::filesystem::path& file, const std::string& label) {
        std::string name = NameIn(root_, file, "prefabs", kPrefabSuffix);
        if (name.empty())
            return Add({label + ": prefab files belong in prefabs/; no scene can use one from here"});
        // Built by name through the shared library, which is why a prefab outside prefabs/, having
        // no name, is turned away above.
        Build(*SceneFileBuild::ForPrefab(world_, context_, prefabs_, name), label, false);
    }

    // The levels the level list makes (those without a scene file of their own, which was
    // checked above), built as a run would build them.
    void CheckLevelScenes() {
        std::vector<std::string> ignored;  // the list's own problems are its checker's
        const LevelList levels = LevelList::Load(root_, ignored);
        for (const LevelEntry& level : levels.Levels()) {
            std::error_code missing;
            if (std::filesystem::exists(SceneFilePath(root_, level.scene), missing)) continue;
            std::vector<std::string> errors;
            std::shared_ptr<SceneDefinition> scene = ComposeLevelScene(root_, level, errors);
            Add(errors);
            // There is no scene file to name, so messages name the level's map file. No separate
            // map label is needed, because `label` already is the map's.
            Build(*SceneFileBuild::ForDefinition(world_, context_, prefabs_, scene),
                  DataFileLabel(root_, root_ / level.map), true);
        }
    }

    // `label` names the file in messages. `requireFields`: a scene's objects must have their
    // required fields; a prefab on its own leaves them to the levels that place it.
    void Build(SceneFileBuild& build, const std::string& label, bool requireFields,
               const std::optional<std::string>& mapLabel = std::nullopt) {
        build.SetObjectsPerStep(1024);
        BuildToEnd(build);
        std::vector<std::string> errors = build.Errors();
        Add(errors);
        if (requireFields && context_.registry) {
            std::vector<DataProblem> empty;
            for (const SceneObject* root : build.Roots()) {
                // Only the root that carries the map's objects is reported under the map's file;
                // the scene's other roots keep the scene's label.
                const bool fromMap = mapLabel && root->Name() == detail::kTiledRootName;
                CheckRequiredFields(*root, *context_.registry, fromMap ? *mapLabel : label, empty);
            }
            Add(ProblemLines(empty));
        }
        // Runs while the roots are still alive; the loop below destroys them, so any new check of
        // built objects belongs above it.
        if (options_.checkObjects) {
            for (SceneObject* root : build.Roots()) {
                for (const std::string& problem : options_.checkObjects(*root)) Add({label + ": " + problem});
            }
        }
        // Staged objects get no calls; destroying them at once keeps the scratch world small.
        for (SceneObject* root : build.Roots()) world_.Destroy(*root);
        // The next build uses this same world, so nothing of this one may stay behind.
        world_.ClearScene();
    }

    void RunChecker(const DataFileChecker& checker, const std::filesystem::path& file,
                    const std::string& label) {
        // A checker that throws a std::exception costs one problem line, and the run goes on with
        // the next file.
        try {
            Add(checker(file, label));
        } catch (const std::exception& e) {
            Add({label + ": the checker stopped: " + e.what()});
        }
    }

    void Add(const std::vector<std::string>& found) {
        for (const std::string& problem : found) {
            // Compares the whole line, label included: the same line from two builds is kept once,
            // where it first appeared, while the same fault under two labels stays as two lines.
            if (seen_.insert(problem).second) problems_.push_back(problem);
        }
    }

    std::filesystem::path root_;
    const DataCheckOptions& options_;
    // Must stay declared before `world_`, which is constructed from it and so is also destroyed
    // before it.
    Log log_;
    World world_;
    std::shared_ptr<PrefabLibrary> prefabs_;
    SceneFileContext context_;
    std::vector<std::string> problems_;
    std::unordered_set<std::string> seen_;
};

}  // namespace

const DataFileChecker* DataCheckers::Find(std::string_view fileName) const {
    const DataFileChecker* best = nullptr;
    std::size_t bestLength = 0;
    for (const auto& [suffix, checker] : checkers_) {
        // For "physics/layers.json", the suffixes ".json" (5) and "layers.json" (11) both match
        // and the second wins. Two different suffixes of equal length cannot both match one name,
        // so ">=" decides no ties; it lets an empty suffix match as a last resort. The result
        // points into the map, so it is good only while that entry exists.
        if (fileName.ends_with(suffix) && suffix.size() >= bestLength) {
            best = &checker;
            bestLength = suffix.size();
        }
    }
    return best;
}

std::vector<std::string> CheckDataFolder(const std::filesystem::path& dataRoot, const TypeRegistry& registry,
                                         AssetLibrary& assets, const DataCheckOptions& options) {
    return FolderCheck(dataRoot, registry, assets, options).Run();
}

}  // namespace ember
