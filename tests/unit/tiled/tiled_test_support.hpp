#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/asset_library.hpp"
#include "platform/scene/prefab_library.hpp"
#include "platform/scene/scene_file.hpp"
#include "platform/system/log.hpp"
#include "tests/support/temp_folder.hpp"

namespace ember::test {

/// What placed objects carry in these tests: a field of each kind a map property sets.
class TdMover final : public Behaviour {
public:
    float speed = 1;
    int hits = 0;
    bool angry = false;
    std::string label;
    Color tint;
    Vector2 waypoint{0, 0};
    Ref<SceneObject> target;
    Ref<TdMover> partner;
    static void Describe(TypeBuilder<TdMover>& t);
};

/// The folder of the map fixtures (small.tmj, its tile set and picture).
std::filesystem::path FixtureFolder();

/// A Tiled map's JSON, written the way Tiled 1.8 writes it. Layers and tile sets are JSON texts.
std::string MapJson(int width, int height, const std::string& layers, const std::string& tileSets,
                    int tileWidth = 16, int tileHeight = 16);
/// A tile layer of gids (rows from the top, as Tiled stores them).
std::string TileLayerJson(int id, const std::string& name, int width, int height,
                          const std::vector<std::uint32_t>& gids, const std::string& properties = "");
/// An object layer holding these objects (a JSON list's inside).
std::string ObjectLayerJson(int id, const std::string& name, const std::string& objects);
/// The small fixture's tile set (8 tiles of 16x16; tile 3 does not collide; tile 4 is a "Coin"),
/// from levels/small_tiles.tsj.
std::string ExternalTileSetJson(int firstGid = 1);

/// A data folder in a fresh temporary place named ".../data" (messages read "data/..."), with
/// the fixtures copied to levels/ and two prefabs: "Bat" (a TdMover on the root and on its child
/// "Wing") and "Coin" (a TdMover labelled "coin").
class TiledTest : public ::testing::Test {
protected:
    TiledTest();

    const std::filesystem::path& Root() const { return root_; }
    void Write(const std::string& relative, const std::string& text) const;
    std::string ReadFixture(const std::string& name) const;
    SceneFileContext Context();
    /// Builds the map at data-relative `path` alone; makes it live when it has no problems.
    std::vector<std::string> BuildMap(const std::string& path);
    /// Builds scene `name`; makes it live when it has no problems.
    std::vector<std::string> BuildScene(const std::string& name);
    /// Writes levels/<name>.tmj and builds it alone.
    std::vector<std::string> BuildMapText(const std::string& name, const std::string& text);

    Log log;
    World world{log};

private:
    TempFolder base_{"emberline-tiled"};
    std::filesystem::path root_ = base_.Path() / "data";
    std::unique_ptr<AssetLibrary> assets_;
};

}  // namespace ember::test
