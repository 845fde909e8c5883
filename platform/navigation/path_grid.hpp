#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"

namespace ember {

class World;

/// A cell of a path grid: x to the right, y up, (0, 0) the bottom-left cell.
struct GridCell {
    int x = 0;
    int y = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

/// What searches work out once per agent size on a grid: which cells take the agent's box, which
/// have ground under it, and the straight runs of jump-point search. Every copy of a grid shares
/// these until one of the copies changes a cell.
struct AgentSpace {
    int agentWidth = 0;
    int agentHeight = 0;
    std::vector<unsigned char> fits;
    std::vector<unsigned char> ground;
    std::vector<int> runs[4];
    bool runsReady = false;
};

/// The level's space as square cells of one world unit, each free or solid. Agents plan on it; it
/// is made once from the level's colliding tile layers, so cells changed later are not seen.
/// Cells off the grid count as solid, so no path leaves the level.
class PathGrid {
public:
    /// Larger grids are refused (FromText) or clipped (FromTileMaps): 4096 x 4096 is the tile map's limit.
    static constexpr int kMaxSize = 4096;

    PathGrid() = default;
    /// A grid of `width` x `height` free cells whose bottom-left corner is at `origin` (world units).
    PathGrid(int width, int height, Vector2 origin = {0, 0});

    /// Every solid box of the live scene's colliding tile layers (objects with a TileMap and solid
    /// box colliders), laid on the cells they cover. The grid spans those tile maps.
    static PathGrid FromTileMaps(const World& world);
    /// A grid drawn as text, top row first: '#' solid, anything else free; every row as long as
    /// the first. Returns an empty grid and sets `error` for a ragged or empty drawing.
    static PathGrid FromText(std::string_view text, std::string* error = nullptr);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vector2 Origin() const { return origin_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    bool Contains(GridCell cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < width_ && cell.y < height_; }
    bool Solid(GridCell cell) const { return !Contains(cell) || solid_[Index(cell)]; }
    void SetSolid(GridCell cell, bool solid);
    /// Marks every cell a world-space box overlaps by more than a hair (touching edges do not count).
    void FillBox(Vector2 min, Vector2 max);

    /// The cell holding a world point (it may lie off the grid).
    GridCell CellAt(Vector2 world) const;
    /// The world position of a cell's bottom-left corner.
    Vector2 CornerOf(GridCell cell) const { return origin_ + Vector2(cell.x, cell.y); }

    int Index(GridCell cell) const { return cell.y * width_ + cell.x; }
    /// Grows with every change of a cell, so searches know when what they kept is stale.
    unsigned Revision() const { return revision_; }
    /// The shared space for an agent box of `width` x `height` cells; empty (fits.empty()) until
    /// the first search for that size fills it.
    std::shared_ptr<AgentSpace> SpaceFor(int width, int height) const;

private:
    int width_ = 0;
    int height_ = 0;
    Vector2 origin_{0, 0};
    std::vector<unsigned char> solid_;
    unsigned revision_ = 0;
    struct SpaceCache {
        std::vector<std::shared_ptr<AgentSpace>> spaces;
    };
    // Copied with the grid (copies share it); a changed cell gives the changed grid a cache of its own.
    std::shared_ptr<SpaceCache> spaces_ = std::make_shared<SpaceCache>();
};

}  // namespace ember
