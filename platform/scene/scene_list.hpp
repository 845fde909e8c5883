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
