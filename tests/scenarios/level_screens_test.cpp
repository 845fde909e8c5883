// What every shipped level shows from its first frame (a true health bar, chest totals that match
// the difficulty screen, checkpoints as tall as their passage, a camera inside the map), and how its
// pause menu answers Escape, the gamepad's east button and an unplugged gamepad.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/scenarios/level1_support.hpp"

namespace ember::scenario::levels {
namespace {

using level1::Fields;
using level1::FindObject;
using level1::Json;
using level1::LevelRun;
using level1::PlayLevel;

struct LevelCase {
    const char* scene;
    double width, height;  // the map's cells
};

const LevelCase kLevels[] = {{"1Game", 380, 40}, {"2Game", 360, 40}, {"3Game", 320, 40}};

std::string CaseName(const ::testing::TestParamInfo<LevelCase>& info) {
    return info.param.scene;
}

class LevelFirstFrames : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelFirstFrames, ShowTheTrueHealthTheChestTotalsTallCheckpointsAndNoVoid) {
    const LevelCase& c = GetParam();
    ScenarioFolder folder;
    LevelRun run = PlayLevel(folder, "", 3, {"dificulty=int:2"}, {}, c.scene);
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    EXPECT_THAT(run.Problems(), ::testing::IsEmpty());

    // The bar frames the maximum (3 of its 10 slots) and full health fills all of them, whichever
    // of the canvas and the player started first.
    EXPECT_DOUBLE_EQ(Fields(FindObject(run.report, "Canvas/HealthBar/Frame/Total"), "Image")["fillFraction"],
                     0.3);
    EXPECT_DOUBLE_EQ(
        Fields(FindObject(run.report, "Canvas/HealthBar/Frame/Current"), "Image")["fillFraction"], 0.3);

    // The counter counts the chests in play from the start: the 2, 4 and 5 the difficulty screen
    // and the rating divide by, with none waiting to appear.
    const Json counter =
        Fields(FindObject(run.report, "Level/Progress/ChestCounter"), "ControllerChestsCount");
    EXPECT_EQ(counter["chest1Total"], 2);
    EXPECT_EQ(counter["chest2Total"], 4);
    EXPECT_EQ(counter["chest3Total"], 5);

    int checkpoints = 0;
    for (const Json& object : run.report["objects"]) {
        if (object["tag"] != "Checkpoint" || !object["activeInScene"].get<bool>()) continue;
        ++checkpoints;
        EXPECT_GE(Fields(&object, "BoxCollider2D")["size"][1].get<double>(), 9)
            << object["path"] << ": a jump (2.4 high, 4.7 with the air jump) must not clear it";
    }
    EXPECT_GE(checkpoints, 2);

    // The camera shows only the map: at 16:9 and size 11 its picture is 39.1 x 22 units.
    const Json* camera = FindObject(run.report, "Level/Systems/CameraRig/Main Camera");
    ASSERT_NE(camera, nullptr);
    const double x = (*camera)["position"][0], y = (*camera)["position"][1];
    const double halfWidth = 11 * 1280.0 / 720, halfHeight = 11;
    EXPECT_GE(x - halfWidth, -0.01);
    EXPECT_LE(x + halfWidth, c.width + 0.01);
    EXPECT_GE(y - halfHeight, -0.01);
    EXPECT_LE(y + halfHeight, c.height + 0.01);
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelFirstFrames, ::testing::ValuesIn(kLevels), CaseName);

struct PauseCase {
    const char* name;
    std::string script;
    bool paused;
};

TEST(LevelPause, EscapeTogglesTheMenuEastClosesItAndLosingTheGamepadInUsePauses) {
    const PauseCase cases[] = {
        {"escape pauses", "10 key Escape tap\n", true},
        {"escape again resumes", "10 key Escape tap\n20 key Escape tap\n", false},
        {"east closes the menu", "10 key Escape tap\n20 gamepad 0 button b down\n21 gamepad 0 button b up\n",
         false},
        {"east alone does not pause", "10 gamepad 0 button b down\n11 gamepad 0 button b up\n", false},
        {"the gamepad in use unplugged",
         "10 gamepad 0 button a down\n11 gamepad 0 button a up\n20 gamepad 0 removed\n", true},
        {"another gamepad unplugged",
         "10 gamepad 0 button a down\n11 gamepad 0 button a up\n20 gamepad 1 removed\n", false},
    };
    for (const PauseCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScenarioFolder folder;
        LevelRun run = PlayLevel(folder, c.script, 40, {"dificulty=int:2"}, {}, "1Game");
        ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
        EXPECT_EQ((*FindObject(run.report, "Canvas/PauseMenu"))["activeInScene"], c.paused);
        EXPECT_EQ(run.report["timeScale"], c.paused ? 0.0 : 1.0);
    }
}

TEST(LevelPause, EscapeDoesNotResumeAGameThatIsOver) {
    // The run into the kill pit before the first checkpoint: game over, then Escape.
    ScenarioFolder folder;
    const int jump = std::stoi(level1::Section("pit")[0]);
    const std::string script = level1::FullRunUntil("pit") + std::to_string(jump + 190) + " key Escape tap\n";
    LevelRun run = PlayLevel(folder, script, jump + 200, {"dificulty=int:2"}, {}, "1Game");
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    EXPECT_EQ((*FindObject(run.report, "Canvas/GameOver"))["activeInScene"], true);
    EXPECT_EQ((*FindObject(run.report, "Canvas/PauseMenu"))["activeInScene"], false);
    EXPECT_EQ(run.report["timeScale"], 0.0);
}

}  // namespace
}  // namespace ember::scenario::levels
