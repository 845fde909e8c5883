/*
 * Exercises TileMap on a small grid: storing tiles with their flips, converting between world
 * points and cells, resolving global tile ids to a tile set, and cloning. The TileSet lookups that
 * such a map depends on are checked as well. The fixture supplies an empty 4x3 map on an object in
 * its own World, and Set() builds tile sets from numbers alone, so each test adds just the state
 * it needs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/world.hpp"
#include "platform/render/tile_map.hpp"
#include "platform/system/log.hpp"

namespace ember::test {
namespace {

// Tiles are 16 pixels with a margin and gaps of 2, so a column takes 18 pixels. Four columns give
// an image width of 4 * 18 + 2 = 74.
std::shared_ptr<const TileSet> Set(int tiles, int columns) {
    TileSetLayout layout;
    layout.imagePath = "sprites/tiles.png";
    layout.imageWidth = columns * 18 + 2;
    layout.imageHeight = 64;
    layout.tileWidth = 16;
    layout.tileHeight = 16;
    layout.margin = 2;
    layout.spacing = 2;
    layout.columns = columns;
    layout.tileCount = tiles;
    std::unordered_map<int, TileInfo> infos;
    // Only tile 1 gets an entry, with a class and collision off. The tests count on a tile without
    // an entry, such as 2, having no class and colliding.
    infos[1] = {"Coin", false};
    return std::make_shared<TileSet>(layout, infos);
}

class TileMapTest : public ::testing::Test {
protected:
    TileMapTest() {
        log.SetEcho(false);
        tiles = &world.CreateObject("Tiles").AddComponent<TileMap>();
        tiles->Resize(4, 3);
    }
    // Declared before world, which is constructed with it; members are built in this order and
    // destroyed in reverse, so the log outlives the world.
    Log log;
    World world{log};
    TileMap* tiles = nullptr;
};

TEST_F(TileMapTest, CellsKeepTilesAndFlipsAndRefuseWhatDoesNotFit) {
    struct Case {
        int x, y;
        Tile tile;
        bool stored;
    } cases[] = {
        {0, 0, {5}, true},
        {3, 2, {TileMap::kMaxTileId, true, true, true}, true},
        {1, 2, {9, false, true, false}, true},
        {4, 0, {1}, false},  // off the grid
        {0, -1, {1}, false},
        {2, 1, {TileMap::kMaxTileId + 1}, false},  // would run into the flip bits
        {2, 1, {-3}, false},
    };
    for (const Case& c : cases) {
        // Read before the write, so that a refused SetTile can be shown to leave the cell as it
        // was.
        Tile before = tiles->GetTile(c.x, c.y);
        EXPECT_EQ(tiles->SetTile(c.x, c.y, c.tile), c.stored) << c.x << "," << c.y;
        EXPECT_EQ(tiles->GetTile(c.x, c.y), c.stored ? c.tile : before) << c.x << "," << c.y;
    }
    for (int cell : tiles->cells) EXPECT_GE(cell, 0);  // stored forms stay non-negative
    EXPECT_EQ(tiles->GetTile(-1, -1), Tile{});
}

// With 2x1 tiles and the origin at (10, -5), the cell is the offset divided by the tile size and
// rounded down. For x = 9.9 that is -0.1 / 2 = -0.05, so column -1; rounding toward zero would
// wrongly give column 0.
TEST_F(TileMapTest, WorldPointsAndCellsFollowTheTransform) {
    tiles->tileSize = {2, 1};
    tiles->GetTransform().SetLocalPosition({10, -5, 0});
    struct Case {
        Vector2 world;
        TileCoord cell;
    } cases[] = {
        {{10, -5}, {0, 0}},                                                   // the grid's bottom-left corner
        {{11.9f, -4.1f}, {0, 0}}, {{12, -4}, {1, 1}}, {{9.9f, -5}, {-1, 0}},  // off the grid, still a cell
        {{17.5f, -2.5f}, {3, 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tiles->WorldToCell(c.world), c.cell) << c.world.x << "," << c.world.y;
    // A cell maps to its centre: 10 + 3 * 2 + 1 = 17 and -5 + 2 + 0.5 = -2.5.
    EXPECT_EQ(tiles->CellToWorld(3, 2), Vector2(17, -2.5f));
    EXPECT_EQ(tiles->WorldToCell(tiles->CellToWorld(2, 1)), (TileCoord{2, 1}));
}

TEST_F(TileMapTest, GlobalIdsFindTheirTileSet) {
    tiles->tileSets = {Set(8, 4), Set(4, 2)};
    // Matched to tileSets by index: the first set holds ids 1 to 8 and the second 20 to 23, so 9
    // to 19 fall in a gap and belong to neither.
    tiles->firstIds = {1, 20};
    struct Case {
        int id;
        int set;  // -1: none
        int local;
    } cases[] = {{0, -1, 0},  {1, 0, 0},  {8, 0, 7},  {9, -1, 0},
                 {19, -1, 0}, {20, 1, 0}, {23, 1, 3}, {24, -1, 0}};
    for (const Case& c : cases) {
        int local = -1;
        const TileSet* found = tiles->FindTileSet(c.id, local);
        EXPECT_EQ(found, c.set < 0 ? nullptr : tiles->tileSets[static_cast<std::size_t>(c.set)].get())
            << c.id;
        if (found) {
            EXPECT_EQ(local, c.local) << c.id;
        }
    }
}

TEST(TileSetTest, TilesAreCutFromTheGridWithMarginAndSpacing) {
    std::shared_ptr<const TileSet> set = Set(8, 4);
    EXPECT_EQ(set->TileRect(0), (PixelRect{2, 2, 16, 16}));
    // Tile 5 of 4 columns is column 1, row 1, so both offsets are 2 + 18 = 20.
    EXPECT_EQ(set->TileRect(5), (PixelRect{20, 20, 16, 16}));
    // The last tile is 7; an index past it yields an empty rectangle and, below, no collision.
    EXPECT_EQ(set->TileRect(8), PixelRect{});
    EXPECT_FALSE(set->Collides(1));
    EXPECT_TRUE(set->Collides(2));
    EXPECT_FALSE(set->Collides(8));
    EXPECT_EQ(set->ClassOf(1), "Coin");
    EXPECT_EQ(set->ClassOf(2), "");
}

TEST_F(TileMapTest, AClonedTileMapHasItsOwnCopyOfTheTiles) {
    tiles->tileSets = {Set(8, 4)};
    tiles->firstIds = {1};
    tiles->SetTile(1, 1, {3, true});
    SceneObject& copy = world.Clone(tiles->GetObject());
    TileMap& copied = *copy.GetComponent<TileMap>();
    EXPECT_EQ(copied.GetTile(1, 1), (Tile{3, true}));
    // The clone shares the tile set pointers; the cells alone are its own, as the write below
    // shows.
    EXPECT_EQ(copied.tileSets, tiles->tileSets);
    copied.SetTile(1, 1, {4});
    EXPECT_EQ(tiles->GetTile(1, 1), (Tile{3, true}));
}

}  // namespace
}  // namespace ember::test
