// What a designer draws in Tiled beyond points: object templates, rectangles that size a trigger,
// and the map saved in the wrong format.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/physics/box_collider_2d.hpp"
#include "tests/unit/tiled/tiled_test_support.hpp"

namespace ember::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Every test here puts its objects in one object layer, "Things", builds the map into the base
// fixture's world and then looks the placed objects up by name. What sits on disk before a test
// body runs is the base fixture's files plus the Zone prefab and the coin template.
class TiledDrawn : public TiledTest {
protected:
    TiledDrawn() {
        // The trigger's size of 1 x 1 and offset of 0.5 differ from what the drawn rectangle
        // gives, so a test can tell the prefab's values from the rectangle's.
        Write("prefabs/Zone.prefab.json", R"({"name": "Zone", "components": [
            {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [1, 1], "offset": [0, 0.5]}},
            {"type": "TdMover", "fields": {"label": "zone"}}]})");
        // Speed 3 and hits 2 differ from TdMover's own defaults of 1 and 0, so finding them on a
        // placed object shows that they came from the template.
        Write("levels/templates/coin.tj", R"({"type": "template", "object": {"name": "Coin", "type": "Coin",
            "width": 0, "height": 0, "point": true, "rotation": 0, "visible": true,
            "properties": [{"name": "TdMover.speed", "type": "float", "value": 3},
                           {"name": "TdMover.hits", "type": "int", "value": 2}]}})");
    }

    // Returns the problems found; an empty list means the map is live in world. Each call
    // overwrites the same levels/drawn.tmj, so a test can call it repeatedly with different
    // objects.
    std::vector<std::string> Build(const std::string& objects) {
        return BuildMapText("drawn", MapJson(16, 10, ObjectLayerJson(1, "Things", objects), ExternalTileSetJson(1)));
    }

    // The prefix must match the layer name used when the map was written. A missing object throws
    // instead of returning null, which fails the test with the path in the message and lets
    // callers chain on the result.
    SceneObject& At(const std::string& path) {
        SceneObject* object = world.FindByPath("Level/Things/" + path);
        if (!object) throw std::runtime_error("no object " + path);
        return *object;
    }
};

TEST_F(TiledDrawn, ATemplateInstanceIsTheTemplatesObjectUnderItsOwnKeys) {
    ASSERT_THAT(Build(R"({"id": 1, "template": "templates/coin.tj", "x": 32, "y": 32,
                          "properties": [{"name": "TdMover.hits", "type": "int", "value": 5}]},
                         {"id": 2, "template": "templates/coin.tj", "name": "Spare", "x": 64, "y": 48})"),
                IsEmpty());
    // The first instance has no name of its own, so it is found under the template's name, "Coin".
    const TdMover& first = *At("Coin").GetComponent<TdMover>();
    const TdMover& spare = *At("Spare").GetComponent<TdMover>();
    EXPECT_EQ(first.label, "coin") << "the template's class places its prefab";
    EXPECT_EQ(first.speed, 3.0f) << "a property the instance leaves alone";
    EXPECT_EQ(first.hits, 5) << "the instance's own property wins";
    EXPECT_EQ(spare.hits, 2);
    // Tiled measures y down from the top and the world measures it up from the bottom: x is 64 /
    // 16 = 4, and y is 10 rows - 48 / 16 = 7.
    EXPECT_EQ(ToVector2(At("Spare").GetTransform().Position()), Vector2(4, 7)) << "the instance's own place";
}

TEST_F(TiledDrawn, ATemplatesTileIsRenumberedIntoTheMapsCopyOfItsTileSet) {
    // The map numbers the template's tile set from 9 (a plain set of 8 tiles comes first), so the
    // template's gid 5 (tile 4, the Coin) is the map's 13.
    Write("levels/plain_tiles.tsj", R"({"columns": 4, "image": "small_tiles.png", "imageheight": 32,
        "imagewidth": 64, "margin": 0, "name": "plain", "spacing": 0, "tilecount": 8, "tileheight": 16,
        "tilewidth": 16, "type": "tileset"})");
    // The source is relative to the template's folder, so "../small_tiles.tsj" is the same file
    // that the map in levels/ calls "small_tiles.tsj".
    Write("levels/templates/coin_tile.tj", R"({"type": "template",
        "tileset": {"firstgid": 1, "source": "../small_tiles.tsj"},
        "object": {"gid": 5, "width": 16, "height": 16, "rotation": 0, "visible": true}})");
    const std::string sets = R"({"firstgid": 1, "source": "plain_tiles.tsj"}, )" + ExternalTileSetJson(9);
    // The second instance's gid 2 is already in the map's numbering: it falls in the plain set's
    // range of 1 to 8, whose tiles have no class, so no Coin prefab is placed.
    ASSERT_THAT(BuildMapText("drawn", MapJson(16, 10, ObjectLayerJson(1, "Things", R"(
        {"id": 1, "name": "Dropped", "template": "templates/coin_tile.tj", "x": 32, "y": 48},
        {"id": 2, "name": "Swapped", "template": "templates/coin_tile.tj", "x": 32, "y": 48, "gid": 2})"), sets)),
                IsEmpty());
    // This has to be an ASSERT, because the next line dereferences the same pointer.
    ASSERT_NE(At("Dropped").GetComponent<TdMover>(), nullptr) << "the tile's class, found in the map's numbering";
    EXPECT_EQ(At("Dropped").GetComponent<TdMover>()->label, "coin");
    EXPECT_EQ(At("Swapped").Components().size(), 1u) << "a tile the instance chose is the map's own: a plain marker";
}

TEST_F(TiledDrawn, ARectangleSizesTheTriggerOfWhatItPlaces) {
    // All four objects share one corner. "Pinned" has no extent, "Typed" sets the size through a
    // property as well as the rectangle, and "Boxed" places Bat, a prefab without a BoxCollider2D.
    ASSERT_THAT(Build(R"({"id": 1, "name": "Drawn", "type": "Zone", "x": 16, "y": 32, "width": 64, "height": 32},
                         {"id": 2, "name": "Pinned", "type": "Zone", "x": 16, "y": 32, "point": true},
                         {"id": 3, "name": "Typed", "type": "Zone", "x": 16, "y": 32, "width": 64, "height": 32,
                          "properties": [{"name": "BoxCollider2D.size", "type": "string", "value": "[9, 9]"}]},
                         {"id": 4, "name": "Boxed", "type": "Bat", "x": 16, "y": 32, "width": 64, "height": 32})"),
                IsEmpty());
    const BoxCollider2D& drawn = *At("Drawn").GetComponent<BoxCollider2D>();
    EXPECT_EQ(drawn.size, Vector2(4, 2)) << "64 x 32 pixels of 16-pixel cells";
    // The object itself moves to the rectangle's middle, so keeping the prefab's offset of 0.5
    // would leave the trigger half a cell above the drawn area.
    EXPECT_EQ(drawn.offset, Vector2(0, 0)) << "centred where the rectangle's middle places it";
    // The rectangle's middle is at pixel (16 + 32, 32 + 16) = (48, 48), which is x = 3 and y = 10
    // - 3 = 7.
    EXPECT_EQ(ToVector2(At("Drawn").GetTransform().Position()), Vector2(3, 7));
    const BoxCollider2D& pinned = *At("Pinned").GetComponent<BoxCollider2D>();
    EXPECT_EQ(pinned.size, Vector2(1, 1)) << "a point keeps the prefab's trigger";
    EXPECT_EQ(pinned.offset, Vector2(0, 0.5f));
    EXPECT_EQ(At("Typed").GetComponent<BoxCollider2D>()->size, Vector2(9, 9)) << "a typed size still wins";
    EXPECT_EQ(At("Boxed").GetComponent<BoxCollider2D>(), nullptr) << "no trigger, nothing to size";
}

TEST_F(TiledDrawn, FilesInTheWrongFormNameTheFixInTiled) {
    struct Case {
        std::string what, objects, problem;
    };
    Write("levels/templates/xml.tx", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<template>\n</template>\n");
    // This one is valid JSON, so it gets past parsing and is refused for its type.
    Write("levels/templates/map.tj", R"({"type": "map", "width": 1})");
    // Each problem is the text that the error must contain. Objects without a name show as empty
    // quotes after their id. The last case stops after the path, leaving the rest of that message
    // unchecked; from levels/, its three steps up end above the data folder's parent.
    const std::vector<Case> cases = {
        {"an XML template", R"({"id": 1, "template": "templates/xml.tx", "x": 1, "y": 1})",
         R"(object 1 "": key "template": "templates/xml.tx": this is Tiled's XML form (TMX), not JSON)"},
        {"not a template", R"({"id": 1, "name": "A", "template": "templates/map.tj", "x": 1, "y": 1})",
         R"(object 1 "A": key "template": "templates/map.tj": expected a Tiled template)"},
        {"a template out of the data folder", R"({"id": 1, "template": "../../../t.tj", "x": 1, "y": 1})",
         R"(object 1 "": key "template": "../../../t.tj": )"},
    };
    for (const Case& c : cases) {
        // ElementsAre with one matcher also demands exactly one error, so a bad template must not
        // set off follow-up messages.
        EXPECT_THAT(Build(c.objects), ElementsAre(HasSubstr(c.problem))) << c.what;
    }
    // Here the map file itself is XML, so it is written directly instead of through Build, which
    // would wrap the text in a JSON map.
    Write("levels/saved.tmj", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.8\"></map>\n");
    EXPECT_THAT(BuildMap("levels/saved.tmj"),
                ElementsAre(HasSubstr("data/levels/saved.tmj: this is Tiled's XML form (TMX), not JSON: open it in "
                                      "Tiled and save it again with File > Save As, choosing \"JSON map files")));
}

}  // namespace
}  // namespace ember::test
