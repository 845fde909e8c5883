#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/asset.hpp"
#include "platform/render/sprite.hpp"

namespace ember {

/// How a tile set's picture is cut: a grid of equal tiles, numbered from 0 left to right, then
/// top to bottom. Sizes are in the picture's pixels.
struct TileSetLayout {
    std::string name;
    std::string imagePath;  ///< the PNG, relative to the data root
    int imageWidth = 0;     ///< > 0
    int imageHeight = 0;    ///< > 0
    int tileWidth = 0;      ///< > 0
    int tileHeight = 0;     ///< > 0
    int margin = 0;         ///< pixels around the grid, 0 and up
    int spacing = 0;        ///< pixels between tiles, 0 and up
    int columns = 0;        ///< tiles per row, > 0
    int tileCount = 0;      ///< > 0; every tile lies inside the picture
    int offsetX = 0;        ///< where tiles are drawn from their cell's bottom-left corner: x right,
    int offsetY = 0;        ///< y down, in pixels
};

/// What the file says about one tile beyond its picture.
struct TileInfo {
    /// The tile's class ("Coin"): the prefab a tile object showing it places, unless the object
    /// names one itself. Empty for none.
    std::string className;
    /// False: cells showing this tile make no collider (grass tufts, flowers).
    bool collides = true;
};

/// A tile set: the picture and the tiles cut from it; what tile maps draw. Only the picture's
/// path and size are kept (the windowed front loads the pixels). Read-only once made.
class TileSet final : public Asset {
public:
    static constexpr std::string_view kAssetKind = "TileSet";

    /// `layout` must be consistent (the loaders check it); `tiles` holds the tiles that have
    /// more to say than their picture, by id (0 to tileCount - 1).
    TileSet(TileSetLayout layout, std::unordered_map<int, TileInfo> tiles);

    const TileSetLayout& Layout() const { return layout_; }
    int TileCount() const { return layout_.tileCount; }
    /// Where tile `id` (0 to TileCount() - 1) lies in the picture; an empty rect for other ids.
    PixelRect TileRect(int id) const;
    /// Whether cells showing tile `id` are solid; false for an id outside the set.
    bool Collides(int id) const;
    /// The tile's class, or "" (also for an id outside the set).
    const std::string& ClassOf(int id) const;

private:
    TileSetLayout layout_;
    std::unordered_map<int, TileInfo> tiles_;
};

}  // namespace ember
