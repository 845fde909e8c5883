#include "app/data_check.hpp"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "app/game_scenes.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/scene_list.hpp"
#include "platform/system/log.hpp"

namespace ember {

namespace {

namespace fs = std::filesystem;

/// A scene build that never finishes is a bug in its builder, not a reason to hang the check.
constexpr int kMaxBuildSteps = 1'000'000;

std::vector<fs::path> JsonFiles(const fs::path& root, std::vector<std::string>& problems) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        const fs::path& path = it->path();
        if (it->is_regular_file(error) && (path.extension() == ".json" || path.extension() == ".tmj")) {
            files.push_back(path);
        }
    }
    if (error) problems.push_back(root.string() + ": cannot be read: " + error.message());
    std::sort(files.begin(), files.end());
    return files;
}

void CheckJson(const fs::path& file, std::vector<std::string>& problems) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problems.push_back(file.string() + ": cannot be read");
        return;
    }
    try {
        nlohmann::json parsed = nlohmann::json::parse(in);
        (void)parsed;
    } catch (const nlohmann::json::parse_error& e) {
        std::string what = e.what();
        // Keep "parse error at line 3, column 5: ..." and drop the library's own prefix.
        std::size_t start = what.find("] ");
        problems.push_back(file.string() +
                           ": not valid JSON: " + what.substr(start == std::string::npos ? 0 : start + 2));
    }
}

void CheckScene(GameScenes& scenes, World& world, const fs::path& listFile, const std::string& name,
                std::vector<std::string>& problems) {
    std::unique_ptr<SceneBuild> build = scenes.Begin(world, name);
    if (!build) {
        problems.push_back(listFile.string() + ": scene \"" + name +
                           "\": no scene file or built-in scene has this name");
        return;
    }
    int steps = 0;
    while (build->Step() < 1.0f && ++steps < kMaxBuildSteps) {
    }
    if (steps >= kMaxBuildSteps) problems.push_back("scene \"" + name + "\": its build never finishes");
    for (const std::string& problem : build->Errors()) problems.push_back(problem);
    // The staged objects are never made live; the scratch world frees them when the check ends.
}

}  // namespace

DataCheckResult CheckData(const fs::path& dataRoot) {
    DataCheckResult result;
    std::error_code error;
    if (!fs::is_directory(dataRoot, error)) {
        result.problems.push_back(dataRoot.string() + ": the data folder does not exist");
        return result;
    }
    std::vector<fs::path> files = JsonFiles(dataRoot, result.problems);
    for (const fs::path& file : files) CheckJson(file, result.problems);
    result.filesChecked = static_cast<int>(files.size());

    const fs::path listFile = dataRoot / "scenes" / "scene_list.json";
    std::string listError;
    std::optional<SceneList> list = SceneList::Load(listFile, listError);
    if (!list) {
        result.problems.push_back(listError);
        return result;
    }
    Log log;
    log.SetEcho(false);
    World world(log);
    GameScenes scenes(dataRoot);
    for (const std::string& name : list->Names()) CheckScene(scenes, world, listFile, name, result.problems);
    // Builders may also log what they could not resolve.
    for (const LogEntry& entry : log.Entries()) {
        if (entry.level == LogLevel::Error) result.problems.push_back(entry.message);
    }
    return result;
}

}  // namespace ember
