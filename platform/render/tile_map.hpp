#pragma once
#include <string>
#include <vector>

#include "platform/core/asset.hpp"
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/render/tile_set.hpp"

namespace ember {

template <class T>
class TypeBuilder;

/// A cell of a tile map: x to the right, y up; (0, 0) is the bottom-left cell.
struct TileCoord {
    int x = 0;
    int y = 0;
    friend bool operator==(const TileCoord&, const TileCoord&) = default;
};

/// What a cell shows: a tile by its global id, mirrored as the level says. Drawing applies the
/// diagonal flip first (it swaps the tile's x and y), then flipX and flipY.
struct Tile {
    int id = 0;  ///< 0 for an empty cell; otherwise 1 to TileMap::kMaxTileId
    bool flipX = false;
    bool flipY = false;
    bool flipDiagonal = false;
    friend bool operator==(const Tile&, const Tile&) = default;
};

/// A grid of tiles drawn at its object's transform; tile layers of levels become these. Cell
/// (x, y) covers [x, x + 1) x [y, y + 1) times `tileSize` in the object's own axes, so the
/// object sits at the grid's bottom-left corner. Global tile ids run through the tile sets in
/// order: set i has the ids firstIds[i] to firstIds[i] + its tile count - 1. Colliders are not
/// this component's business: a level makes them once, from the tiles it loads.
class TileMap final : public Component {
public:
    static constexpr int kMaxSize = 4096;             ///< cells per side
    static constexpr int kMaxTileId = (1 << 28) - 1;  ///< the largest global id
    // How `cells` stores a tile: the id in bits 0 to 27, the flips above it.
    static constexpr int kFlipDiagonalBit = 1 << 28;
    static constexpr int kFlipYBit = 1 << 29;
    static constexpr int kFlipXBit = 1 << 30;

    std::vector<AssetRef<TileSet>> tileSets;
    std::vector<int> firstIds;  ///< beside tileSets: the global id of each set's tile 0, rising, >= 1
    int width = 0;              ///< cells, 0 to kMaxSize
    int height = 0;             ///< cells, 0 to kMaxSize
    Vector2 tileSize{1, 1};     ///< one cell in the object's own units (before its scale)
    /// width * height cells, row by row from the bottom row up; see Tile for what each holds.
    std::vector<int> cells;
    Color color;  ///< tint multiplied into every tile; its alpha is the layer's opacity
    /// Drawing order, as for sprites: by sorting layer, then by order within it, lowest first.
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    /// Makes the grid width x height empty cells (each clamped to 0 to kMaxSize).
    void Resize(int newWidth, int newHeight);
    /// Whether the cell lies on the grid (and `cells` has the grid's size).
    bool Contains(TileCoord cell) const;
    /// The tile at a cell; an empty tile off the grid.
    Tile GetTile(int x, int y) const;
    /// Sets a cell. Returns false and changes nothing off the grid or for an id outside 0 to
    /// kMaxTileId.
    bool SetTile(int x, int y, Tile tile);
    /// The cell holding a world point, from the transform as it stands (it may be off the grid).
    TileCoord WorldToCell(Vector2 world) const;
    /// The world position of a cell's centre.
    Vector2 CellToWorld(int x, int y) const;
    /// The tile set a global id belongs to, with `localId` set to its number within the set;
    /// nullptr for 0 or an id no set has.
    const TileSet* FindTileSet(int id, int& localId) const;

    /// The stored form of a tile (bits as `cells` holds them), and back.
    static int Pack(Tile tile);
    static Tile Unpack(int cell);

    static void Describe(TypeBuilder<TileMap>& t);
};

}  // namespace ember
