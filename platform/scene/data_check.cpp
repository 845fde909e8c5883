#include "platform/scene/data_check.hpp"

#include <algorithm>
#include <memory>
#include <unordered_set>

#include "platform/core/world.hpp"
#include "platform/scene/asset_library.hpp"
#include "platform/scene/detail/json_reader.hpp"
#include "platform/scene/scene_file_build.hpp"
#include "platform/system/log.hpp"

namespace ember {
namespace {

constexpr std::string_view kSceneSuffix = ".scene.json";
constexpr std::string_view kPrefabSuffix = ".prefab.json";

// The name of the scene or prefab a file holds, from its folder ("scenes/", "prefabs/"), or "".
std::string NameIn(const std::filesystem::path& dataRoot, const std::filesystem::path& file,
                   const char* folder, std::string_view suffix) {
    std::string relative = file.lexically_relative(dataRoot / folder).generic_string();
    if (relative.empty() || relative.starts_with("..") || !relative.ends_with(suffix)) return {};
    return relative.substr(0, relative.size() - suffix.size());
}

std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& dataRoot,
                                             std::vector<std::string>& problems) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    auto options = std::filesystem::directory_options::skip_permission_denied;
    std::filesystem::recursive_directory_iterator it(dataRoot, options, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError)) files.push_back(it->path());
    }
    if (ec) problems.push_back(dataRoot.generic_string() + ": cannot be listed: " + ec.message());
    // Directory order differs between systems; the report should not.
    std::sort(files.begin(), files.end());
    return files;
}

class FolderCheck {
public:
    FolderCheck(const std::filesystem::path& dataRoot, const TypeRegistry& registry, AssetLibrary& assets,
                const DataCheckOptions& options)
        : root_(dataRoot),
          options_(options),
          world_(log_),
          prefabs_(std::make_shared<PrefabLibrary>(dataRoot)) {
        log_.SetEcho(false);
        context_ = {dataRoot, &registry, &assets, options.layerNames};
    }

    std::vector<std::string> Run() {
        std::error_code ec;
        if (!std::filesystem::is_directory(root_, ec)) {
            return {root_.generic_string() + ": is not a folder of data files"};
        }
        std::vector<std::string> listing;
        for (const std::filesystem::path& file : ListFiles(root_, listing)) CheckFile(file);
        Add(listing);
        return std::move(problems_);
    }

private:
    void CheckFile(const std::filesystem::path& file) {
        std::string name = file.filename().string();
        std::string label = DataFileLabel(root_, file);
        if (std::string outside = OutsideDataRoot(root_, file); !outside.empty()) return Add({label + ": " + outside});
        if (name.ends_with(kSceneSuffix)) return CheckScene(file, label);
        if (name.ends_with(kPrefabSuffix)) return CheckPrefab(file, label);
        if (const DataFileChecker* checker = options_.checkers ? options_.checkers->Find(name) : nullptr) {
            return RunChecker(*checker, file, label);
        }
        if (file.extension() == ".json") {
            DataValue ignored;
            std::string problem = detail::ReadJsonFile(file, ignored);
            if (!problem.empty()) Add({label + ": " + problem});
        }
    }

    void CheckScene(const std::filesystem::path& file, const std::string& label) {
        if (NameIn(root_, file, "scenes", kSceneSuffix).empty()) {
            return Add({label + ": scene files belong in scenes/; no scene can be loaded from here"});
        }
        Build(*SceneFileBuild::ForScene(world_, context_, prefabs_, file), label);
    }

    void CheckPrefab(const std::filesystem::path& file, const std::string& label) {
        std::string name = NameIn(root_, file, "prefabs", kPrefabSuffix);
        if (name.empty())
            return Add({label + ": prefab files belong in prefabs/; no scene can use one from here"});
        Build(*SceneFileBuild::ForPrefab(world_, context_, prefabs_, name), label);
    }

    void Build(SceneFileBuild& build, const std::string& label) {
        build.SetObjectsPerStep(1024);
        BuildToEnd(build);
        std::vector<std::string> errors = build.Errors();
        Add(errors);
        if (options_.checkObjects) {
            for (SceneObject* root : build.Roots()) {
                for (const std::string& problem : options_.checkObjects(*root)) Add({label + ": " + problem});
            }
        }
        // Staged objects get no calls; destroying them at once keeps the scratch world small.
        for (SceneObject* root : build.Roots()) world_.Destroy(*root);
        world_.ClearScene();
    }

    void RunChecker(const DataFileChecker& checker, const std::filesystem::path& file,
                    const std::string& label) {
        try {
            Add(checker(file, label));
        } catch (const std::exception& e) {
            Add({label + ": the checker stopped: " + e.what()});
        }
    }

    void Add(const std::vector<std::string>& found) {
        for (const std::string& problem : found) {
            if (seen_.insert(problem).second) problems_.push_back(problem);
        }
    }

    std::filesystem::path root_;
    const DataCheckOptions& options_;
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
