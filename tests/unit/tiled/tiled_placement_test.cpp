/*
 * Checks how the pixel coordinates of Tiled's objects become positions, rotations and scales in
 * the world. A table of object snippets is joined into one object layer of a 10 by 10 map, built
 * once, and each result is found again by a name made from its row. The unit conversion is also
 * tested directly, without a world, and the last test covers flipped tile objects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/detail/tiled_placement.hpp"
#include "tests/unit/tiled/tiled_test_support.hpp"

namespace ember::test {
namespace {

using ::testing::IsEmpty;

// Where Tiled's objects land in the world: one cell per unit, y up from the map's bottom edge,
// points at the point, boxes and tiles at their middle, turned with them.
struct PlacementCase {
    const char* what;
    const char* object;  // the keys after "id" and "name"
    Vector2 position;
    float rotation;  // degrees about z, counter-clockwise
};

// The rectangle turned by 90, worked through: its middle lies (16, 8) pixels from the corner at
// (32, 32). Turned clockwise with y down, that becomes (-8, 16), so the middle is at pixel (24,
// 48), which is x 24 / 16 = 1.5 and y 10 - 48 / 16 = 7. Clockwise in Tiled is negative about z.
const PlacementCase kPlacements[] = {
    {"a point", R"("point": true, "x": 32, "y": 48, "width": 0, "height": 0)", {2, 7}, 0},
    {"a point on the top edge", R"("point": true, "x": 0, "y": 0)", {0, 10}, 0},
    {"a point on the bottom edge", R"("point": true, "x": 160, "y": 160)", {10, 0}, 0},
    {"a rectangle", R"("x": 0, "y": 0, "width": 32, "height": 16)", {1, 9.5f}, 0},
    {"an ellipse", R"("ellipse": true, "x": 64, "y": 0, "width": 16, "height": 32)", {4.5f, 9}, 0},
    {"a tile object, anchored bottom-left",
     R"("gid": 1, "x": 0, "y": 160, "width": 16, "height": 16)",
     {0.5f, 0.5f},
     0},
    {"a wide tile object", R"("gid": 2, "x": 32, "y": 80, "width": 32, "height": 16)", {3, 5.5f}, 0},
    {"a rectangle turned clockwise about its top-left corner",
     R"("x": 32, "y": 32, "width": 32, "height": 16, "rotation": 90)",
     {1.5f, 7},
     -90},
    {"a tile turned clockwise about its bottom-left corner",
     R"("gid": 1, "x": 64, "y": 64, "width": 16, "height": 16, "rotation": 90)",
     {4.5f, 5.5f},
     -90},
    {"a point keeps its place when turned",
     R"("point": true, "x": 16, "y": 16, "rotation": 45)",
     {1, 9},
     -45},
    {"a polygon at its origin",
     R"("x": 80, "y": 80, "polygon": [{"x": 0, "y": 0}, {"x": 16, "y": 0}, {"x": 0, "y": 16}])",
     {5, 5},
     0},
    {"a polyline at its origin",
     R"("x": 48, "y": 16, "polyline": [{"x": 0, "y": 0}, {"x": 16, "y": 16}])",
     {3, 9},
     0},
};

class TiledPlacement : public TiledTest {};

TEST_F(TiledPlacement, ObjectsLandWhereTiledShowsThem) {
    std::string objects;
    int id = 1;
    for (const PlacementCase& c : kPlacements) {
        if (id > 1) objects += ",";
        objects += R"({"id": )" + std::to_string(id) + R"(, "name": "o)" + std::to_string(id) + R"(", )" +
                   c.object + "}";
        ++id;
    }
    ASSERT_THAT(
        BuildMapText("places", MapJson(10, 10, ObjectLayerJson(1, "Things", objects), ExternalTileSetJson())),
        IsEmpty());
    // Counts up again from 1, so that o1, o2 and so on meet the table rows they were made from.
    id = 1;
    for (const PlacementCase& c : kPlacements) {
        SceneObject* object = world.FindByPath("Level/Things/o" + std::to_string(id++));
        ASSERT_NE(object, nullptr) << c.what;
        Vector3 position = object->GetTransform().Position();
        EXPECT_NEAR(position.x, c.position.x, 1e-5) << c.what;
        EXPECT_NEAR(position.y, c.position.y, 1e-5) << c.what;
        float turn = object->GetTransform().EulerAngles().z;
        // An angle may come back as 270 where -90 is expected; they differ by 360, whose remainder
        // is 0, so equal turns compare as equal.
        EXPECT_NEAR(std::remainder(turn - c.rotation, 360.0f), 0, 1e-3) << c.what;
    }
}

TEST(TiledUnits, CellsOfAnySizeAreOneUnitWithYUp) {
    struct Case {
        // The map's height in cells, then a cell's width and height in pixels. With {4, 32, 8} the
        // pixel (64, 8) gives x 64 / 32 = 2 and y 4 - 8 / 8 = 3.
        detail::TiledUnits units;
        double x, y;
        Vector2 world;
    } cases[] = {
        {{10, 16, 16}, 0, 0, {0, 10}},
        {{10, 16, 16}, 16, 160, {1, 0}},
        {{4, 32, 8}, 64, 8, {2, 3}},      // non-square cells: each axis by its own size
        {{4, 32, 8}, -32, 40, {-1, -1}},  // outside the map
    };
    for (const Case& c : cases) {
        Vector2 world = c.units.ToWorld(c.x, c.y);
        EXPECT_FLOAT_EQ(world.x, c.world.x);
        EXPECT_FLOAT_EQ(world.y, c.world.y);
    }
    // An offset has no origin: y changes its sign, but the map's height is not added.
    EXPECT_EQ((detail::TiledUnits{4, 32, 8}.ToWorldOffset(64, 16)), Vector2(2, -2));
}

TEST_F(TiledPlacement, MirroredTileObjectsMirrorWhatTheyPlace) {
    // Both gids are tile 1 with a flip flag: 2147483649 is 2^31 + 1, left-right, and 1073741825 is
    // 2^30 + 1, up-down. Each must show as a scale of -1 on one axis.
    std::string objects =
        R"({"id": 1, "name": "Left", "type": "Coin", "gid": 2147483649, "x": 0, "y": 16, "width": 16, "height": 16},
        {"id": 2, "name": "Down", "type": "Coin", "gid": 1073741825, "x": 16, "y": 16, "width": 16, "height": 16})";
    ASSERT_THAT(
        BuildMapText("mirror", MapJson(4, 4, ObjectLayerJson(1, "Coins", objects), ExternalTileSetJson())),
        IsEmpty());
    EXPECT_EQ(world.FindByPath("Level/Coins/Left")->GetTransform().LocalScale(), Vector3(-1, 1, 1));
    EXPECT_EQ(world.FindByPath("Level/Coins/Down")->GetTransform().LocalScale(), Vector3(1, -1, 1));
}

}  // namespace
}  // namespace ember::test
