#pragma once
#include "platform/scene/detail/scene_file_plan.hpp"
#include "platform/scene/detail/tiled_plan.hpp"

namespace ember::detail {

/// Makes `node` the rock around a map of `map` cells: the camera never shows the void past a
/// level's edges. The node's TileMap (its tile sets and drawing order come from the file) is
/// filled when the object is built; the frame has no colliders, the map's own walls hold the player.
void MakeLevelFrame(PlanNode& node, TiledMapCells map);

}  // namespace ember::detail
