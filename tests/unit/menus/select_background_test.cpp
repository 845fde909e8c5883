/*
 * Stores a chosen level, lets the screen start and checks that exactly one of its two backdrops
 * shows, with a new screen for each case in the one test.
 */
#include <gtest/gtest.h>

#include "menus/select_background.hpp"
#include "platform/store/store.hpp"
#include "save/store_keys.hpp"
#include "tests/support/game_world.hpp"

namespace ember::test {
namespace {

using SelectBackgroundTest = GameWorld;

TEST_F(SelectBackgroundTest, TheChosenLevelPicksItsWorldsBackdrop) {
    struct Case {
        int level;  // -1: nothing stored
        bool second;
    };
    // The backdrop changes between 14 and 15. The case with nothing stored has to come first,
    // since a level stored by one pass is still there in the next.
    for (const Case& c : {Case{-1, false}, Case{1, false}, Case{14, false}, Case{15, true}, Case{40, true}}) {
        SCOPED_TRACE(c.level);
        if (c.level >= 0) runtime->GetStore().SetInt(keys::kActualLvl, c.level);
        SceneObject& screen = Staged("Screen");
        SelectBackground& backdrop = screen.AddComponent<SelectBackground>();
        SceneObject& world1 = Staged("World1", {0, 0, 0}, &screen);
        SceneObject& world2 = Staged("World2", {0, 0, 0}, &screen);
        // Shown the wrong way round in the level data, so both must be set.
        world1.SetActive(c.second);
        world2.SetActive(!c.second);
        backdrop.World1 = &world1;
        backdrop.World2 = &world2;
        Live();
        Frames(1);
        // With nothing stored the level reads as 0, which falls to the first world.
        EXPECT_EQ(backdrop.actualLvl, c.level < 0 ? 0 : c.level);
        EXPECT_EQ(world1.ActiveSelf(), !c.second);
        EXPECT_EQ(world2.ActiveSelf(), c.second);
    }
}

}  // namespace
}  // namespace ember::test
