// Loading a level from its Tiled map: a 200x40-tile map with a ground, platforms and walls, and
// 300 placed prefab instances, read, checked and built into a world with physics, then made live.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/scene/prefab_library.hpp"
#include "platform/scene/scene_file_build.hpp"
#include "platform/system/log.hpp"

namespace ember {
namespace {

// Stands in for a game script on both prefabs. Its field names must match the keys used in the
// JSON below, such as "BenchPatrol.speed" in the map and "label" in the prefab files.
class BenchPatrol final : public Behaviour {
public:
    float speed = 1;
    int damage = 1;
    std::string label;
    Ref<SceneObject> target;
    static void Describe(TypeBuilder<BenchPatrol>& t) {
        t.Field("speed", &BenchPatrol::speed)
            .Field("damage", &BenchPatrol::damage)
            .Field("label", &BenchPatrol::label)
            .Field("target", &BenchPatrol::target);
    }
    void OnFrame() override {}
};
EMBER_REGISTER_COMPONENT(BenchPatrol);

constexpr int kWidth = 200, kHeight = 40, kObjects = 300;

void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Only the header of a tile set's picture is read.
std::string PngHeader(int width, int height) {
    // The explicit lengths on the strings below matter: built from a plain literal, a std::string
    // would end at the first zero byte. The 0x0d is the length of the IHDR data: 4 bytes of width,
    // 4 of height and the 5 appended last.
    std::string png = "\x89PNG\r\n\x1a\n";
    png += std::string("\0\0\0\x0d", 4) + "IHDR";
    // PNG stores integers with the highest byte first, so a width of 64 becomes 0, 0, 0, 0x40.
    for (int value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((value >> shift) & 0xFF);
    return png + std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
}

// Fills the tile layer row by row, where 0 means no tile, and returns it as the inside of a JSON
// array. Later writes replace earlier ones, so the walls win over a platform that reaches their
// column.
std::string GroundGids() {
    std::vector<int> gids(kWidth * kHeight, 0);
    auto put = [&](int column, int row, int gid) {
        gids[static_cast<std::size_t>(row * kWidth + column)] = gid;
    };
    for (int x = 0; x < kWidth; ++x) {
        // Leaves a five-column pit at the end of every 50 columns (45 to 49, 95 to 99 and so on),
        // which splits the ground into four stretches of 45 columns.
        if (x % 50 >= 45) continue;
        for (int row = 34; row < kHeight; ++row) put(x, row, row == 34 ? 2 : 1);
    }
    // Platforms are five tiles wide, start every ten columns and cycle through rows 28, 24 and 20.
    // For p = 4 that is columns 46 to 50 on row 24.
    for (int p = 0; p < 20; ++p)
        for (int x = 0; x < 5; ++x) put(6 + p * 10 + x, 28 - (p % 3) * 4, 3);
    for (int row = 0; row < 34; ++row) put(0, row, 7), put(kWidth - 1, row, 7);
    std::ostringstream out;
    for (std::size_t i = 0; i < gids.size(); ++i) out << (i ? ", " : "") << gids[i];
    return out.str();
}

// Alternates two ways of placing a prefab: even i writes an object with its own type, odd i a tile
// object that gets its type from the tile set.
std::string Objects() {
    std::ostringstream out;
    for (int i = 0; i < kObjects; ++i) {
        int id = i + 1;
        // Spreads the objects over the map in pixels: x stays within 16 to 3183 of the 3200
        // available. For i = 86, 3182 % 3168 = 14 gives x = 30.
        int x = 16 + (i * 37) % (kWidth * 16 - 32);
        if (i) out << ",\n";
        if (i % 2 == 0) {
            // Each bat targets the next id, which is the coin written after it, so the reference
            // points forward to an object not yet read. kObjects must stay even, or the last bat
            // would target an id that does not exist.
            out << R"({"id": )" << id << R"(, "name": "Bat )" << id << R"(", "type": "Bat", "x": )" << x
                << R"(, "y": 200, "width": 16, "height": 16, "rotation": 0, "visible": true, "properties": [
                  {"name": "BenchPatrol.speed", "type": "float", "value": 2.5},
                  {"name": "BenchPatrol.target", "type": "object", "value": )"
                << id + 1 << "}]}";
        } else {
            // Name and type are empty on purpose: gid 5 less the firstgid of 1 is tile 4, which
            // tiles.tsj types as "Coin".
            out << R"({"id": )" << id << R"(, "name": "", "type": "", "gid": 5, "x": )" << x
                << R"(, "y": 320, "width": 16, "height": 16, "rotation": 0, "visible": true})";
        }
    }
    return out.str();
}

// Writes the whole data folder and returns it. The random number keeps runs apart, and the caller
// deletes the parent of the returned path, since "data" is only its subfolder.
std::filesystem::path MakeLevel() {
    std::random_device seed;
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("emberline-level-bench-" + std::to_string(seed())) / "data";
    // The picture size must agree with the tile set below: 4 columns of 16 pixels make 64, and 8
    // tiles in 2 rows make 32.
    Write(root / "levels/tiles.png", PngHeader(64, 32));
    Write(root / "levels/tiles.tsj",
          R"({"columns": 4, "image": "tiles.png", "imageheight": 32, "imagewidth": 64,
        "margin": 0, "name": "tiles", "spacing": 0, "tilecount": 8, "tileheight": 16, "tilewidth": 16,
        "tiles": [{"id": 4, "type": "Coin"}], "type": "tileset", "version": "1.8"})");
    Write(root / "prefabs/Bat.prefab.json", R"({"name": "Bat", "tag": "Enemy",
        "components": [{"type": "BenchPatrol", "fields": {"label": "bat", "damage": 2}}],
        "children": [{"name": "Eye", "transform": {"position": [0.2, 0.3]}}]})");
    Write(root / "prefabs/Coin.prefab.json",
          R"({"name": "Coin", "components": [{"type": "BenchPatrol", "fields": {"label": "coin"}}]})");
    std::ostringstream map;
    // The counts in the header follow the constants, except nextobjectid, which is kObjects + 1
    // written out and has to change with it.
    map << R"({"compressionlevel": -1, "height": )" << kHeight << R"(, "infinite": false, "layers": [
        {"data": [)"
        << GroundGids() << R"(], "height": )" << kHeight << R"(, "id": 1, "name": "Ground",
         "opacity": 1, "type": "tilelayer", "visible": true, "width": )"
        << kWidth << R"(, "x": 0, "y": 0,
         "properties": [{"name": "physicsLayer", "type": "int", "value": 8}]},
        {"draworder": "topdown", "id": 2, "name": "Actors", "objects": [)"
        << Objects() << R"(],
         "opacity": 1, "type": "objectgroup", "visible": true, "x": 0, "y": 0}],
      "nextlayerid": 3, "nextobjectid": 301, "orientation": "orthogonal", "renderorder": "right-down",
      "tiledversion": "1.8.2", "tileheight": 16, "tilesets": [{"firstgid": 1, "source": "tiles.tsj"}],
      "tilewidth": 16, "type": "map", "version": "1.8", "width": )"
        << kWidth << "}";
    Write(root / "levels/1.tmj", map.str());
    return root;
}

// Times the reading, building and MakeLive together. The world and its physics are shared by all
// iterations, so each one must end with the scene cleared.
void BM_LoadLevelFromTiledMap(benchmark::State& state) {
    std::filesystem::path root = MakeLevel();
    Log log;
    log.SetEcho(false);
    World world(log);
    PhysicsWorld physics(world);
    world.AddSystem(physics);
    world.Provide<PhysicsWorld>(physics);
    SceneFileContext context{root, nullptr, nullptr, {}};
    std::size_t objects = 0, colliders = 0;
    for (auto _ : state) {
        // A fresh prefab library each time: a level's first load reads its prefab files too.
        auto build =
            SceneFileBuild::ForMap(world, context, std::make_shared<PrefabLibrary>(root), "levels/1.tmj");
        BuildToEnd(*build);
        // A failed build ends the run: after SkipWithError the loop has to be left by hand, and
        // both counters then keep their last values.
        if (!build->Errors().empty()) {
            state.SkipWithError(build->Errors().front().c_str());
            break;
        }
        world.MakeLive(build->Roots());
        // Counting and clearing are kept out of the measured time. The counters report the last
        // iteration.
        state.PauseTiming();
        objects = world.ObjectCount();
        colliders = world.FindByPath("Level/Ground")->GetComponents<BoxCollider2D>().size();
        world.ClearScene();
        state.ResumeTiming();
    }
    // physics is declared after world and so is destroyed first; it is taken out here so that the
    // world does not outlive a system it still lists.
    world.RemoveSystem(physics);
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["colliders"] = static_cast<double>(colliders);
    // The error_code overload keeps a failed clean-up from throwing.
    std::error_code ignored;
    std::filesystem::remove_all(root.parent_path(), ignored);
}
BENCHMARK(BM_LoadLevelFromTiledMap)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ember
