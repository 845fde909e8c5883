#include "platform/scene/detail/level_frame.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/render/tile_map.hpp"

namespace ember::detail {

namespace {

// Cells of rock beyond the map's left and right edges and below its floor: wide enough for the
// widest window at the farthest zoom the settings allow.
constexpr int kSideMargin = 30;
constexpr int kDepth = 14;
// Gids of levels/tiles.tsj (its first gid is 1): plain rock, and now and then a rock with a seam.
constexpr int kRock = 10;
constexpr int kSeamRock = 13;
constexpr int kSeamEvery = 41;

}  // namespace

void MakeLevelFrame(PlanNode& node, TiledMapCells map) {
    node.position.x = -kSideMargin;
    node.position.y = -kDepth;
    node.finish = [map](SceneObject& object) {
        TileMap* tiles = object.GetComponent<TileMap>();
        if (!tiles) return;
        tiles->Resize(map.width + 2 * kSideMargin, map.height + kDepth);
        // Resize keeps to the largest grid, so walk what it made.
        const int columns = tiles->width, rows = tiles->height;
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) {
                bool inside = x >= kSideMargin && x < kSideMargin + map.width && y >= kDepth;
                // The seams are scattered by a fixed pattern, so the frame looks the same every load.
                int cell = inside ? 0 : ((x * 7 + y * 3) % kSeamEvery == 0 ? kSeamRock : kRock);
                tiles->cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(columns) +
                             static_cast<std::size_t>(x)] = cell;
            }
        }
    };
}

}  // namespace ember::detail
