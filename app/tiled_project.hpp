#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace ember {

/// The level editor's project for designers, made from the prefabs and the type registry so it
/// says what the game reads: one custom type per prefab (its class), with the properties a level
/// may set and their prefab defaults, required ones included. Written into the data root's
/// levels/ folder as emberline.tiled-project (classes, Tiled 1.9 and later) and objecttypes.json
/// (object types, Tiled 1.8, which the project names).
struct TiledProject {
    std::string project;      ///< emberline.tiled-project
    std::string objectTypes;  ///< objecttypes.json
    /// Prefabs that could not be built (they are left out), each naming the file.
    std::vector<std::string> problems;
};

/// The project for the data at `dataRoot`.
TiledProject MakeTiledProject(const std::filesystem::path& dataRoot);

/// Where MakeTiledProject's files go under the data root.
inline constexpr const char* kTiledProjectFile = "levels/emberline.tiled-project";
inline constexpr const char* kTiledObjectTypesFile = "levels/objecttypes.json";

}  // namespace ember
