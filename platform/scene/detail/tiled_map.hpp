#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/render/tile_set.hpp"
#include "platform/scene/scene_definition.hpp"

namespace ember::detail {

// The top bits of a gid say how the tile is mirrored; the rest is the tile.
inline constexpr std::uint32_t kGidFlipX = 0x80000000u;
inline constexpr std::uint32_t kGidFlipY = 0x40000000u;
inline constexpr std::uint32_t kGidFlipDiagonal = 0x20000000u;
// The tile itself. Bit 28 (hexagonal maps' 120-degree turn) means nothing on an orthogonal map
// and is masked off too, as Tiled does.
inline constexpr std::uint32_t kGidMask = 0x0FFFFFFFu;

/// A custom property, its value already in the form a field reads: colours as "#rrggbbaa", files
/// as data-relative paths, objects as "#<id>" (null for none), JSON text in a string property
/// ("[1, 2]") as the value it spells.
struct TiledProperty {
    std::string name;
    std::string type;  // as Tiled wrote it: "string", "int", "float", "bool", "color", "file", "object"
    DataValue value;
    int objectId = 0;  // an object property's target; 0 for none
};

/// What a tile set's file says about one tile beyond its picture.
struct TiledTile {
    std::string className;
    std::vector<TiledProperty> properties;  // its "collides" is taken out into the TileSet
};

struct TiledTileSet {
    int firstGid = 1;
    std::string source;  // an external set's file, relative to the data root; "" for an embedded one
    std::string place;  // `<map>: tileset "name"` (or the .tsj's own label), for messages
    std::shared_ptr<const TileSet> asset;
    std::unordered_map<int, TiledTile> tiles;  // only the tiles the file describes
};

struct TiledObject {
    enum class Shape { Rectangle, Point, Ellipse, Polygon, Polyline, Text, Tile };
    int id = 0;
    std::string name;
    std::string className;  // the object's own; a tile object falls back to its tile's
    std::string place;      // `object 41 "Bat"`
    Shape shape = Shape::Rectangle;
    double x = 0, y = 0, width = 0, height = 0;  // map pixels, y down
    double rotation = 0;                         // degrees, clockwise
    std::uint32_t gid = 0;                       // a tile object's gid, flip bits included
    std::vector<TiledProperty> properties;       // a tile's own first, then the object's
    bool usable = true;                          // false: a problem was reported; only a marker is placed
};

struct TiledLayer {
    enum class Kind { Tiles, Objects, Group, Image };
    Kind kind = Kind::Tiles;
    int id = 0;
    std::string name;
    std::string place;  // `layer 2 "Ground"`
    bool visible = true;
    Color tint;                       // the layer's tint colour with its opacity as alpha
    double offsetX = 0, offsetY = 0;  // map pixels, y down
    std::vector<TiledProperty> properties;
    int width = 0, height = 0;         // a tile layer's cells
    std::vector<std::uint32_t> gids;   // width * height, Tiled's order: rows from the top
    std::vector<TiledObject> objects;  // an object layer's
    std::vector<TiledLayer> layers;    // a group's
    bool usable = true;                // false: a problem was reported; the layer is left empty
};

/// A whole map as read and checked, every path in it made relative to the data root.
struct TiledMap {
    std::string file;                   // as messages name it: "data/levels/1.tmj"
    std::string path;                   // relative to the data root: "levels/1.tmj"
    int width = 0, height = 0;          // cells
    int tileWidth = 1, tileHeight = 1;  // pixels of one cell
    std::vector<TiledProperty> properties;
    std::vector<TiledTileSet> tileSets;  // by rising firstGid
    std::vector<TiledLayer> layers;
    bool usable = false;  // the map's own keys were readable (size, orientation, tile size)

    /// The tile set of a gid (flip bits masked off), with `localId` set; nullptr when none has it.
    const TiledTileSet* TileSetOf(std::uint32_t gid, int& localId) const;
};

}  // namespace ember::detail
