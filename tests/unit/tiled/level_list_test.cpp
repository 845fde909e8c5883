// The level list: its lines, the scene list it extends, and the level scenes made from it (the
// furniture, the line's music and backdrop, the rock frame sized to the map).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/render/tile_map.hpp"
#include "platform/scene/level_list.hpp"
#include "platform/scene/level_scene_source.hpp"
#include "platform/scene/scene_file_build.hpp"
#include "platform/scene/scene_list.hpp"
#include "tests/unit/tiled/tiled_test_support.hpp"

namespace ember::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A line without faults, so that listing it twice gives the duplicate as the one problem.
constexpr const char* kGoodLine =
    R"({"number": 4, "scene": "4Game", "map": "levels/small.tmj", "page": 1, "button": [40, 140], )"
    R"("backdrop": "Bat", "music": "audio/level4.wav"})";

class LevelListTest : public TiledTest {
protected:
    // Takes the lines already joined by commas and puts them inside the "levels" array, so a test
    // writes nothing but the lines themselves.
    void WriteList(const std::string& lines) { Write("levels/level_list.json", R"({"levels": [)" + lines + "]}"); }

    // Rewrites the list on each call, so cases do not add up. The loaded list is dropped, as these
    // tests look at the reported problems alone.
    std::vector<std::string> Problems(const std::string& lines) {
        WriteList(lines);
        std::vector<std::string> problems;
        LevelList::LoadChecked(Root(), problems);
        return problems;
    }

    // A furniture with a frame, a sound manager (a prefab with a music child) and a backdrop slot.
    void WriteFurniture() {
        Write("prefabs/SoundManager.prefab.json", R"({"name": "SoundManager", "children": [
            {"name": "Music", "components": [{"type": "TdMover", "fields": {"label": "menu music"}}]}]})");
        Write("prefabs/Backdrop.prefab.json", R"({"name": "Backdrop"})");
        // The order matters: the tests expect these four objects as the first roots, in this
        // order, so the sound manager is root 1. The position of the Backdrop slot and the
        // sortingOrder of Bedrock are values the finished level must keep.
        Write("levels/level.furniture.json", R"({"objects": [
            {"name": "Bedrock", "components": [{"type": "TileMap", "fields": {"sortingOrder": -1}}]},
            {"prefab": "SoundManager"},
            {"prefab": "Backdrop", "transform": {"position": [0, -6]}},
            {"name": "Canvas"}]})");
        // Empty, because the tests compare the path of the track and do not play it.
        Write("audio/level4.wav", "");
    }
};

TEST_F(LevelListTest, ABadLineNamesTheLineAndTheFieldAndIsLeftOut) {
    struct Case {
        std::string line;
        std::string problem;
    };
    // Each line has a single fault, and its other fields are chosen to agree with it. Number 0
    // comes with scene "0Game", for example, so that the scene name, which must be the number
    // followed by "Game", is not reported as well. The button at x = 400 lies beyond a picture 320
    // wide.
    const std::vector<Case> cases = {
        {R"({"number": 4, "scene": "Four", "map": "levels/small.tmj", "page": 1, "button": [1, 1]})",
         R"(levels[0]: field "scene": must be "4Game")"},
        {R"({"number": 4, "scene": "4Game", "map": "../../etc/passwd.tmj", "page": 1, "button": [1, 1]})",
         R"(field "map": expected a path relative to the data folder)"},
        {R"({"number": 4, "scene": "4Game", "map": "levels/small.tmj", "page": 1, "button": [400, 1]})",
         R"(field "button": lies off the 320 x 180 map picture)"},
        {R"({"number": 0, "scene": "0Game", "map": "levels/small.tmj", "page": 1, "button": [1, 1]})",
         R"(field "number": expected a whole number from 1)"},
        {R"({"number": 4, "scene": "4Game", "map": "levels/small.tmj", "page": 1, "button": [1, 1], "stops": 2})",
         R"(field "stops": unknown key)"},
        {R"({"number": 4, "scene": "4Game", "map": "levels/none.tmj", "page": 1, "button": [1, 1]})",
         R"(level 4: field "map": no file levels/none.tmj)"},
        {R"({"number": 4, "scene": "4Game", "map": "levels/small.tmj", "page": 1, "button": [1, 1], "backdrop": "Nope"})",
         R"(level 4: field "backdrop": no prefab "Nope")"},
    };
    WriteFurniture();
    for (const Case& c : cases) {
        std::vector<std::string> problems = Problems(c.line);
        // Exactly one problem is allowed, so a fault may not set off further reports about the
        // same line. Stopping here also protects problems[0] from an empty list.
        ASSERT_EQ(problems.size(), 1u) << c.line << "\n" << ::testing::PrintToString(problems);
        EXPECT_THAT(problems[0], HasSubstr("data/levels/level_list.json: "));
        EXPECT_THAT(problems[0], HasSubstr(c.problem)) << c.line;
    }
    // The single match shows two things: the repeat is reported once, and the good line has no
    // problem of its own.
    EXPECT_THAT(Problems(std::string(kGoodLine) + ", " + kGoodLine), ElementsAre(HasSubstr("level 4 is listed twice")));
}

TEST_F(LevelListTest, LevelScenesFollowTheMenuScenesInTheOrderOfTheList) {
    // 7Game stands in both lists. It keeps its place among the menu scenes and is not added again,
    // while 9Game comes before 2Game because the order of the lines counts and not the number.
    Write("scenes/scene_list.json", R"({"scenes": ["Start", "Selection", "7Game"]})");
    WriteList(R"({"number": 9, "scene": "9Game", "map": "levels/small.tmj", "page": 2, "button": [40, 112]},
                 {"number": 7, "scene": "7Game", "map": "levels/small.tmj", "page": 1, "button": [300, 92]},
                 {"number": 2, "scene": "2Game", "map": "levels/small.tmj", "page": 1, "button": [100, 112]})");
    std::string error;
    std::optional<SceneList> list = SceneList::LoadGame(Root(), error);
    ASSERT_TRUE(list) << error;
    EXPECT_THAT(list->Names(), ElementsAre("Start", "Selection", "7Game", "9Game", "2Game"));
}

TEST_F(LevelListTest, ALevelSceneIsTheFurnitureWithTheLinesMusicAndBackdropThenTheFramedMap) {
    WriteFurniture();
    std::vector<std::string> errors;
    // The entry is filled in by hand and not loaded from a list, so the furniture path has to be
    // set here as well.
    LevelEntry withMusic;
    withMusic.map = "levels/small.tmj";
    withMusic.backdrop = "Bat";
    withMusic.music = "audio/level4.wav";
    withMusic.furniture = LevelList::kDefaultFurniture;
    std::shared_ptr<SceneDefinition> composed = ComposeLevelScene(Root(), withMusic, errors);
    ASSERT_THAT(errors, IsEmpty());
    // These are the furniture's four objects; the map is not a root at this stage and appears as
    // "Level" only in the built scene below.
    ASSERT_EQ(composed->roots.size(), 4u);
    ASSERT_EQ(composed->roots[1].overrides.size(), 1u) << "the sound manager plays the line's music";
    EXPECT_EQ(composed->roots[1].overrides[0].path, "Music");
    EXPECT_EQ(composed->roots[1].overrides[0].component + "." + composed->roots[1].overrides[0].field,
              "AudioMusic.listaMusica");
    // The override holds a list with one item, so whichever track is picked from it, it is the
    // line's own.
    ASSERT_EQ(composed->roots[1].overrides[0].value.items.size(), 1u) << "the line's track is the one to pick";
    EXPECT_EQ(composed->roots[1].overrides[0].value.items[0].text, "audio/level4.wav");

    // Built (without music, which would need the audio loader here).
    WriteList(R"({"number": 4, "scene": "4Game", "map": "levels/small.tmj", "page": 1, "button": [40, 140], )"
              R"("backdrop": "Bat"})");
    auto prefabs = std::make_shared<PrefabLibrary>(Root());
    LevelSceneSource source(Context(), prefabs);
    // Begin only starts the build. BuildToEnd has to finish it before the errors and roots are
    // read, and MakeLive has to run before the world is searched by path.
    std::unique_ptr<SceneBuild> build = source.Begin(world, "4Game");
    ASSERT_NE(build, nullptr);
    EXPECT_EQ(source.Begin(world, "5Game"), nullptr) << "not a line of the list";
    BuildToEnd(*build);
    ASSERT_THAT(build->Errors(), IsEmpty());
    world.MakeLive(build->Roots());

    std::vector<std::string> roots;
    for (SceneObject* root : build->Roots()) roots.push_back(root->Name());
    // The backdrop slot holds the line's backdrop prefab ("Bat", whose root is named Bat).
    EXPECT_THAT(roots, ElementsAre("Bedrock", "SoundManager", "Bat", "Canvas", "Level"));
    // The slot's position (0, -6) is carried over to the prefab that replaces it.
    EXPECT_EQ(world.FindByPath("Bat")->GetTransform().Position().y, -6.0f) << "placed as the slot was";
    // The prefab's own child and its field come through the composing unchanged.
    EXPECT_EQ(world.FindByPath("SoundManager/Music")->GetComponent<TdMover>()->label, "menu music");

    // The frame: 30 cells of rock either side of the map and 14 below it, the map's cells open.
    const SceneObject& frame = *world.FindByPath("Bedrock");
    const TileMap& rock = *frame.GetComponent<TileMap>();
    ASSERT_EQ(rock.width, 16 + 60);
    ASSERT_EQ(rock.height, 10 + 14);
    // The offset puts the rock's cell (30, 14) on the map's cell (0, 0). With a map of 16 x 10
    // cells, the opening covers columns 30 to 45 and rows 14 to 23. Row 23 is also the top row of
    // the frame (10 + 14 = 24 rows), so there is no rock above the map. The checks below test the
    // corners of the opening and the cells just outside it.
    EXPECT_EQ(frame.GetTransform().Position(), Vector3(-30, -14, 0));
    EXPECT_EQ(rock.sortingOrder, -1) << "the furniture's own fields stay";
    EXPECT_NE(rock.GetTile(0, 0).id, 0);
    EXPECT_NE(rock.GetTile(29, 20).id, 0) << "left of the map";
    EXPECT_EQ(rock.GetTile(30, 14).id, 0) << "the map's first cell";
    EXPECT_EQ(rock.GetTile(45, 23).id, 0) << "the map's last cell";
    EXPECT_NE(rock.GetTile(46, 23).id, 0) << "right of the map";
    EXPECT_NE(rock.GetTile(40, 13).id, 0) << "under the map";
}

TEST_F(LevelListTest, ASceneFileThatNamesTheFurnitureHoldsItBeforeItsOwnObjects) {
    // A level with objects of its own beyond its map (a boss arena) keeps a scene file.
    WriteFurniture();
    // The scene file below names no backdrop, so the "Bat" among the roots comes from this line,
    // matched by the scene's name.
    WriteList(R"({"number": 4, "scene": "4Game", "map": "levels/small.tmj", "page": 1, "button": [1, 1], "backdrop": "Bat"})");
    Write("scenes/4Game.scene.json", R"({"map": "levels/small.tmj", "furniture": "levels/level.furniture.json",
                                         "objects": [{"name": "Arena"}]})");
    ASSERT_THAT(BuildScene("4Game"), IsEmpty());
    std::vector<std::string> roots;
    for (SceneObject* root : world.SceneRoots()) roots.push_back(root->Name());
    // The object from the scene file stands between the furniture and the map, which stays last.
    EXPECT_THAT(roots, ElementsAre("Bedrock", "SoundManager", "Bat", "Canvas", "Arena", "Level"));
    EXPECT_EQ(world.FindByPath("Bedrock")->GetComponent<TileMap>()->width, 16 + 60) << "framed like a listed level";

    // 5Game has no line in the list, so this also covers a scene file that stands alone. The bad
    // path must be the only error reported.
    Write("scenes/5Game.scene.json", R"({"map": "levels/small.tmj", "furniture": "../../outside.json"})");
    EXPECT_THAT(BuildScene("5Game"), ElementsAre(HasSubstr(R"(key "furniture": "../../outside.json" leaves the data folder)")));
}

}  // namespace
}  // namespace ember::test
