/*
 * Builds the solid-cell grid that path searches read, either from the colliders of a world's tile
 * maps or from a text drawing, and hands out the per-agent-size data kept with it. Both builders
 * size a grid first, then mark cells through FillBox or SetSolid. Those two also raise the
 * revision and replace the cache, so data worked out for earlier cells is not used for the changed
 * grid.
 */
#include "platform/navigation/path_grid.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/render/tile_map.hpp"

namespace ember {

namespace {
// Colliders are merged from whole cells, so their edges lie on cell lines up to float error; a box
// must reach this far into a cell to make it solid.
constexpr float kEdgeSlack = 0.01f;
}  // namespace

PathGrid::PathGrid(int width, int height, Vector2 origin)
    : width_(std::clamp(width, 0, kMaxSize)), height_(std::clamp(height, 0, kMaxSize)), origin_(origin) {
    solid_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
}

void PathGrid::SetSolid(GridCell cell, bool solid) {
    if (!Contains(cell)) return;
    solid_[Index(cell)] = solid ? 1 : 0;
    ++revision_;
    // A new cache, not a cleared one: copies of this grid may still share the old one, and it
    // still matches their cells.
    spaces_ = std::make_shared<SpaceCache>();
}

void PathGrid::FillBox(Vector2 min, Vector2 max) {
    const Vector2 lo = min - origin_;
    const Vector2 hi = max - origin_;
    // The slack absorbs float error at both edges. A box from 1.995 to 4.005 gives floor(2.005) =
    // 2 and ceil(3.995) = 4, so it fills cells 2 and 3 and not their neighbours. Clamping drops
    // what lies off the grid.
    const int x0 = std::max(0, static_cast<int>(std::floor(lo.x + kEdgeSlack)));
    const int y0 = std::max(0, static_cast<int>(std::floor(lo.y + kEdgeSlack)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(hi.x - kEdgeSlack)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(hi.y - kEdgeSlack)));
    ++revision_;
    spaces_ = std::make_shared<SpaceCache>();
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) solid_[Index({x, y})] = 1;
    }
}

std::shared_ptr<AgentSpace> PathGrid::SpaceFor(int width, int height) const {
    for (const std::shared_ptr<AgentSpace>& space : spaces_->spaces) {
        if (space->agentWidth == width && space->agentHeight == height) return space;
    }
    // A new entry has only its size set; the search that asked fills its vectors in place, so
    // later callers with the same box size find them ready.
    auto space = std::make_shared<AgentSpace>();
    space->agentWidth = width;
    space->agentHeight = height;
    spaces_->spaces.push_back(space);
    return space;
}

GridCell PathGrid::CellAt(Vector2 world) const {
    const Vector2 local = world - origin_;
    // Floor, not a plain cast, which would round -0.5 to 0 and put a point left of the grid inside
    // it.
    return {static_cast<int>(std::floor(local.x)), static_cast<int>(std::floor(local.y))};
}

PathGrid PathGrid::FromTileMaps(const World& world) {
    std::vector<TileMap*> maps;
    for (TileMap* map : world.FindAll<TileMap>()) {
        if (map->GetObject().GetComponent<BoxCollider2D>()) maps.push_back(map);
    }
    if (maps.empty()) return {};
    Vector2 lo(1e30f), hi(-1e30f);
    for (TileMap* map : maps) {
        const Vector3 corner = map->GetTransform().Position();
        lo = glm::min(lo, Vector2(corner.x, corner.y));
        hi = glm::max(hi, Vector2(corner.x, corner.y) + Vector2(map->width, map->height) * map->tileSize);
    }
    // Rounding down keeps cells on whole world units: maps spanning x from -2.5 to 4.2 get origin
    // -3 and ceil(7.2) = 8 columns.
    const Vector2 origin(std::floor(lo.x), std::floor(lo.y));
    PathGrid grid(static_cast<int>(std::ceil(hi.x - origin.x)), static_cast<int>(std::ceil(hi.y - origin.y)), origin);
    for (TileMap* map : maps) {
        for (BoxCollider2D* box : map->GetObject().GetComponents<BoxCollider2D>()) {
            if (box->isTrigger) continue;
            const Bounds2D bounds = box->Bounds();
            grid.FillBox(bounds.min, bounds.max);
        }
    }
    return grid;
}

PathGrid PathGrid::FromText(std::string_view text, std::string* error) {
    std::vector<std::string_view> rows;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view row = text.substr(0, end);
        // Blank lines are skipped, so the row number in an error counts only rows with text.
        if (!row.empty()) rows.push_back(row);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    auto fail = [&](std::string message) {
        if (error) *error = std::move(message);
        return PathGrid();
    };
    if (rows.empty()) return fail("the drawing has no rows");
    const std::size_t width = rows.front().size();
    if (width > kMaxSize || rows.size() > kMaxSize) return fail("the drawing is larger than 4096 cells a side");
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].size() != width) {
            return fail("row " + std::to_string(r + 1) + " is " + std::to_string(rows[r].size()) +
                        " cells long, the first " + std::to_string(width));
        }
    }
    PathGrid grid(static_cast<int>(width), static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // The top row comes first but y grows upwards: of three rows, row 0 lands at y = 2.
        const int y = static_cast<int>(rows.size() - 1 - r);
        for (std::size_t x = 0; x < width; ++x) grid.SetSolid({static_cast<int>(x), y}, rows[r][x] == '#');
    }
    return grid;
}

}  // namespace ember
