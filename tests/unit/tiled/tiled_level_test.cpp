/*
 * Builds Tiled maps and scene files into a world and checks the objects, components and references
 * that result. Most tests share one path: build a map or scene from the fixture's data folder,
 * require an empty error list, then look objects up by their path. The small map covers the usual
 * content, while maps written as JSON inside a test cover single rules such as property overrides,
 * layer offsets and collider switches.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "platform/render/tile_map.hpp"
#include "platform/scene/scene_file_build.hpp"
#include "tests/unit/tiled/tiled_test_support.hpp"

namespace ember::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// World position without its depth, so a place in the map's plane can be compared whatever z a
// prefab brings.
Vector2 Position(const SceneObject* object) {
    return ToVector2(object->GetTransform().Position());
}

class TiledLevel : public TiledTest {
protected:
    SceneObject& Find(const std::string& path) {
        SceneObject* object = world.FindByPath(path);
        // The check records which path is missing. The throw then ends the test, since a fatal
        // ASSERT cannot be used in a function that returns a value and there is no object to refer
        // to.
        EXPECT_NE(object, nullptr) << path;
        if (!object) throw std::runtime_error("no object " + path);
        return *object;
    }
};

TEST_F(TiledLevel, TheSmallMapBuildsItsLayersAndObjects) {
    ASSERT_THAT(BuildMap("levels/small.tmj"), IsEmpty());
    SceneObject& level = Find("Level");
    std::vector<std::string> layers;
    for (SceneObject* child : level.Children()) layers.push_back(child->Name());
    EXPECT_THAT(layers, ElementsAre("Background", "Ground", "Actors"));
    EXPECT_EQ(Find("Level/Ground").Tag(), "TileMap");
    EXPECT_EQ(Find("Level/Background").Tag(), "TileMap");
    EXPECT_EQ(Find("Level/Ground").Layer(), 8);  // physicsLayer "Ground"

    // A class names a prefab; a tile object takes its tile's class; an object without one is a marker.
    SceneObject& bat = Find("Level/Actors/Enemies/Bat");
    SceneObject& coin = Find("Level/Actors/Enemies/Coin");
    SceneObject& edge = Find("Level/Actors/Markers/PatrolEdge");
    SceneObject& spot = Find("Level/Actors/Markers/TeleportSpot");
    EXPECT_EQ(bat.Tag(), "Enemy");
    EXPECT_EQ(bat.GetComponent<TdMover>()->label, "bat");
    ASSERT_NE(bat.FindChild("Wing"), nullptr);
    EXPECT_EQ(coin.GetComponent<TdMover>()->label, "coin");
    EXPECT_TRUE(edge.Components().size() == 1 && spot.Components().size() == 1);  // the transform alone

    EXPECT_EQ(Position(&bat), Vector2(6.5f, 6.5f));
    EXPECT_EQ(bat.GetTransform().Position().z, 2.0f);  // the prefab's depth stays
    EXPECT_EQ(Position(&coin), Vector2(10.5f, 5.5f));
    EXPECT_EQ(Position(&edge), Vector2(12.5f, 5.5f));
    EXPECT_EQ(Position(&spot), Vector2(2.5f, 8.0f));

    // Properties set fields; an object property is a reference to the placed object.
    const TdMover& mover = *bat.GetComponent<TdMover>();
    EXPECT_FLOAT_EQ(mover.speed, 2.5f);
    EXPECT_EQ(mover.target.Get(), &edge);
}

TEST_F(TiledLevel, TileLayersKeepTheirTilesWithYUpAndFlipsMaskedOff) {
    ASSERT_THAT(BuildMap("levels/small.tmj"), IsEmpty());
    const TileMap& ground = *Find("Level/Ground").GetComponent<TileMap>();
    const TileMap& back = *Find("Level/Background").GetComponent<TileMap>();
    EXPECT_EQ(ground.width, 16);
    EXPECT_EQ(ground.height, 10);
    ASSERT_EQ(ground.tileSets.size(), 1u);
    EXPECT_EQ(ground.tileSets[0]->Layout().imagePath, "levels/small_tiles.png");
    EXPECT_EQ(ground.firstIds, std::vector<int>{1});
    // Cells are asked for in world rows, counted from the bottom, so Tiled's row r of this 10-row
    // map is row 9 - r here. An empty cell and one off the grid both give a default tile.
    struct Case {
        const TileMap* map;
        int x, y;
        Tile tile;
    } cases[] = {
        {&ground, 0, 0, {1}},                       // Tiled's bottom row, 9, is the world's row 0
        {&ground, 3, 1, {2}},                       // the grass above it
        {&ground, 15, 1, {2, true, false, false}},  // grass mirrored left-right: its id stays 2
        {&ground, 5, 4, {3}},                       // Tiled's row 5
        {&ground, 0, 6, {7}},                       // the top of the wall, Tiled's row 3
        {&ground, 1, 6, {}},
        {&back, 12, 3, {8, false, true, false}},  // water upside down
        {&ground, 16, 0, {}},                     // off the grid
    };
    for (const Case& c : cases) EXPECT_EQ(c.map->GetTile(c.x, c.y), c.tile) << c.x << "," << c.y;
    int local = -1;
    // Tile 2 in a set whose first id is 1 is local tile 2 - 1 = 1. The cell is mirrored, so this
    // also shows that the flip does not get into the id used for the lookup.
    EXPECT_EQ(ground.FindTileSet(ground.GetTile(15, 1).id, local), ground.tileSets[0].get());
    EXPECT_EQ(local, 1);
    EXPECT_EQ(back.sortingOrder, 0);  // tile layers draw in Tiled's order
    EXPECT_EQ(ground.sortingOrder, 1);
}

TEST_F(TiledLevel, ASolidLayerGetsMergedCollidersOnAStaticBody) {
    ASSERT_THAT(BuildMap("levels/small.tmj"), IsEmpty());
    SceneObject& ground = Find("Level/Ground");
    ASSERT_NE(ground.GetComponent<Rigidbody2D>(), nullptr);
    EXPECT_EQ(ground.GetComponent<Rigidbody2D>()->bodyType, BodyType::Static);
    // Offsets are the middles of the boxes: offset (8, 1) with size (16, 2) covers x 0 to 16 and y
    // 0 to 2. The wall's (0.5, 4.5) with (1, 5) covers y 2 to 7, so it stands on the floor box
    // without overlapping it. The order of the boxes is left open.
    std::vector<std::pair<Vector2, Vector2>> boxes;  // offset, size
    for (BoxCollider2D* box : ground.GetComponents<BoxCollider2D>())
        boxes.push_back({box->offset, box->size});
    // The two bottom rows, the wall (the flower beside it does not collide) and the platform.
    EXPECT_THAT(boxes, UnorderedElementsAre(std::pair{Vector2(8, 1), Vector2(16, 2)},
                                            std::pair{Vector2(0.5f, 4.5f), Vector2(1, 5)},
                                            std::pair{Vector2(7, 4.5f), Vector2(4, 1)}));
    // Without a physicsLayer a tile layer does not collide.
    EXPECT_EQ(Find("Level/Background").GetComponent<BoxCollider2D>(), nullptr);
    EXPECT_EQ(Find("Level/Background").GetComponent<Rigidbody2D>(), nullptr);
}

TEST_F(TiledLevel, ThingsFallingOntoTheGroundStopOnItsColliders) {
    // A local, so it is destroyed before the fixture's world. It is added and provided ahead of
    // the map, so that the level and the crates go live with physics present.
    PhysicsWorld physics(world);
    world.AddSystem(physics);
    world.Provide<PhysicsWorld>(physics);
    ASSERT_THAT(BuildMap("levels/small.tmj"), IsEmpty());
    struct Case {
        float x;
        // The top of what lies below plus half a crate: 2 + 0.5 = 2.5 on the ground, 5 + 0.5 = 5.5
        // on the platform.
        float restingY;                                 // the box's middle when it lies on what is below it
    } cases[] = {{12, 2.5f}, {7, 5.5f}, {2.5f, 2.5f}};  // the ground; the platform; beside the flower
    std::vector<SceneObject*> crates;
    for (const Case& c : cases) {
        SceneObject& crate = world.CreateObject("Crate");
        crate.GetTransform().SetLocalPosition({c.x, 8, 0});
        crate.AddComponent<Rigidbody2D>();
        crate.AddComponent<BoxCollider2D>();
        crates.push_back(&crate);
    }
    // 180 frames of 0.02 s are 3.6 s, in which the crates must fall from y 8 and settle.
    for (int frame = 0; frame < 180; ++frame) world.RunFrame(0.02);
    for (std::size_t i = 0; i < crates.size(); ++i)
        EXPECT_NEAR(crates[i]->GetTransform().Position().y, cases[i].restingY, 0.05) << cases[i].x;
    // The physics goes first at the end of the test: nothing may use it after.
    world.ClearScene();
    world.RemoveSystem(physics);
}

TEST_F(TiledLevel, ASceneFileNamesItsMapAndTheMapJoinsUnderLevel) {
    // The camera's target comes from the map, whose root is placed after the camera, so the path
    // can be resolved only once both are there.
    Write("scenes/1Game.scene.json", R"({"map": "levels/small.tmj", "objects": [
        {"name": "Camera", "components": [{"type": "TdMover", "fields": {"target": "Level/Actors/Enemies/Bat"}}]}]})");
    ASSERT_THAT(BuildScene("1Game"), IsEmpty());
    ASSERT_EQ(world.SceneRoots().size(), 2u);
    EXPECT_EQ(world.SceneRoots()[0]->Name(), "Camera");
    EXPECT_EQ(world.SceneRoots()[1]->Name(), "Level");
    EXPECT_EQ(Find("Camera").GetComponent<TdMover>()->target.Get(), &Find("Level/Actors/Enemies/Bat"));
}

TEST_F(TiledLevel, ALevelSceneMayBeItsMapAlone) {
    Write("scenes/2Game.scene.json", R"({"map": "levels/small.tmj"})");
    ASSERT_THAT(BuildScene("2Game"), IsEmpty());
    EXPECT_NE(world.FindByPath("Level/Actors/Markers/PatrolEdge"), nullptr);
}

TEST_F(TiledLevel, AnAsynchronousLoadSpreadsTheMapsObjectsOverSteps) {
    Write("scenes/3Game.scene.json", R"({"map": "levels/small.tmj", "objects": []})");
    auto prefabs = std::make_shared<PrefabLibrary>(Root());
    auto build = SceneFileBuild::ForScene(world, Context(), prefabs, SceneFilePath(Root(), "3Game"));
    build->SetObjectsPerStep(2);
    std::vector<float> progress;
    // Steps the build by hand, since BuildScene would hide the single steps. The loop ends only
    // when a step returns 1 or more; errors are looked at after that.
    for (float p = 0; p < 1.0f;) progress.push_back(p = build->Step());
    ASSERT_THAT(build->Errors(), IsEmpty());
    // Level, 3 layers, 2 object layers, 4 placed objects and the bat's wing: 11 objects, 2 a step.
    EXPECT_EQ(build->ObjectCount(), 11u);
    // 11 objects at 2 a step take 6 steps, the last for a single object; one step on either side
    // makes 8.
    EXPECT_EQ(progress.size(), 1u + 6u + 1u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
}

// A property is named Component.field for the placed root, with the child's name and a colon in
// front for a child, as in Wing:TdMover.label. The names tag, layer and active stand without a
// component. The waypoint comes as text holding a JSON list. Object id 0 means no object, and id 1
// is the boss itself.
TEST_F(TiledLevel, PropertiesOverrideFieldsOfTheRootAndOfChildren) {
    std::string objects =
        R"({"id": 1, "name": "Boss", "type": "Bat", "x": 16, "y": 16, "width": 16, "height": 16,
        "rotation": 0, "visible": true, "properties": [
          {"name": "TdMover.hits", "type": "int", "value": 7},
          {"name": "TdMover.angry", "type": "bool", "value": true},
          {"name": "TdMover.tint", "type": "color", "value": "#80ff0000"},
          {"name": "TdMover.waypoint", "type": "string", "value": "[3, 4.5]"},
          {"name": "TdMover.label", "type": "string", "value": "boss"},
          {"name": "Wing:TdMover.label", "type": "string", "value": "big wing"},
          {"name": "Wing:TdMover.partner", "type": "object", "value": 1},
          {"name": "TdMover.target", "type": "object", "value": 0},
          {"name": "tag", "type": "string", "value": "Boss"},
          {"name": "layer", "type": "string", "value": "Platforms"},
          {"name": "Wing:active", "type": "bool", "value": false}]})";
    ASSERT_THAT(
        BuildMapText("props", MapJson(4, 4, ObjectLayerJson(1, "Actors", objects), ExternalTileSetJson())),
        IsEmpty());
    // The map's name replaces the prefab's on the root, while the child keeps the name Wing.
    SceneObject& boss = Find("Level/Actors/Boss");
    SceneObject& wing = Find("Level/Actors/Boss/Wing");
    const TdMover& mover = *boss.GetComponent<TdMover>();
    EXPECT_EQ(mover.hits, 7);
    EXPECT_TRUE(mover.angry);
    EXPECT_EQ(mover.tint, (Color{1, 0, 0, 128 / 255.0f}));  // Tiled writes the alpha first
    EXPECT_EQ(mover.waypoint, Vector2(3, 4.5f));
    EXPECT_EQ(mover.label, "boss");
    EXPECT_EQ(mover.target.Get(), nullptr);
    EXPECT_EQ(boss.Tag(), "Boss");
    EXPECT_EQ(boss.Layer(), 9);
    EXPECT_EQ(wing.GetComponent<TdMover>()->label, "big wing");
    EXPECT_FALSE(wing.ActiveSelf());
    // A reference to an object finds the component of the field's kind on it.
    EXPECT_EQ(wing.GetComponent<TdMover>()->partner.Get(), boss.GetComponent<TdMover>());
}

TEST_F(TiledLevel, ReferencesPointForwardsAndAcrossLayers) {
    // Object 9 stands in a later layer than the coins that refer to it, so a reference cannot be
    // bound at the moment its owner is created.
    std::string enemies = R"({"id": 5, "name": "A", "type": "Coin", "x": 0, "y": 0, "width": 0, "height": 0,
        "properties": [{"name": "TdMover.target", "type": "object", "value": 9}]},
        {"id": 6, "name": "B", "type": "Coin", "x": 0, "y": 0, "width": 0, "height": 0,
         "properties": [{"name": "TdMover.target", "type": "string", "value": "Level/Markers/Spot"}]})";
    std::string markers =
        R"({"id": 9, "name": "Spot", "point": true, "x": 8, "y": 8, "width": 0, "height": 0})";
    std::string layers =
        ObjectLayerJson(1, "Enemies", enemies) + "," + ObjectLayerJson(2, "Markers", markers);
    ASSERT_THAT(BuildMapText("refs", MapJson(4, 4, layers, ExternalTileSetJson())), IsEmpty());
    EXPECT_EQ(Find("Level/Enemies/A").GetComponent<TdMover>()->target.Get(), &Find("Level/Markers/Spot"));
    // A path written in the map starts at its Level root.
    EXPECT_EQ(Find("Level/Enemies/B").GetComponent<TdMover>()->target.Get(), &Find("Level/Markers/Spot"));
}

TEST_F(TiledLevel, MarkersAreNamedObjectsAtTheirPlace) {
    std::string objects = R"({"id": 3, "name": "FirePoint", "point": true, "x": 16, "y": 32},
        {"id": 4, "name": "", "point": true, "x": 0, "y": 0,
         "properties": [{"name": "tag", "type": "string", "value": "Respawn"}]})";
    ASSERT_THAT(
        BuildMapText("marks", MapJson(4, 4, ObjectLayerJson(1, "Points", objects), ExternalTileSetJson())),
        IsEmpty());
    // Tiled measures in pixels from the top left: (16, 32) in a map of 4 rows of 16-pixel cells is
    // x 16 / 16 = 1 and y 4 - 32 / 16 = 2.
    EXPECT_EQ(Position(&Find("Level/Points/FirePoint")), Vector2(1, 2));
    // An empty name is replaced by one made from the object's id.
    SceneObject& unnamed = Find("Level/Points/Object 4");
    EXPECT_EQ(unnamed.Tag(), "Respawn");
    EXPECT_EQ(Position(&unnamed), Vector2(0, 4));
    EXPECT_EQ(world.FindWithTag("Respawn"), &unnamed);
}

TEST_F(TiledLevel, APhysicsLayerPropertyGivesTheLayerAndSwitchesCollidersOn) {
    // Two rows of four cells, the top one first: only the bottom row, indexes 4 to 7, is filled.
    // Its cells merge, hence a single collider wherever collisions are on.
    std::vector<std::uint32_t> floor(4 * 2, 0);
    for (int x = 0; x < 4; ++x) floor[4 + x] = 1;
    // Naming a physics layer switches colliders on, but an explicit "collides" decides: false
    // leaves layer 8 without colliders, true gives them on layer 0. A string goes through the
    // layer lookup of the fixture's context, an int is the layer number itself.
    struct Case {
        const char* properties;
        int layer;
        bool colliders;
    } cases[] = {
        {"", 0, false},
        {R"({"name": "physicsLayer", "type": "string", "value": "Platforms"})", 9, true},
        {R"({"name": "physicsLayer", "type": "int", "value": 12})", 12, true},
        {R"({"name": "physicsLayer", "type": "string", "value": "Ground"},
            {"name": "collides", "type": "bool", "value": false})",
         8, false},
        {R"({"name": "collides", "type": "bool", "value": true})", 0, true},
    };
    int index = 0;
    for (const Case& c : cases) {
        std::string name = "layer" + std::to_string(index++);
        std::string map =
            MapJson(4, 2, TileLayerJson(1, "Tiles", 4, 2, floor, c.properties), ExternalTileSetJson());
        ASSERT_THAT(BuildMapText(name, map), IsEmpty()) << c.properties;
        // Each pass adds another Level root to the same world, so the newest is taken from the
        // back; a lookup by path could find an earlier map's.
        SceneObject* tiles = world.SceneRoots().back()->FindChild("Tiles");
        ASSERT_NE(tiles, nullptr);
        EXPECT_EQ(tiles->Layer(), c.layer) << c.properties;
        EXPECT_EQ(tiles->GetComponents<BoxCollider2D>().size(), c.colliders ? 1u : 0u) << c.properties;
    }
}

TEST_F(TiledLevel, LayerOffsetsGroupsAndLooksCarryOver) {
    // Inner has no "visible" key of its own, so it is hidden through its group. Opacities
    // multiply, 0.5 * 0.5 = 0.25, and end up as the alpha of the color.
    std::string inner = R"({"id": 3, "name": "Inner", "type": "tilelayer", "width": 2, "height": 2,
        "data": [1, 1, 1, 1], "offsetx": 16, "offsety": -32, "tintcolor": "#ff8000", "opacity": 0.5})";
    std::string group = R"({"id": 2, "name": "Group", "type": "group", "visible": false, "opacity": 0.5,
        "offsetx": 32, "offsety": 0, "layers": [)" +
                        inner + "]}";
    ASSERT_THAT(BuildMapText("groups", MapJson(2, 2, group, ExternalTileSetJson())), IsEmpty());
    SceneObject& layer = Find("Level/Group/Inner");
    EXPECT_EQ(Position(&layer), Vector2(3, 2));  // (2, 0) from the group, (1, 2) of its own: y up
    const TileMap& tiles = *layer.GetComponent<TileMap>();
    EXPECT_EQ(tiles.color, (Color{1, 128 / 255.0f, 0, 0.25f}));
    EXPECT_FALSE(tiles.Enabled());  // hidden layers are not drawn; the object stays active
    EXPECT_TRUE(layer.ActiveSelf());
}

TEST_F(TiledLevel, ASceneFileMayGiveAHandMadeTileMapItsTileSet) {
    // The cells hold tile ids with flip flags in high bits: 1073741826 is 2^30 + 2. In this field
    // that bit is the left-right flip, whereas in the gid of a map object it is the up-down one.
    Write("scenes/Room.scene.json",
          R"({"objects": [{"name": "Sign", "components": [{"type": "TileMap", "fields": {
        "tileSets": ["levels/small_tiles.tsj"], "firstIds": [1], "width": 2, "height": 1, "cells": [5, 1073741826]}}]}]})");
    ASSERT_THAT(BuildScene("Room"), IsEmpty());
    const TileMap& tiles = *Find("Sign").GetComponent<TileMap>();
    ASSERT_EQ(tiles.tileSets.size(), 1u);
    EXPECT_EQ(tiles.tileSets[0]->Path(), "levels/small_tiles.tsj");
    // Cell 5 minus the first id 1 is local tile 4, the number a tile set keeps its classes by.
    EXPECT_EQ(tiles.tileSets[0]->ClassOf(4), "Coin");
    EXPECT_EQ(tiles.GetTile(0, 0), Tile{5});
    EXPECT_EQ(tiles.GetTile(1, 0), (Tile{2, true, false, false}));
}

}  // namespace
}  // namespace ember::test
