// Tiled levels: the first byte chooses what the rest is.
//   0: a map (.tmj), built alone as a level is (SceneFileBuild::ForMap): read and checked with
//      its tile sets, tile layers as tile maps with merged colliders, objects as prefab instances
//      and markers. A map without problems is made live and run for a few frames, so its
//      colliders meet physics.
//   1: a tile set (.tsj), loaded as a "TileSet" asset and used by a small map that names it.
// The data root holds WriteGameFixtures' prefabs ("Coin", "enemies/Bat", ...) and the tile set
// "levels/small_tiles.tsj", so maps may place instances and use tiles.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz/fuzz_data_root.hpp"
#include "fuzz/fuzz_fixtures.hpp"
#include "fuzz/fuzz_runtime.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/asset_library.hpp"
#include "platform/scene/prefab_library.hpp"
#include "platform/scene/scene_file_build.hpp"

namespace ember::fuzz {
namespace {

// A 4x2 map: a colliding tile layer of every tile and an object on tile 5 of the fuzzed set.
constexpr std::string_view kMapOfFuzzedSet = R"({"type": "map", "version": "1.8", "tiledversion": "1.8.2",
  "orientation": "orthogonal", "renderorder": "right-down", "infinite": false,
  "width": 4, "height": 2, "tilewidth": 16, "tileheight": 16, "nextlayerid": 3, "nextobjectid": 2,
  "tilesets": [{"firstgid": 1, "source": "fuzz.tsj"}],
  "layers": [
    {"id": 1, "name": "Ground", "type": "tilelayer", "width": 4, "height": 2, "x": 0, "y": 0,
     "opacity": 1, "visible": true, "data": [1, 2, 3, 4, 5, 6, 7, 2147483656],
     "properties": [{"name": "physicsLayer", "type": "string", "value": "Ground"}]},
    {"id": 2, "name": "Things", "type": "objectgroup", "draworder": "topdown", "x": 0, "y": 0,
     "opacity": 1, "visible": true,
     "objects": [{"id": 1, "name": "", "type": "", "gid": 5, "x": 16, "y": 32, "width": 16, "height": 16,
                  "rotation": 0, "visible": true}]}]})";

const FuzzDataRoot& Data() {
    static const FuzzDataRoot root("tiled");
    static const bool written = [] {
        WriteGameFixtures(root);
        root.Write("levels/uses_fuzz.tmj", kMapOfFuzzedSet);
        return true;
    }();
    (void)written;
    return root;
}

void BuildMap(const std::string& path, bool loadTileSet) {
    FuzzRuntime runtime(Data().Root(), Data().Root().parent_path() / "user");
    if (loadTileSet) {
        std::string error;
        runtime.GetWorld().Get<AssetLibrary>().Load("TileSet", "levels/fuzz.tsj", error);
    }
    auto prefabs = std::make_shared<PrefabLibrary>(Data().Root());
    auto build = SceneFileBuild::ForMap(runtime.GetWorld(), runtime.Context(), prefabs, path);
    runtime.BuildAndRun(*build, 3);
}

}  // namespace
}  // namespace ember::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ember::fuzz;
    if (size == 0) return 0;
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        Data().Write("levels/fuzz.tmj", rest);
        BuildMap("levels/fuzz.tmj", false);
    } else {
        Data().Write("levels/fuzz.tsj", rest);
        BuildMap("levels/uses_fuzz.tmj", true);
    }
    return 0;
}
