// Which files make up a level, and the checksum a kept run is checked against.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/level_files.hpp"
#include "tests/support/temp_folder.hpp"

namespace ember {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// A level whose map places a prefab (in a group layer) that places another, beside a marker
/// with no class and files the level does not use.
class LevelFilesTest : public ::testing::Test {
protected:
    // The references form a chain: the scene names the map and Camera, the map names the tile set
    // and enemies/Bat, and Bat places Wing. Unused is on disk, but nothing refers to it.
    void SetUp() override {
        root_.Write("scenes/Lv.scene.json",
                    R"({"map": "levels/lv.tmj", "objects": [{"prefab": "Camera"}, {"name": "Plain"}]})");
        root_.Write("levels/lv.tmj", R"({"tilesets": [{"firstgid": 1, "source": "tiles.tsj"}],
            "layers": [{"type": "group", "layers": [{"type": "objectgroup",
                "objects": [{"id": 1, "type": "enemies/Bat"}, {"id": 2, "type": ""}]}]}]})");
        root_.Write("levels/tiles.tsj", "{}");
        root_.Write("prefabs/Camera.prefab.json", R"({"name": "Camera"})");
        root_.Write("prefabs/enemies/Bat.prefab.json", R"({"name": "Bat", "children": [{"prefab": "Wing"}]})");
        root_.Write("prefabs/Wing.prefab.json", R"({"name": "Wing"})");
        root_.Write("prefabs/Unused.prefab.json", R"({"name": "Unused"})");
    }

    // Finds the files again on each call, so a change made between two calls is seen both in the
    // list and in the contents.
    std::string Checksum() {
        LevelFiles level = FindLevelFiles(root_.Path(), "Lv");
        std::string error;
        std::optional<std::string> sum = LevelFilesChecksum(root_.Path(), level.files, error);
        // EXPECT is used because the ASSERT macros return without a value and cannot be used in a
        // function that returns a string. The test is marked failed and an empty sum is returned.
        EXPECT_TRUE(sum) << error;
        return sum.value_or("");
    }

    test::TempFolder root_;
};

TEST_F(LevelFilesTest, ListsTheSceneItsMapTileSetsAndEveryPrefabPlacedOnTheWay) {
    LevelFiles level = FindLevelFiles(root_.Path(), "Lv");
    EXPECT_THAT(level.problems, ::testing::IsEmpty());
    // ElementsAre also checks the order. The list is sorted by character value, where capitals
    // come first, so "prefabs/Wing" stands before "prefabs/enemies".
    EXPECT_THAT(level.files, ElementsAre("levels/lv.tmj", "levels/tiles.tsj", "prefabs/Camera.prefab.json",
                                         "prefabs/Wing.prefab.json", "prefabs/enemies/Bat.prefab.json",
                                         "scenes/Lv.scene.json"));
}

TEST_F(LevelFilesTest, ChecksumFollowsTheLevelsFilesOnly) {
    const std::string before = Checksum();
    EXPECT_EQ(before.size(), 16u);
    EXPECT_EQ(Checksum(), before) << "the same files give the same sum";
    root_.Write("prefabs/Unused.prefab.json", R"({"name": "Changed"})");
    EXPECT_EQ(Checksum(), before) << "a prefab the level does not use";
    // Wing is reached only through Bat, so this shows that the sum covers prefabs at the second
    // step of the chain.
    root_.Write("prefabs/Wing.prefab.json", R"({"name": "Wing2"})");
    EXPECT_NE(Checksum(), before) << "a prefab placed by a placed prefab";
}

TEST_F(LevelFilesTest, AMissingPrefabIsAProblemAndACodeSceneHasNoFiles) {
    // Bat now places a prefab that has no file. Finding the level still returns, and the gap is
    // reported as one problem that names it.
    root_.Write("prefabs/enemies/Bat.prefab.json", R"({"name": "Bat", "children": [{"prefab": "Gone"}]})");
    LevelFiles level = FindLevelFiles(root_.Path(), "Lv");
    ASSERT_THAT(level.problems, ::testing::SizeIs(1));
    EXPECT_THAT(level.problems[0], HasSubstr("Gone"));

    // No scene file or level list names Sandbox, and that counts as a scene without files, not as
    // a problem.
    LevelFiles inCode = FindLevelFiles(root_.Path(), "Sandbox");
    EXPECT_THAT(inCode.files, ::testing::IsEmpty());
    EXPECT_THAT(inCode.problems, ::testing::IsEmpty());
}

TEST_F(LevelFilesTest, ALevelOfTheLevelListCountsTheListItsFurnitureAndWhatTheyPlace) {
    // There is no scene file for 7Game. It is found through the "scene" field of this line, and
    // the map named here leads to the tile set, Bat and Wing as before.
    root_.Write("levels/level_list.json", R"({"levels": [{"number": 7, "scene": "7Game", "map": "levels/lv.tmj",
        "page": 1, "button": [10, 10], "backdrop": "Wing"}]})");
    // Backdrop has no prefab file, so looking it up by that name would add a problem to the list
    // checked below.
    root_.Write("levels/level.furniture.json", R"({"objects": [{"prefab": "Backdrop"}, {"prefab": "Camera"}]})");
    LevelFiles level = FindLevelFiles(root_.Path(), "7Game");
    EXPECT_THAT(level.problems, ::testing::IsEmpty());
    // The furniture's Backdrop is the line's ("Wing"), so the furniture's own name is not a file.
    EXPECT_THAT(level.files, ElementsAre("levels/level.furniture.json", "levels/level_list.json", "levels/lv.tmj",
                                         "levels/tiles.tsj", "prefabs/Camera.prefab.json", "prefabs/Wing.prefab.json",
                                         "prefabs/enemies/Bat.prefab.json"));
}

}  // namespace
}  // namespace ember
