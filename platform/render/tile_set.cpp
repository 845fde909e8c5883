/*
 * Finds where a numbered tile lies in the tile set's picture and answers what is known about it.
 */
#include "platform/render/tile_set.hpp"

#include "platform/system/assertion.hpp"

namespace ember {

TileSet::TileSet(TileSetLayout layout, std::unordered_map<int, TileInfo> tiles)
    : layout_(std::move(layout)), tiles_(std::move(tiles)) {
    // TileRect divides by columns, so zero must not get past here.
    EMBER_ASSERT(layout_.tileWidth > 0 && layout_.tileHeight > 0 && layout_.columns > 0 && layout_.tileCount > 0, "a tile set needs a tile size, columns and tiles");
}

PixelRect TileSet::TileRect(int id) const {
    if (id < 0 || id >= layout_.tileCount) return {};
    int column = id % layout_.columns;
    int row = id / layout_.columns;
    // With margin 1, spacing 2, 16-pixel tiles and 4 columns, tile 6 is column 2, row 1, at (37,
    // 19).
    return {layout_.margin + column * (layout_.tileWidth + layout_.spacing),
            layout_.margin + row * (layout_.tileHeight + layout_.spacing), layout_.tileWidth,
            layout_.tileHeight};
}

bool TileSet::Collides(int id) const {
    if (id < 0 || id >= layout_.tileCount) return false;
    auto it = tiles_.find(id);
    // A tile without an entry is solid, matching TileInfo's default.
    return it == tiles_.end() || it->second.collides;
}

const std::string& TileSet::ClassOf(int id) const {
    // Static, so the returned reference outlives the call.
    static const std::string kNone;
    auto it = tiles_.find(id);
    return it == tiles_.end() ? kNone : it->second.className;
}

}  // namespace ember
