/*
 * Pages through a small map built for each test and checks which page and background show after
 * every move. Build fills the two lists side by side, makes the staged objects live and runs one
 * frame, so it has to come before paging or reading what shows. Visibility is compared as a string
 * of ones and zeros, next to the selected index. Empty lists, lists of unequal length and the way
 * back to the start scene are covered as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/change_map.hpp"
#include "platform/scene/scene_manager.hpp"
#include "tests/support/game_world.hpp"

namespace ember::test {
namespace {

/// A level map of `pages` pages, each with its background; the level data leaves them all shown.
class ChangeMapTest : public GameWorld {
protected:
    ChangeMapTest() : GameWorld(kDefaultFrame, {"Start", "Selection"}) {
        AddScene("Start", [](SceneStage& stage) { stage.CreateObject("MenuRoot"); });
    }
    void Build(int pages) {
        SceneObject& map = Staged("Map");
        paging = &map.AddComponent<ChangeMap>();
        for (int i = 0; i < pages; ++i) {
            // Page and background are made in pairs and pushed in the same order, so one index
            // stands for both lists.
            SceneObject& page = Staged("Page" + std::to_string(i), {0, 0, 0}, &map);
            SceneObject& background = Staged("Background" + std::to_string(i), {0, 0, 0}, &map);
            paging->maps.push_back(&page);
            paging->environments.push_back(&background);
        }
        Live();
        Frames(1);
    }
    /// Which pages and which backgrounds show, as "10" for the first of two.
    std::string Shown(const std::vector<Ref<SceneObject>>& objects) const {
        std::string shown;
        for (const Ref<SceneObject>& object : objects) shown += object->ActiveSelf() ? '1' : '0';
        return shown;
    }

    ChangeMap* paging = nullptr;
};

TEST_F(ChangeMapTest, EveryVisitStartsOnTheFirstPage) {
    Build(2);
    EXPECT_EQ(paging->selectedMap, 0);
    EXPECT_EQ(Shown(paging->maps), "10");
    EXPECT_EQ(Shown(paging->environments), "10");
    EXPECT_EQ(Count(LogLevel::Error), 0);
}

TEST_F(ChangeMapTest, PagingWrapsBothWaysWithItsBackground) {
    Build(2);
    struct Step {
        const char* method;
        int page;
        const char* shown;
    };
    // The rows share one map, so each starts where the row before it ended: from page 0 of 2,
    // previousMap wraps to 1, then steps to 0, and NextMap does the same. Reordering rows changes
    // the expected values.
    const Step steps[] = {{"previousMap", 1, "01"}, {"previousMap", 0, "10"}, {"NextMap", 1, "01"},
                          {"NextMap", 0, "10"},     {"NextMap", 1, "01"},     {"previousMap", 0, "10"}};
    for (const Step& step : steps) {
        ASSERT_EQ(CallMethodByName(*paging, step.method), "");
        EXPECT_EQ(paging->selectedMap, step.page) << step.method;
        EXPECT_EQ(Shown(paging->maps), step.shown) << step.method;
        EXPECT_EQ(Shown(paging->environments), step.shown) << step.method;
    }
}

TEST_F(ChangeMapTest, ThreePagesWrapThroughEveryPage) {
    Build(3);
    // Start hides only the second page; the level data hides the others.
    EXPECT_EQ(Shown(paging->maps), "101");
    // Hidden by hand so that one page is left showing. From page 0 of 3, previousMap wraps to 2;
    // the two NextMap calls then go to 0 and on to 1.
    paging->maps[2]->SetActive(false);
    paging->environments[2]->SetActive(false);
    paging->previousMap();
    EXPECT_EQ(paging->selectedMap, 2);
    EXPECT_EQ(Shown(paging->maps), "001");
    paging->NextMap();
    paging->NextMap();
    EXPECT_EQ(paging->selectedMap, 1);
    EXPECT_EQ(Shown(paging->maps), "010");
    EXPECT_EQ(Shown(paging->environments), "010");
}

TEST_F(ChangeMapTest, TestGoesBackToTheMainMenu) {
    Build(2);
    ASSERT_EQ(CallMethodByName(*paging, "test"), "");
    Frames(1);
    EXPECT_EQ(runtime->Scenes().ActiveSceneName(), "Start");
    EXPECT_EQ(runtime->Scenes().ActiveSceneIndex(), ChangeMap::kMainMenuScene);
}

TEST_F(ChangeMapTest, AMapWithoutPagesIsReportedAndPagingDoesNothing) {
    Build(0);
    EXPECT_TRUE(Logged(LogLevel::Error, "fields maps and environments"));
    paging->NextMap();
    paging->previousMap();
    // A plain step back from 0 would give -1; with no pages the index has to stay put.
    EXPECT_EQ(paging->selectedMap, 0);
}

TEST_F(ChangeMapTest, APageWithoutABackgroundIsReportedAndStillPages) {
    SceneObject& map = Staged("Map");
    paging = &map.AddComponent<ChangeMap>();
    for (int i = 0; i < 2; ++i) paging->maps.push_back(&Staged("Page" + std::to_string(i), {0, 0, 0}, &map));
    paging->environments.push_back(&Staged("Background0", {0, 0, 0}, &map));
    Live();
    Frames(1);
    EXPECT_TRUE(Logged(LogLevel::Error, "got 2 and 1"));
    // Wrapping follows the number of pages, not of backgrounds. Page 1 has no partner, so the only
    // background goes dark, and it returns when the second step wraps to page 0.
    paging->NextMap();
    EXPECT_EQ(Shown(paging->maps), "01");
    EXPECT_EQ(Shown(paging->environments), "0");
    paging->NextMap();
    EXPECT_EQ(Shown(paging->environments), "1");
}

}  // namespace
}  // namespace ember::test
