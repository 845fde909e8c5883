/*
 * Checks how solid tiles are merged into rectangles, first on small grids drawn as text and then
 * on a whole level that is built through the Tiled loader. The drawn cases compare exact
 * rectangles and also count how often each cell is covered. The level test checks that the number
 * of box colliders stays small and that their total area equals the number of solid cells.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/physics/box_collider_2d.hpp"
#include "platform/scene/detail/tiled_collider_merge.hpp"
#include "tests/unit/tiled/tiled_test_support.hpp"

namespace ember::test {
namespace {

using detail::CellRect;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A grid drawn as text, top row first ('#' solid), as a level designer sees it.
struct Grid {
    int width = 0;
    int height = 0;
    std::vector<char> solid;  // y up
};

// Needs at least one row, and all rows as long as the first, whose length sets the width. The
// first string is the top, so y starts at height - 1 and falls: in a grid of three rows the last
// string fills y = 0, the start of the array.
Grid Draw(std::initializer_list<const char*> rows) {
    Grid grid;
    grid.height = static_cast<int>(rows.size());
    grid.width = static_cast<int>(std::strlen(*rows.begin()));
    grid.solid.assign(static_cast<std::size_t>(grid.width * grid.height), 0);
    int y = grid.height - 1;
    for (const char* row : rows) {
        for (int x = 0; x < grid.width; ++x)
            grid.solid[static_cast<std::size_t>(y * grid.width + x)] = row[x] == '#';
        --y;
    }
    return grid;
}

std::vector<CellRect> Merge(const Grid& grid) {
    return detail::MergeSolidCells(grid.width, grid.height, grid.solid);
}

// Every solid cell in exactly one rectangle, no empty cell in any.
void ExpectExactCover(const Grid& grid, const std::vector<CellRect>& rects) {
    // Counts instead of marking, so an overlap shows up as 2 and a gap as 0.
    std::vector<int> covered(grid.solid.size(), 0);
    for (const CellRect& r : rects) {
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x) ++covered[static_cast<std::size_t>(y * grid.width + x)];
    }
    for (std::size_t i = 0; i < covered.size(); ++i)
        EXPECT_EQ(covered[i], grid.solid[i] ? 1 : 0) << "cell " << i;
}

TEST(TiledColliderMerge, SolidCellsBecomeFewRectangles) {
    // The order of `expected` matters, because the vectors are compared element by element;
    // rectangles are listed from the bottom row up. In the L, the full bottom row is one piece of
    // 4x1, and the two cells above it form a second piece, 1 wide and 2 high.
    struct Case {
        const char* what;
        Grid grid;
        std::vector<CellRect> expected;
    } cases[] = {
        {"nothing solid", Draw({"....", "...."}), {}},
        {"a floor row", Draw({"......", "######"}), {{0, 0, 6, 1}}},
        {"a thick floor", Draw({"######", "######", "######"}), {{0, 0, 6, 3}}},
        {"an L", Draw({"#...", "#...", "####"}), {{0, 0, 4, 1}, {0, 1, 1, 2}}},
        {"a floating platform and a pillar",
         Draw({"..###.", "......", "#.....", "#....."}),
         {{0, 0, 1, 2}, {2, 3, 3, 1}}},
        {"steps", Draw({"..#", ".##", "###"}), {{0, 0, 3, 1}, {1, 1, 2, 1}, {2, 2, 1, 1}}},
    };
    for (const Case& c : cases) {
        std::vector<CellRect> rects = Merge(c.grid);
        EXPECT_EQ(rects, c.expected) << c.what;
        ExpectExactCover(c.grid, rects);
    }
}

TEST(TiledColliderMerge, ACheckerboardStaysOneRectanglePerCell) {
    Grid board = Draw({"#.#.#.", ".#.#.#", "#.#.#.", ".#.#.#"});
    std::vector<CellRect> rects = Merge(board);
    // Solid cells touch only at their corners, so nothing can merge: half of the 6 * 4 = 24 cells
    // remain as 12 rectangles.
    EXPECT_EQ(rects.size(), 12u);
    ExpectExactCover(board, rects);
}

// A 200x40 level: a ground eight rows deep with pits, floating platforms, walls and columns.
std::vector<std::uint32_t> BigLevelGids() {
    // Rows count from the top as in a Tiled file, so row 39 is the bottom. Later writes replace
    // earlier ones, and the flowers come last: at columns 31 and 150 they replace the foot of a
    // column. Ground 1440, platforms 72, walls 64 and columns 96 make 1672, less those two: 1670
    // solid cells.
    constexpr int kWidth = 200, kHeight = 40;
    std::vector<std::uint32_t> gids(kWidth * kHeight, 0);
    auto put = [&](int column, int row, std::uint32_t gid) {
        gids[static_cast<std::size_t>(row * kWidth + column)] = gid;
    };
    for (int x = 0; x < kWidth; ++x) {
        // Leaves out columns 45 to 49 of every 50, which splits the ground into four stretches.
        if (x % 50 >= 45) continue;  // a pit every 50 cells
        for (int row = 32; row < 40; ++row) put(x, row, row == 32 ? 2 : 1);
    }
    for (int p = 0; p < 12; ++p) {
        for (int x = 0; x < 6; ++x) put(8 + p * 16 + x, 26 - (p % 3) * 5, 3);
    }
    for (int row = 0; row < 32; ++row) {
        put(0, row, 7);
        put(199, row, 7);
    }
    for (int c = 0; c < 4; ++c) {
        for (int row = 20; row < 32; ++row) put(30 + c * 40, row, 7), put(31 + c * 40, row, 7);
    }
    for (int x = 10; x < 190; x += 7) put(x, 31, 4);  // flowers on the ground: decoration, no collider
    return gids;
}

class TiledLevelColliders : public TiledTest {};

TEST_F(TiledLevelColliders, ALevelOfThousandsOfSolidCellsHasTensOfColliders) {
    std::vector<std::uint32_t> gids = BigLevelGids();
    std::size_t solidCells = 0;
    // Must match what the loader treats as solid: gid 0 is an empty cell, and gid 4 is tile 3 of
    // the set, whose collides property is false.
    for (std::uint32_t gid : gids) solidCells += gid != 0 && gid != 4;
    std::string props = R"({"name": "physicsLayer", "type": "string", "value": "Ground"})";
    std::string map =
        MapJson(200, 40, TileLayerJson(1, "Ground", 200, 40, gids, props), ExternalTileSetJson());
    ASSERT_THAT(BuildMapText("big", map), IsEmpty());
    std::vector<BoxCollider2D*> boxes = world.FindByPath("Level/Ground")->GetComponents<BoxCollider2D>();
    EXPECT_GT(solidCells, 1500u);
    EXPECT_GE(boxes.size(), 10u);
    EXPECT_LE(boxes.size(), 40u);
    float area = 0;
    for (const BoxCollider2D* box : boxes) area += box->size.x * box->size.y;
    // Holds when a cell is one unit square. An overlap and a gap of equal size would cancel out in
    // this sum; the drawn grids cover that case cell by cell.
    EXPECT_FLOAT_EQ(area, static_cast<float>(solidCells));
}

}  // namespace
}  // namespace ember::test
