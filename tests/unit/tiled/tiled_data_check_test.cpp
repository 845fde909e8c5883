/*
 * Runs the data folder checks over a temporary folder holding Tiled files and compares the exact
 * messages, their order included. The tests change or add files through the fixture and then call
 * one helper, which registers the Tiled checkers anew and covers the folder with its subfolders.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/data_check.hpp"
#include "platform/scene/tiled_data.hpp"
#include "tests/unit/tiled/tiled_test_support.hpp"

namespace ember::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TiledDataCheck : public TiledTest {
protected:
    std::vector<std::string> Check() {
        DataCheckers checkers;
        AddTiledCheckers(checkers, Context());
        return CheckDataFolder(Root(), TypeRegistry::Builtin(), *Context().assets,
                               {&checkers, Context().layerNames});
    }
};

TEST_F(TiledDataCheck, EveryMapAndTileSetIsChecked) {
    EXPECT_THAT(Check(), IsEmpty());
    std::string map = ReadFixture("small.tmj");
    std::size_t speed = map.find("\"value\":2.5");
    ASSERT_NE(speed, std::string::npos);
    // The 11 characters found make way for a boolean where a number belongs. The fixture's own
    // small.tmj stays valid, so only this copy is reported.
    Write("levels/broken.tmj", map.replace(speed, 11, "\"value\":true"));
    Write("levels/extra/other.tsj", "{\"tilewidth\": 16}");
    EXPECT_THAT(Check(),
                ElementsAre("data/levels/broken.tmj: object 1 \"Bat\": property \"TdMover.speed\": expected "
                            "a number, got true",
                            "data/levels/extra/other.tsj: missing \"tileheight\"",
                            "data/levels/extra/other.tsj: missing \"tilecount\"",
                            "data/levels/extra/other.tsj: missing \"columns\"",
                            "data/levels/extra/other.tsj: missing \"image\""));
}

TEST_F(TiledDataCheck, AMapNamedByAScenesIsReportedOnce) {
    std::string map = ReadFixture("small.tmj");
    std::size_t type = map.find("\"type\":\"Bat\"");
    ASSERT_NE(type, std::string::npos);
    Write("levels/small.tmj", map.replace(type, 12, "\"type\":\"Wolf\""));
    // The map can now be reached twice, as a file in the folder and through the scene that names
    // it, yet its one bad class must give one message.
    Write("scenes/1Game.scene.json", R"({"map": "levels/small.tmj"})");
    EXPECT_THAT(Check(),
                ElementsAre("data/levels/small.tmj: object 1 \"Bat\": class \"Wolf\": no such prefab "
                            "(data/prefabs/Wolf.prefab.json)"));
}

}  // namespace
}  // namespace ember::test
