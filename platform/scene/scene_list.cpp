/*
 * Reads an ordered list of scene names from JSON and translates between names and positions. Load
 * is all or nothing: the first bad entry ends it with an error, so a loaded list holds distinct,
 * non-empty names.
 */
#include "platform/scene/scene_list.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace ember {

std::optional<SceneList> SceneList::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": cannot be read; it lists the game's scenes and must exist";
        return std::nullopt;
    }
    // The false turns parse exceptions off; bad text gives a discarded value instead.
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded()) {
        error = file.string() + ": is not valid JSON";
        return std::nullopt;
    }
    // The key is tested before the lookup because operator[] on a non-const object would insert a
    // missing one.
    if (!json.is_object() || !json.contains("scenes") || !json["scenes"].is_array()) {
        error = file.string() + ": field \"scenes\": expected a list of scene names";
        return std::nullopt;
    }
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < json["scenes"].size(); ++i) {
        const nlohmann::json& entry = json["scenes"][i];
        std::string place = file.string() + ": scenes[" + std::to_string(i) + "]";
        if (!entry.is_string() || entry.get<std::string>().empty()) {
            error = place + ": expected a scene name";
            return std::nullopt;
        }
        // A repeated name would have two numbers: ["A", "B", "A"] fails at scenes[2].
        if (!seen.insert(entry.get<std::string>()).second) {
            error = place + ": \"" + entry.get<std::string>() + "\" is listed twice";
            return std::nullopt;
        }
        names.push_back(entry.get<std::string>());
    }
    return SceneList(std::move(names));
}

int SceneList::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == name) return static_cast<int>(i);
    }
    return -1;
}

// The pointer leads into names_, so it is valid only while the list lives unchanged. The -1 of
// IndexOf gives nullptr here.
const std::string* SceneList::NameAt(int index) const {
    if (index < 0 || index >= Size()) return nullptr;
    return &names_[static_cast<std::size_t>(index)];
}

}  // namespace ember
