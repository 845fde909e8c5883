/*
 * Reads the ordered list of scene names, extends it with the scenes of the levels, and translates
 * between names and numbers. A scene's number is its position in the vector, so order matters and
 * a name may appear only once. Load gives up at the first problem it meets.
 */
#include "platform/scene/scene_list.hpp"

#include <set>
#include <sstream>

#include "platform/data/json_document.hpp"
#include "platform/scene/level_list.hpp"

namespace ember {

std::optional<SceneList> SceneList::Load(const std::filesystem::path& file, std::string& error) {
    std::error_code missing;
    if (!std::filesystem::is_regular_file(file, missing)) {
        error = file.string() + ": cannot be read; it lists the game's scenes and must exist";
        return std::nullopt;
    }
    std::vector<DataProblem> problems;
    std::optional<SortedJsonDocument> read = ReadJsonDocument<SortedJsonDocument>(file, file.string(), problems);
    if (!problems.empty()) {
        error = problems.front().Text();
        return std::nullopt;
    }
    // Relies on ReadJsonDocument reporting a problem whenever it returns no document.
    const SortedJsonDocument& json = *read;
    // Tested from left to right, so the key is read only from an object that has it.
    if (!json.is_object() || !json.contains("scenes") || !json["scenes"].is_array()) {
        error = file.string() + ": field \"scenes\": expected a list of scene names";
        return std::nullopt;
    }
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < json["scenes"].size(); ++i) {
        const SortedJsonDocument& entry = json["scenes"][i];
        std::string place = file.string() + ": scenes[" + std::to_string(i) + "]";
        if (!entry.is_string() || entry.get<std::string>().empty()) {
            error = place + ": expected a scene name";
            return std::nullopt;
        }
        // IndexOf finds the first match, so a repeated name would have a second number that no
        // lookup gives. ["Start", "Selection", "Start"] fails at scenes[2].
        if (!seen.insert(entry.get<std::string>()).second) {
            error = place + ": \"" + entry.get<std::string>() + "\" is listed twice";
            return std::nullopt;
        }
        names.push_back(entry.get<std::string>());
    }
    return SceneList(std::move(names));
}

std::optional<SceneList> SceneList::LoadGame(const std::filesystem::path& dataRoot, std::string& error) {
    std::optional<SceneList> list = Load(dataRoot / "scenes" / "scene_list.json", error);
    if (!list) return list;
    std::vector<std::string> ignored;
    const LevelList levels = LevelList::Load(dataRoot, ignored);
    for (const LevelEntry& level : levels.Levels()) {
        // Searches the list as it grows, so a scene named by two levels is added once. After three
        // menu scenes, the first new level scene gets number 3.
        if (list->IndexOf(level.scene) < 0) list->names_.push_back(level.scene);
    }
    return list;
}

int SceneList::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == name) return static_cast<int>(i);
    }
    return -1;
}

const std::string* SceneList::NameAt(int index) const {
    // The negative test must come before the cast, which would turn -1 into a huge index.
    if (index < 0 || index >= Size()) return nullptr;
    return &names_[static_cast<std::size_t>(index)];
}

}  // namespace ember
