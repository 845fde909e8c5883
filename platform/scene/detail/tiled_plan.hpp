#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/scene/detail/scene_file_expander.hpp"
#include "platform/scene/scene_file.hpp"

namespace ember::detail {

/// The name of the root object a map's objects join the scene under.
inline constexpr const char* kTiledRootName = "Level";

/// Where a map comes from and what placing its objects needs.
struct TiledMapSource {
    std::filesystem::path dataRoot;
    std::string path;      // as written: relative to the data root ("levels/1.tmj")
    std::string referrer;  // where it was written, for messages: `data/scenes/1Game.scene.json: key "map"`
    PrefabLibrary* prefabs = nullptr;
    LayerLookup layers;
};

/// Reads the map and adds it to `plan` as a new root object "Level": one object per layer (group
/// layers hold theirs), tile layers with a TileMap and their merged colliders, objects as prefab
/// instances (the class names the prefab) or plain markers. Values the map writes resolve their
/// references within the map, in a scope of its own. Every problem goes to `errors`; returns the
/// root's node, or -1 when the map could not be read at all.
/// A map's size in cells.
struct TiledMapCells {
    int width = 0, height = 0;
};

/// `cells`, when given, gets the map's width and height in cells (left alone when it cannot be read).
int ExpandTiledMap(PlanExpander& expander, ScenePlan& plan, const TiledMapSource& source,
                   std::vector<std::string>& errors, TiledMapCells* cells = nullptr);

}  // namespace ember::detail
