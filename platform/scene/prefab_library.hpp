#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene_definition.hpp"

namespace ember {

/// A prefab file as read: its definition (one root, or none when it could not be read) and the
/// problems of its shape.
struct PrefabFile {
    std::string name;  ///< "Coin", "enemies/Bat"
    SceneDefinition definition;
    std::vector<std::string> errors;
};

/// The prefab definitions under <data root>/prefabs/, each file read once and kept.
class PrefabLibrary final {
public:
    explicit PrefabLibrary(std::filesystem::path dataRoot) : dataRoot_(std::move(dataRoot)) {}
    PrefabLibrary(const PrefabLibrary&) = delete;
    PrefabLibrary& operator=(const PrefabLibrary&) = delete;

    /// Prefab `name` (prefabs/<name>.prefab.json), or nullptr with `error` saying why (no such
    /// file, a name that leaves the prefabs folder). A file with problems is returned with them.
    std::shared_ptr<const PrefabFile> Find(std::string_view name, std::string& error);
    /// Forgets every file read, so edited files are read again.
    void ClearCache() { cache_.clear(); }
    const std::filesystem::path& DataRoot() const { return dataRoot_; }

private:
    std::filesystem::path dataRoot_;
    std::map<std::string, std::shared_ptr<const PrefabFile>, std::less<>> cache_;
};

}  // namespace ember
