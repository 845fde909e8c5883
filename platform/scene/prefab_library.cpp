/*
 * Answers from the cache when it can, and otherwise turns the name into a path, checks that it is
 * a regular file within the data root, reads it and keeps the result.
 */
#include "platform/scene/prefab_library.hpp"

#include "platform/scene/asset_library.hpp"
#include "platform/scene/scene_file.hpp"

namespace ember {

std::shared_ptr<const PrefabFile> PrefabLibrary::Find(std::string_view name, std::string& error) {
    error.clear();
    if (auto cached = cache_.find(name); cached != cache_.end()) return cached->second;
    std::filesystem::path file = PrefabFilePath(dataRoot_, name, error);
    if (file.empty()) return nullptr;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "no such prefab (" + DataFileLabel(dataRoot_, file) + ")";
        return nullptr;
    }
    if (std::string outside = OutsideDataRoot(dataRoot_, file); !outside.empty()) {
        error = DataFileLabel(dataRoot_, file) + " " + outside;
        return nullptr;
    }
    auto prefab = std::make_shared<PrefabFile>();
    prefab->name = std::string(name);
    prefab->definition = ReadPrefabFile(file, DataFileLabel(dataRoot_, file), prefab->errors);
    // A file with problems of shape is kept too, with its errors; a failed lookup is not, so the
    // next call tries the disk again.
    cache_.emplace(std::string(name), prefab);
    return prefab;
}

}  // namespace ember
