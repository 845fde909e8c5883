/*
 * Feeds damaged Tiled maps, tile sets and scene files to the loader and checks that each is
 * refused with a message naming the file, the place in it and the reason. Most tests take a good
 * fixture, change one thing in it and build the result, so the error can come from that change
 * alone. Tables hold the changes and the expected messages, and some cases that must load keep the
 * tests from passing by refusing everything. The wording of the messages is part of what is
 * checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/render/tile_map.hpp"
#include "platform/scene/detail/tiled_map_reader.hpp"
#include "tests/unit/tiled/tiled_test_support.hpp"

namespace ember::test {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

// The start of messages about maps built under the name "bad"; the name given to BuildMapText and
// this path must agree.
constexpr const char* kLabel = "data/levels/bad.tmj";

// The fixture with its first `from` replaced by `to` (the fixture must hold `from`).
std::string Changed(std::string text, const std::string& from, const std::string& to) {
    // Just the first match is replaced, so a search text has to be long enough to hit the intended
    // place. "\"width\":16\n}" includes the closing brace to reach the map's own width and not
    // that of a layer.
    std::size_t at = text.find(from);
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and this function
    // returns a string. The test fails here but goes on with the text unchanged, and the check
    // below keeps replace from throwing on npos.
    EXPECT_NE(at, std::string::npos) << "the fixture has no " << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// One edit of the good map and the message it must cause. An empty `expected` turns the case
// round: the edited map has to load without errors.
struct BadCase {
    const char* what;
    const char* from;
    const char* to;
    const char* expected;  // one whole problem, after "data/levels/bad.tmj: "
};

// The search texts match the fixture byte for byte, line breaks and indentation included, so
// saving the fixture again with another layout breaks these cases. Two of the gids replaced carry
// flip bits: 2147483650 is 2^31 + 2, tile 2 mirrored, and 1073741832 is 2^30 + 8. 268435455 is
// 2^28 - 1, the largest number below the four flag bits, so it must be reported whole. Taking one
// "0, " from the 16 x 10 layer leaves 159 of 160 cells.
const BadCase kBadMaps[] = {
    {"a missing key", "\"width\":16\n}", "\"wide\":16\n}", "missing \"width\""},
    {"a key given twice", " \"height\":10,\n \"infinite\"", " \"height\":10,\n \"height\":12,\n \"infinite\"",
     "key \"height\" is given more than once"},
    {"a number as a string", "\"tileheight\":16,", "\"tileheight\":\"16\",",
     "key \"tileheight\": expected a whole number from 1 to 4096, got \"16\""},
    {"a huge size", " \"height\":10,\n \"infinite\"", " \"height\":100000,\n \"infinite\"",
     "key \"height\": expected a whole number from 1 to 4096, got 100000"},
    {"a negative size", "\"width\":16\n}", "\"width\":-16\n}",
     "key \"width\": expected a whole number from 1 to 4096, got -16"},
    {"a number too large for JSON", "\"tilewidth\":16,", "\"tilewidth\":1e999,",
     "the number 1e999 is too large (in tilewidth)"},
    {"a fractional tile size", "\"tilewidth\":16,", "\"tilewidth\":16.5,",
     "key \"tilewidth\": expected a whole number from 1 to 4096, got 16.5"},
    {"another orientation", "\"orthogonal\"", "\"isometric\"",
     "key \"orientation\": only orthogonal maps are read, got \"isometric\""},
    {"another render order", "\"right-down\"", "\"left-up\"",
     "key \"renderorder\": only \"right-down\" is read, got \"left-up\""},
    {"an infinite map", "\"infinite\":false", "\"infinite\":true",
     "key \"infinite\": infinite maps are not read; switch \"Infinite\" off in the map's properties"},
    {"a gid of no tile set", "2147483650", "99",
     "layer 2 \"Ground\": cell (column 15, row 8): gid 99 belongs to no tile set (the sets hold 1 to 8)"},
    {"a gid past the flip bits", "2147483650", "268435455",
     "layer 2 \"Ground\": cell (column 15, row 8): gid 268435455 belongs to no tile set (the sets hold 1 to "
     "8)"},
    {"a gid that is not a number", "1073741832", "\"x\"",
     "layer 1 \"Background\": key \"data\": [108]: expected a gid (a whole number from 0 to 4294967295), got "
     "\"x\""},
    {"a negative gid", "1073741832", "-8",
     "layer 1 \"Background\": key \"data\": [108]: expected a gid (a whole number from 0 to 4294967295), got "
     "-8"},
    {"a cell short", "0, 0],\n         \"height\":10,\n         \"id\":1,",
     "0],\n \"height\":10,\n \"id\":1,",
     "layer 1 \"Background\": key \"data\": holds 159 cells; the layer has 160"},
    {"a layer of another size",
     "\"width\":16,\n         \"x\":0,\n         \"y\":0\n        }, \n        {\n         \"data\"",
     "\"width\":15,\n \"x\":0, \"y\":0}, {\"data\"",
     "layer 1 \"Background\": the layer is 15x10 cells, the map 16x10; every layer of a finite map has the "
     "map's size"},
    {"a missing tile set", "\"source\":\"small_tiles.tsj\"", "\"source\":\"nowhere.tsj\"",
     "tilesets[0]: source \"nowhere.tsj\": no such file"},
    {"a tile set that leaves the data folder", "\"source\":\"small_tiles.tsj\"",
     "\"source\":\"../../small_tiles.tsj\"",
     "tilesets[0]: source \"../../small_tiles.tsj\": \"levels/../../small_tiles.tsj\" leaves the data "
     "folder"},
    {"an XML tile set", "\"source\":\"small_tiles.tsj\"", "\"source\":\"small_tiles.tsx\"",
     "tilesets[0]: source \"small_tiles.tsx\": an XML tile set is not read; export it as a JSON tile set "
     "(.tsj)"},
    {"a missing prefab", "\"type\":\"Bat\"", "\"type\":\"Wolf\"",
     "object 1 \"Bat\": class \"Wolf\": no such prefab (data/prefabs/Wolf.prefab.json)"},
    {"a field of the wrong type", "\"type\":\"float\",\n                                 \"value\":2.5",
     "\"type\":\"string\", \"value\":\"fast\"",
     "object 1 \"Bat\": field TdMover.speed: expected a number, got \"fast\""},
    {"a property value that does not fit its type", "\"value\":2.5", "\"value\":\"fast\"",
     "object 1 \"Bat\": property \"TdMover.speed\": expected a number, got \"fast\""},
    {"an unknown field", "\"TdMover.speed\"", "\"TdMover.sped\"",
     "object 1 \"Bat\": field TdMover.sped: TdMover has no field of this name"},
    {"a component the prefab lacks", "\"TdMover.speed\"", "\"Mover.speed\"",
     "object 1 \"Bat\": field Mover.speed: the prefab gives this object no Mover to override"},
    {"a child the prefab lacks", "\"TdMover.speed\"", "\"Tail:TdMover.speed\"",
     "object 1 \"Bat\": override \"Tail\": prefab \"Bat\" has no object \"Tail\""},
    {"a property that is no field", "\"TdMover.speed\"", "\"speed\"",
     "object 1 \"Bat\": property \"speed\": expected \"Component.field\", \"Child/Path:Component.field\", "
     "active, "
     "tag or layer"},
    {"a reference to no object", "\"value\":3", "\"value\":99",
     "object 1 \"Bat\": property \"TdMover.target\": no object 99 in this map"},
    {"a reference that is not an id", "\"value\":3", "\"value\":\"PatrolEdge\"",
     "object 1 \"Bat\": property \"TdMover.target\": expected an object id, got \"PatrolEdge\""},
    {"an unknown property type", "\"type\":\"float\"", "\"type\":\"double\"",
     "object 1 \"Bat\": property \"TdMover.speed\": unknown property type \"double\""},
    {"two objects with one id",
     "\"gid\":5,\n                         \"height\":16,\n                         \"id\":2,",
     "\"gid\":5, \"height\":16, \"id\":1,", "object 1 \"\": id 1 is also the id of object 1 \"Bat\""},
    {"an object without a place", "\"x\":200,\n", "", "object 3 \"PatrolEdge\": missing \"x\""},
    {"an object far off the map", "\"x\":160", "\"x\":1e300",
     "object 2 \"\": key \"x\": expected a number from -10000000 to 10000000, got 1e300"},
    {"a negative width", "\"width\":48", "\"width\":-48",
     "object 4 \"TeleportSpot\": key \"width\": expected a number from 0 to 10000000, got -48"},
    {"an object without an id", "\"id\":4,\n                         \"name\":\"TeleportSpot\"",
     "\"name\":\"TeleportSpot\"", "layer 5 \"Markers\": objects[1]: missing \"id\""},
    {"an object template that is not there", "\"name\":\"Bat\",", "\"name\":\"Bat\", \"template\":\"bat.tx\",",
     "object 1 \"Bat\": key \"template\": \"bat.tx\": no such file"},
    {"class and type that disagree", "\"type\":\"Bat\",", "\"type\":\"Bat\", \"class\":\"Coin\",",
     "object 1 \"Bat\": \"type\" \"Bat\" and \"class\" \"Coin\" disagree; keep one"},
    {"a marker given a field", "\"name\":\"PatrolEdge\",",
     "\"name\":\"PatrolEdge\", \"properties\":[{\"name\":\"TdMover.speed\", \"type\":\"float\", "
     "\"value\":1}],",
     "object 3 \"PatrolEdge\": property \"TdMover.speed\": the object places no prefab (it has no class), so "
     "it has "
     "no components to set"},
    {"a layer type Tiled does not have", "\"type\":\"group\"", "\"type\":\"folder\"",
     "layer 3 \"Actors\": key \"type\": expected \"tilelayer\", \"objectgroup\", \"group\", \"imagelayer\", "
     "got "
     "\"folder\""},
    {"an image layer", "\"type\":\"group\"", "\"type\":\"imagelayer\"",
     "layer 3 \"Actors\": image layers are not read; draw backgrounds with a tile layer or a prefab with a "
     "sprite"},
    {"an unknown layer property", "\"name\":\"physicsLayer\"", "\"name\":\"physicslayer\"",
     "layer 2 \"Ground\": property \"physicslayer\": not a property of tile layers (physicsLayer, collides, "
     "sortingLayer, sortingOrder, active, tag)"},
    {"an unknown physics layer", "\"value\":\"Ground\"", "\"value\":\"Grund\"",
     "layer 2 \"Ground\": property \"physicsLayer\": \"Grund\" is not a layer name"},
    {"a physics layer out of range", "\"type\":\"string\",\n                 \"value\":\"Ground\"",
     "\"type\":\"int\", \"value\":40",
     "layer 2 \"Ground\": property \"physicsLayer\": layer 40 is outside 0 to 31"},
    {"a name that would break paths", "\"name\":\"Markers\"", "\"name\":\"Mark/ers\"",
     "layer 5 \"Mark/ers\": key \"name\": \"Mark/ers\" holds \"/\", which separates the names of an object "
     "path"},
    {"an opacity above 1", "\"name\":\"Background\",\n         \"opacity\":1",
     "\"name\":\"Background\", \"opacity\":2",
     "layer 1 \"Background\": key \"opacity\": expected a number from 0 to 1, got 2"},
    {"a tile layer of chunks", "\"name\":\"Background\",", "\"name\":\"Background\", \"chunks\":[],",
     "layer 1 \"Background\": key \"chunks\": chunks belong to infinite maps, which are not read"},
    {"text data without an encoding", "\"name\":\"Background\",",
     "\"name\":\"Background\", \"encoding\":\"csv\",", ""},  // csv is how JSON maps store their lists: fine
};

// Adds nothing to TiledTest; it gives these tests a suite name of their own.
class TiledBadInput : public TiledTest {};

TEST_F(TiledBadInput, EachBrokenMapIsRefusedWithFilePlaceAndReason) {
    std::string fixture = ReadFixture("small.tmj");
    for (const BadCase& c : kBadMaps) {
        // Counted anew for each case, because a case that loads may add its map to the world, and
        // a total taken once before the loop would then be wrong.
        std::size_t live = world.SceneRoots().size();
        std::vector<std::string> errors = BuildMapText("bad", Changed(fixture, c.from, c.to));
        if (*c.expected == '\0') {
            // A case that must load ends here, since the checks below are for refused maps.
            EXPECT_THAT(errors, IsEmpty()) << c.what;
            continue;
        }
        // The whole message has to match, from the file to the reason, but other messages may
        // stand beside it, as one edit can upset more than one thing.
        EXPECT_THAT(errors, Contains(std::string(kLabel) + ": " + c.expected)) << c.what;
        // Checks the general form for the further messages too; they may name another file, so no
        // more than the data folder is asked for.
        for (const std::string& error : errors) EXPECT_THAT(error, StartsWith("data/")) << c.what;
        // Refused maps never start: nothing was made live.
        EXPECT_EQ(world.SceneRoots().size(), live) << c.what;
    }
}

TEST_F(TiledBadInput, EveryTruncatedPrefixOfTheMapIsRefusedWithItsPlace) {
    std::string fixture = ReadFixture("small.tmj");
    // Tries each length from 0 to one byte short of the whole. The fixture must therefore end with
    // its closing brace: with a line break after it, the longest prefix would be a complete map
    // and would be accepted.
    for (std::size_t length = 0; length < fixture.size(); ++length) {
        std::vector<std::string> errors;
        // Parses the text directly, without writing a file or building a scene, which keeps a loop
        // over every byte affordable. The path serves for the messages and need not exist on disk.
        detail::ParseTiledMap(Root(), "levels/cut.tmj", std::string_view(fixture).substr(0, length), errors);
        // A text cut anywhere is one syntax error, so a second message would mean that reading
        // went on after the break.
        ASSERT_EQ(errors.size(), 1u) << length;
        EXPECT_THAT(errors[0], StartsWith("data/levels/cut.tmj: ")) << length;
        // With no text at all there is no line to point to, so the line is asked for from length 1
        // on.
        if (length > 0) {
            EXPECT_THAT(errors[0], HasSubstr("line ")) << length;
        }
    }
    // The uncut text must pass, which shows that the refusals above came from the cutting and not
    // from the fixture.
    std::vector<std::string> errors;
    detail::ParseTiledMap(Root(), "levels/small.tmj", fixture, errors);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(TiledBadInput, EveryTruncatedPrefixOfTheTileSetIsRefused) {
    std::string fixture = ReadFixture("small_tiles.tsj");
    std::string map = ReadFixture("small.tmj");
    // Steps of 7 bytes keep the number of rounds down, as each one writes a file and builds the
    // whole map. Length 0 is included, so an empty tile set file is covered.
    for (std::size_t length = 0; length < fixture.size(); length += 7) {
        Write("levels/small_tiles.tsj", fixture.substr(0, length));
        std::vector<std::string> errors = BuildMap("levels/small.tmj");
        // The map itself is intact, so the message has to name the tile set file and not the map
        // that refers to it.
        EXPECT_THAT(errors, Contains(StartsWith("data/levels/small_tiles.tsj: "))) << length;
    }
}

// The numbers follow from the fixture's image: 64 x 32 pixels hold 4 x 2 tiles of 16 x 16, so 8
// tiles fit and a count of 9 does not. Ids then run from 0 to 7, which makes 8 the first one
// refused. Changing the second described tile from id 4 to id 3 makes it repeat the first.
TEST_F(TiledBadInput, TileSetProblemsNameTheTileSetFile) {
    struct Case {
        const char* what;
        const char* from;
        const char* to;
        const char* expected;
    } cases[] = {
        {"a missing image", "\"image\":\"small_tiles.png\"", "\"image\":\"missing.png\"",
         "image \"missing.png\": cannot be read"},
        {"an image that is not a PNG", "\"image\":\"small_tiles.png\"", "\"image\":\"small.tmj\"",
         "image \"small.tmj\": is not a PNG image"},
        {"more tiles than the image holds", "\"tilecount\":8", "\"tilecount\":9",
         "9 tiles of 16x16 pixels in 4 columns do not fit the 64x32 image \"levels/small_tiles.png\""},
        {"a zero tile size", "\"tilewidth\":16", "\"tilewidth\":0",
         "key \"tilewidth\": expected a whole number from 1 to 65536, got 0"},
        {"a tile beyond the count", "\"id\":4,", "\"id\":8,",
         "tiles[1]: key \"id\": expected a whole number from 0 to 7, got 8"},
        {"a tile described twice", "\"id\":4,", "\"id\":3,", "tile 3: described more than once"},
        {"a collides that is no bool", "\"value\":false", "\"value\":\"no\"",
         "tile 3: property \"collides\": expected true or false, got \"no\""},
        {"a tile set of separate images", "\"image\":\"small_tiles.png\",", "",
         "a tile set of separate images is not read; give the tile set one image"},
    };
    std::string fixture = ReadFixture("small_tiles.tsj");
    for (const Case& c : cases) {
        // Starts from the untouched fixture each time and overwrites the file of the previous
        // case, so the faults do not pile up.
        Write("levels/small_tiles.tsj", Changed(fixture, c.from, c.to));
        EXPECT_THAT(BuildMap("levels/small.tmj"),
                    Contains(std::string("data/levels/small_tiles.tsj: ") + c.expected))
            << c.what;
    }
}

TEST_F(TiledBadInput, OverlappingTileSetsAreRefused) {
    // Both sets hold 8 tiles. The first takes gids 1 to 8, so a second one starting at 5 would
    // give gids 5 to 8 two meanings; 9 is the lowest start that would follow on.
    std::string sets = ExternalTileSetJson(1) + "," + ExternalTileSetJson(5);
    // The map has no layers, so no cell can add an error about its gid.
    std::vector<std::string> errors = BuildMapText("bad", MapJson(2, 2, "", sets));
    EXPECT_THAT(
        errors,
        Contains(std::string(kLabel) +
                 ": tilesets[1]: firstgid 5 falls inside the gids of tile set \"small_tiles\" (1 to 8); "
                 "tile sets must follow each other"));
}

TEST_F(TiledBadInput, SomethingOtherThanAMapIsRefused) {
    // These go from sound JSON of the wrong shape, through an object without any keys and one that
    // says it is a tile set, to no text at all.
    for (const char* text : {"[1, 2]", "\"map\"", "{}", "{\"type\": \"tileset\"}", ""}) {
        std::vector<std::string> errors = BuildMapText("bad", text);
        // Needed because the loop below checks nothing when the list is empty, and a map accepted
        // by mistake would then pass.
        ASSERT_FALSE(errors.empty()) << text;
        for (const std::string& error : errors)
            EXPECT_THAT(error, StartsWith(std::string(kLabel) + ": ")) << text;
    }
}

// Here the fault lies in the scene file's "map" key, so the messages begin with the scene file and
// not with the map it names. An absolute path and one that climbs out of the data folder get
// different messages.
TEST_F(TiledBadInput, ASceneNamingAMissingOrUnsafeMapSaysSo) {
    struct Case {
        // Pasted into the scene as raw JSON. That is why the paths carry their own quotes, while 3
        // stands without them and arrives as a number.
        const char* map;
        const char* expected;
    } cases[] = {
        {"\"levels/9.tmj\"", "key \"map\": no map \"levels/9.tmj\" (data/levels/9.tmj)"},
        {"\"../outside.tmj\"", "key \"map\": \"../outside.tmj\" leaves the data folder"},
        {"\"/etc/passwd\"",
         "key \"map\": \"/etc/passwd\" is an absolute path; data paths are relative to the data folder"},
        {"3", "key \"map\": expected the path of a Tiled map (\"levels/1.tmj\"), got 3"},
    };
    for (const Case& c : cases) {
        Write("scenes/Broken.scene.json", std::string(R"({"objects": [], "map": )") + c.map + "}");
        EXPECT_THAT(BuildScene("Broken"),
                    Contains(std::string("data/scenes/Broken.scene.json: ") + c.expected))
            << c.map;
    }
}

// The same 4x2 layer, gids 1 2 3 4 / 0 0 1-mirrored 8, in each encoding Tiled offers.
struct EncodingCase {
    const char* what;
    // Pasted into the layer object as it stands, so one case can set the encoding, the compression
    // and the data together.
    const char* keys;
    const char* problem;  // "" when it loads
};

// In the plain list 2147483649 is 2^31 + 1: the top bit mirrors the cell from left to right and
// the rest is gid 1. The cases that load must all give this same layer. The others go wrong at
// different stages: an unread compression, damaged packed data, too many or too few cells, and a
// "*" at offset 4 of the base64 text, counted from 0.
const EncodingCase kEncodings[] = {
    {"a list", R"("data": [1, 2, 3, 4, 0, 0, 2147483649, 8])", ""},
    {"base64", R"("encoding": "base64", "data": "AQAAAAIAAAADAAAABAAAAAAAAAAAAAAAAQAAgAgAAAA=")", ""},
    {"base64 wrapped in white space",
     R"("encoding": "base64", "data": "\n   AQAAAAIAAAADAAAABAAA\n   AAAAAAAAAAAAAQAAgAgAAAA=\n")", ""},
    {"zlib", R"("encoding": "base64", "compression": "zlib", "data": "eJxjZGBgYAJiZiBmYUAARgaGBg4gDQADuACU")",
     ""},
    {"gzip",
     R"("encoding": "base64", "compression": "gzip", "data": "H4sIAAAAAAACA2NkYGBgAmJmIGZhQABGBoYGDiANAK9wsEUgAAAA")",
     ""},
    {"zstd", R"("encoding": "base64", "compression": "zstd", "data": "KLUv/QBYAAA=")",
     "compression \"zstd\" is not read; save the map with zlib, gzip or none"},
    {"zlib holding a cell too many",
     R"("encoding": "base64", "compression": "zlib", "data": "eJxjZGBgYAJiZiBmYUAARgaGBg4IzQAABgwAlQ==")",
     "the data holds more than the layer's 8 cells"},
    {"zlib cut short", R"("encoding": "base64", "compression": "zlib", "data": "eJxjZGBgYAJiZiBmYUAA")",
     "the compressed data is damaged or cut short"},
    {"gzip data called zlib",
     R"("encoding": "base64", "compression": "zlib", "data": "H4sIAAAAAAACA2NkYGBgAmJmIGZhQABGBoYGDiANAK9wsEUgAAAA")",
     "the compressed data is damaged or cut short"},
    {"base64 with a stray character",
     R"("encoding": "base64", "data": "AQAA*AIAAAADAAAABAAAAAAAAAAAAAAAAQAAgAgAAAA=")",
     "the base64 text has a stray character at offset 4"},
    {"base64 a cell short", R"("encoding": "base64", "data": "AQAAAAIAAAADAAAABAAAAAAAAAAAAAAAAQAAgA==")",
     "the data holds 7 cells; the layer has 8"},
    {"text without an encoding", R"("data": "AQAAAAIAAAADAAAABAAAAAAAAAAAAAAAAQAAgAgAAAA=")",
     "text data needs \"encoding\": \"base64\""},
};

// Builds a map of one 4 x 2 layer around each encoding. The cases that load are compared cell by
// cell, so an encoding that is read without complaint but in the wrong order still fails.
TEST_F(TiledBadInput, TileDataLoadsInEveryEncodingTiledOffersOrSaysWhyNot) {
    int index = 0;
    for (const EncodingCase& c : kEncodings) {
        std::string layer =
            std::string(R"({"id": 1, "name": "Tiles", "type": "tilelayer", "width": 4, "height": 2, )") +
            c.keys + "}";
        // The counter gives each case a map file of its own (encoded0, encoded1 and so on), and
        // the expected message below is put together from the same name.
        std::string name = "encoded" + std::to_string(index++);
        std::vector<std::string> errors = BuildMapText(name, MapJson(4, 2, layer, ExternalTileSetJson()));
        if (*c.problem) {
            EXPECT_THAT(errors, Contains("data/levels/" + name +
                                         ".tmj: layer 1 \"Tiles\": key \"data\": " + c.problem))
                << c.what;
            continue;
        }
        // Has to stop the test on failure: without a loaded map, the lookup below would follow a
        // pointer to nothing or find the map of an earlier case.
        ASSERT_THAT(errors, IsEmpty()) << c.what;
        // Maps that loaded in earlier rounds are still in the world, so the one just built is the
        // last root.
        const TileMap* tiles = world.SceneRoots().back()->FindChild("Tiles")->GetComponent<TileMap>();
        // Tile rows count from the bottom while the data starts at the top. The first four values
        // (1 2 3 4) are therefore at y = 1 and the last four (0 0 1-mirrored 8) at y = 0.
        EXPECT_EQ(tiles->GetTile(0, 1), Tile{1}) << c.what;
        EXPECT_EQ(tiles->GetTile(3, 1), Tile{4}) << c.what;
        // Seventh value of the data: the mirror bit has become a flag and no longer counts in the
        // tile's number.
        EXPECT_EQ(tiles->GetTile(2, 0), (Tile{1, true, false, false})) << c.what;
        EXPECT_EQ(tiles->GetTile(3, 0), Tile{8}) << c.what;
    }
}

}  // namespace
}  // namespace ember::test
