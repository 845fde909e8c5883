/*
 * Stores a grid of tiles as packed ints and converts between cells and world points. Reads and
 * writes go through Contains first, then through Unpack or Pack, so callers deal in Tile values
 * while the cells stay plain numbers. FindTileSet turns the global id of such a tile into a set
 * and a number within it.
 */
#include "platform/render/tile_map.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"

namespace ember {

void TileMap::Resize(int newWidth, int newHeight) {
    width = std::clamp(newWidth, 0, kMaxSize);
    height = std::clamp(newHeight, 0, kMaxSize);
    // Every cell becomes 0, the empty tile, even when the size stays the same.
    cells.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
}

bool TileMap::Contains(TileCoord cell) const {
    // The fields are public and can be set separately, so the size check keeps a mismatched grid
    // from being indexed.
    return cell.x >= 0 && cell.y >= 0 && cell.x < width && cell.y < height &&
           cells.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

Tile TileMap::GetTile(int x, int y) const {
    if (!Contains({x, y})) return {};
    return Unpack(
        cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]);
}

bool TileMap::SetTile(int x, int y, Tile tile) {
    if (!Contains({x, y}) || tile.id < 0 || tile.id > kMaxTileId) return false;
    // Rows follow one another from the bottom: at width 10, cell (3, 2) is index 23.
    cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
        Pack(tile);
    return true;
}

TileCoord TileMap::WorldToCell(Vector2 world) const {
    Vector3 local = GetTransform().InverseTransformPoint(ToVector3(world));
    // A zero tile size has no cells to speak of; everything falls in cell 0.
    float cellX = tileSize.x != 0 ? local.x / tileSize.x : 0.0f;
    float cellY = tileSize.y != 0 ? local.y / tileSize.y : 0.0f;
    auto toCell = [](float v) {
        // Floor, not a plain cast, puts -0.5 in cell -1 instead of 0. The negated tests below also
        // catch NaN, which gets the lowest int, and keep the cast within int's range.
        float floored = std::floor(v);
        if (!(floored > -2147483648.0f)) return -2147483647 - 1;
        if (!(floored < 2147483520.0f)) return 2147483520;
        return static_cast<int>(floored);
    };
    return {toCell(cellX), toCell(cellY)};
}

Vector2 TileMap::CellToWorld(int x, int y) const {
    Vector3 local((static_cast<float>(x) + 0.5f) * tileSize.x, (static_cast<float>(y) + 0.5f) * tileSize.y,
                  0);
    return ToVector2(GetTransform().TransformPoint(local));
}

const TileSet* TileMap::FindTileSet(int id, int& localId) const {
    if (id <= 0) return nullptr;
    // The last set that starts at or below the id; its tile count says whether the id is in it.
    for (std::size_t i = std::min(tileSets.size(), firstIds.size()); i-- > 0;) {
        // Going backwards over rising first ids finds the owner: with first ids 1 and 101, id 105
        // is tile 4 of the second set. localId is written even when the count check then gives
        // nullptr.
        if (firstIds[i] > id || !tileSets[i]) continue;
        localId = id - firstIds[i];
        return localId < tileSets[i]->TileCount() ? tileSets[i].get() : nullptr;
    }
    return nullptr;
}

int TileMap::Pack(Tile tile) {
    // The mask keeps the id out of the flip bits: id 5 with flipX is 1073741824 + 5.
    return (tile.id & kMaxTileId) | (tile.flipDiagonal ? kFlipDiagonalBit : 0) |
           (tile.flipY ? kFlipYBit : 0) | (tile.flipX ? kFlipXBit : 0);
}

Tile TileMap::Unpack(int cell) {
    return {cell & kMaxTileId, (cell & kFlipXBit) != 0, (cell & kFlipYBit) != 0,
            (cell & kFlipDiagonalBit) != 0};
}

void TileMap::Describe(TypeBuilder<TileMap>& t) {
    t.Field("tileSets", &TileMap::tileSets)
        .Field("firstIds", &TileMap::firstIds)
        .Field("width", &TileMap::width)
        .Field("height", &TileMap::height)
        .Field("tileSize", &TileMap::tileSize)
        .Field("cells", &TileMap::cells)
        .Field("color", &TileMap::color)
        .Field("sortingLayer", &TileMap::sortingLayer)
        .Field("sortingOrder", &TileMap::sortingOrder);
}

EMBER_REGISTER_COMPONENT(TileMap);

}  // namespace ember
