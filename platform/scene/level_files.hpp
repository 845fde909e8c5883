#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// The data files a level scene is built from, each as a data-root-relative path ("scenes/1Game.scene.json",
/// "levels/1.tmj", "levels/tiles.tsj", "prefabs/enemies/Slug.prefab.json"), sorted and each once:
/// the scene file, its Tiled map and the map's tile sets, and every prefab the scene or the map
/// places, prefabs placed by prefabs included. Art and sounds are left out: they change how a run
/// looks and sounds, not what it does.
struct LevelFiles {
    std::vector<std::string> files;
    /// Files that are named but could not be read; a level with any is not checked against.
    std::vector<std::string> problems;
};

LevelFiles FindLevelFiles(const std::filesystem::path& dataRoot, std::string_view scene);

/// A checksum of those files' paths and bytes, 16 hex digits (64-bit FNV-1a). It tells whether a
/// level's data changed since a run was recorded; it is not meant to stand against tampering.
/// Nothing when a file cannot be read (`error` names it).
std::optional<std::string> LevelFilesChecksum(const std::filesystem::path& dataRoot,
                                              const std::vector<std::string>& files, std::string& error);

}  // namespace ember
