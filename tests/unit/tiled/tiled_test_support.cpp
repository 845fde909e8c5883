/*
 * Assembles Tiled JSON from text pieces, lays out a temporary data folder and runs map or scene
 * builds to their end. A test joins layer and tile set texts into a map, which is written under
 * levels/ and built with a fresh prefab library and the fixture's shared asset library. Problems
 * come back as a list of messages, and the built objects go live in the fixture's world only when
 * that list is empty.
 */
#include "tests/unit/tiled/tiled_test_support.hpp"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/scene/scene_file_build.hpp"
#include "platform/scene/tiled_data.hpp"

namespace ember::test {

// These strings are the keys that prefab "fields" and map properties such as "TdMover.speed" use,
// so changing one breaks the JSON in the tests.
void TdMover::Describe(TypeBuilder<TdMover>& t) {
    t.Field("speed", &TdMover::speed)
        .Field("hits", &TdMover::hits)
        .Field("angry", &TdMover::angry)
        .Field("label", &TdMover::label)
        .Field("tint", &TdMover::tint)
        .Field("waypoint", &TdMover::waypoint)
        .Field("target", &TdMover::target)
        .Field("partner", &TdMover::partner);
}
EMBER_REGISTER_COMPONENT(TdMover);

// Without the environment variable, the folder is found from the path the compiler was given for
// this source file. If that path is relative, it resolves against the current directory.
std::filesystem::path FixtureFolder() {
    if (const char* source = std::getenv("EMBERLINE_SOURCE_DIR"))
        return std::filesystem::path(source) / "tests" / "unit" / "tiled" / "fixtures";
    return std::filesystem::path(__FILE__).parent_path() / "fixtures";
}

// Layers and tile sets go between the brackets unchanged, so a caller passing several must put the
// commas between them.
std::string MapJson(int width, int height, const std::string& layers, const std::string& tileSets,
                    int tileWidth, int tileHeight) {
    std::ostringstream out;
    out << R"({"compressionlevel": -1, "height": )" << height << R"(, "infinite": false, "layers": [)"
        << layers
        << R"(], "nextlayerid": 9, "nextobjectid": 400, "orientation": "orthogonal", "renderorder": "right-down",)"
        << R"( "tiledversion": "1.8.2", "tileheight": )" << tileHeight << R"(, "tilesets": [)" << tileSets
        << R"(], "tilewidth": )" << tileWidth << R"(, "type": "map", "version": "1.8", "width": )" << width
        << "}";
    return out.str();
}

// The name is inserted without escaping, so it must not contain quotes or backslashes. The number
// of gids is not compared with width x height; the list is written as given.
std::string TileLayerJson(int id, const std::string& name, int width, int height,
                          const std::vector<std::uint32_t>& gids, const std::string& properties) {
    std::ostringstream out;
    out << R"({"data": [)";
    for (std::size_t i = 0; i < gids.size(); ++i) out << (i ? ", " : "") << gids[i];
    out << R"(], "height": )" << height << R"(, "id": )" << id << R"(, "name": ")" << name
        << R"(", "opacity": 1, "type": "tilelayer", "visible": true, "width": )" << width
        << R"(, "x": 0, "y": 0)";
    // With no properties the key is left out entirely, instead of being written as an empty list.
    if (!properties.empty()) out << R"(, "properties": [)" << properties << "]";
    out << "}";
    return out.str();
}

std::string ObjectLayerJson(int id, const std::string& name, const std::string& objects) {
    return R"({"draworder": "topdown", "id": )" + std::to_string(id) + R"(, "name": ")" + name +
           R"(", "objects": [)" + objects +
           R"(], "opacity": 1, "type": "objectgroup", "visible": true, "x": 0, "y": 0})";
}

// A tile's gid is firstGid plus its index, so with the default of 1 tile 4 has gid 5. The source
// is relative to the map, which therefore has to be in levels/.
std::string ExternalTileSetJson(int firstGid) {
    return R"({"firstgid": )" + std::to_string(firstGid) + R"(, "source": "small_tiles.tsj"})";
}

TiledTest::TiledTest() {
    log.SetEcho(false);
    // The folder must exist first, because copy_file does not create parent folders and throws on
    // failure.
    std::filesystem::create_directories(root_ / "levels");
    for (const char* name : {"small.tmj", "small_tiles.tsj", "small_tiles.png"})
        std::filesystem::copy_file(FixtureFolder() / name, root_ / "levels" / name);
    Write("prefabs/Bat.prefab.json", R"({"name": "Bat", "tag": "Enemy", "transform": {"position": [0, 0, 2]},
        "components": [{"type": "TdMover", "fields": {"label": "bat"}}],
        "children": [{"name": "Wing", "components": [{"type": "TdMover", "fields": {"label": "wing"}}]}]})");
    Write("prefabs/Coin.prefab.json",
          R"({"name": "Coin", "components": [{"type": "TdMover", "fields": {"label": "coin"}}]})");
    assets_ = std::make_unique<AssetLibrary>(root_);
    AddTiledLoaders(*assets_);
}

// Creates missing parent folders and replaces an existing file. Binary mode keeps line ends
// exactly as given on every platform.
void TiledTest::Write(const std::string& relative, const std::string& text) const {
    std::filesystem::path file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::string TiledTest::ReadFixture(const std::string& name) const {
    std::ifstream in(FixtureFolder() / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Only three layer names are known here; any other gives nullopt, the answer for a layer that does
// not exist. The context borrows the asset library, so it must not outlive the fixture.
SceneFileContext TiledTest::Context() {
    LayerLookup layers = [](std::string_view name) -> std::optional<int> {
        if (name == "Default") return 0;
        if (name == "Ground") return 8;
        if (name == "Platforms") return 9;
        return std::nullopt;
    };
    return {root_, nullptr, assets_.get(), layers};
}

namespace {

// Objects from a build with errors are not made live. The errors are returned by value, so the
// list stays valid after the build is gone.
std::vector<std::string> Finish(World& world, SceneFileBuild& build) {
    BuildToEnd(build);
    if (build.Errors().empty()) world.MakeLive(build.Roots());
    return build.Errors();
}

}  // namespace

std::vector<std::string> TiledTest::BuildMap(const std::string& path) {
    // A new library for each build means prefabs written or changed since the last build are read
    // from disk again.
    auto prefabs = std::make_shared<PrefabLibrary>(root_);
    return Finish(world, *SceneFileBuild::ForMap(world, Context(), prefabs, path));
}

std::vector<std::string> TiledTest::BuildScene(const std::string& name) {
    auto prefabs = std::make_shared<PrefabLibrary>(root_);
    return Finish(world, *SceneFileBuild::ForScene(world, Context(), prefabs, SceneFilePath(root_, name)));
}

std::vector<std::string> TiledTest::BuildMapText(const std::string& name, const std::string& text) {
    Write("levels/" + name + ".tmj", text);
    return BuildMap("levels/" + name + ".tmj");
}

}  // namespace ember::test
