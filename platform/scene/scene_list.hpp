#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// The game's scenes in build order: a scene is reached by its number here or by its name.
class SceneList final {
public:
    SceneList() = default;
    explicit SceneList(std::vector<std::string> names) : names_(std::move(names)) {}

    /// Reads `{"scenes": ["Start", "Selection", ...]}`. On failure returns nothing and sets `error`
    /// to a message naming the file and the problem.
    static std::optional<SceneList> Load(const std::filesystem::path& file, std::string& error);
    /// The game's list: `<dataRoot>/scenes/scene_list.json` (the menu scenes) followed by the
    /// scenes of the level list (levels/level_list.json) it does not name already, so a level's
    /// number in the list follows from its line there. A problem of the level list leaves its
    /// line out; --check-data reports it.
    static std::optional<SceneList> LoadGame(const std::filesystem::path& dataRoot, std::string& error);

    /// The scene's number, or -1 when no scene has that name.
    int IndexOf(std::string_view name) const;
    /// The name of scene `index`, or nullptr when out of range.
    const std::string* NameAt(int index) const;
    int Size() const { return static_cast<int>(names_.size()); }
    const std::vector<std::string>& Names() const { return names_; }

private:
    std::vector<std::string> names_;
};

}  // namespace ember
