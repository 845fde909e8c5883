// The level map's star total: the stored best ratings of levels 1 to 13, refreshed every frame.
#include <gtest/gtest.h>

#include "platform/store/store.hpp"
#include "progress/manager_star.hpp"
#include "save/store_keys.hpp"
#include "tests/unit/progress/progress_world.hpp"

namespace ember {
namespace {

class ManagerStarTest : public test::ProgressWorld {};

TEST_F(ManagerStarTest, SumsTheBestRatingsOfTheThirteenLevelsEachFrame) {
    SceneObject& map = Staged("Map");
    ManagerStar& manager = map.AddComponent<ManagerStar>();
    manager.starsText = &StageLabel("Stars", map);
    Live({&map});
    Frames(1);
    EXPECT_EQ(manager.starsText->Text(), "0/39");
    // 17 over levels 1 to 13; level 0 and 14 are not levels of the map.
    const int ratings[] = {3, 3, 2, 1, 0, 3, 2, 1, 0, 0, 1, 0, 1};
    for (int level = 1; level <= 13; ++level) store->SetInt(keys::LevelStarsKey(level), ratings[level - 1]);
    store->SetInt(keys::LevelStarsKey(0), 3);
    store->SetInt(keys::LevelStarsKey(14), 3);
    Frames(1);
    EXPECT_EQ(manager.starsText->Text(), "17/39");
}

}  // namespace
}  // namespace ember
