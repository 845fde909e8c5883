// The settings screen played through its widgets, then the game started again on the same data
// folder: every choice is shown again and applies (mixer levels, camera size, brightness overlay,
// full screen, frame rate, quality).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/scenarios/level1_support.hpp"

namespace ember::scenario::settings {
namespace {

using level1::Fields;
using level1::FindObject;
using level1::Json;
using level1::LevelRun;
using level1::PlayLevel;

constexpr const char* kRow = "Canvas/General/";

// One action press every other frame from `frame` on; returns the frame after the last.
int Presses(std::string& script, int frame, const char* action, int count) {
    for (int i = 0; i < count; ++i, frame += 2) script += std::to_string(frame) + " press " + action + "\n";
    return frame;
}

std::string ChangeEverySetting() {
    std::string script;
    int f = Presses(script, 5, "left", 12);   // effects 0.6 -> 0: silent
    f = Presses(script, f, "down", 1);
    f = Presses(script, f, "right", 10);      // music 0.4 -> 0.9: +6 dB
    f = Presses(script, f, "down", 1);
    f = Presses(script, f, "left", 5);        // brightness 0.5 -> 0.25
    f = Presses(script, f, "down", 1);
    f = Presses(script, f, "right", 20);      // zoom all the way: size 20
    // The quality list by mouse: its left arrow twice, 3 -> 1.
    script += std::to_string(f) + " click " + kRow + "Quality/Previous\n";
    script += std::to_string(f + 2) + " click " + kRow + "Quality/Previous\n";
    // The pointer on the quality row took the marker there; past resolution to full screen.
    f = Presses(script, f + 4, "down", 2);
    f = Presses(script, f, "submit", 1);      // full screen on
    f = Presses(script, f, "down", 1);
    Presses(script, f, "left", 1);            // 60 -> 45 FPS
    return script;
}

double Number(const Json& fields, const char* name) { return fields[name].get<double>(); }

TEST(SettingsScreen, EveryChoiceIsKeptAcrossARestartAndApplies) {
    ScenarioFolder folder;
    LevelRun first = PlayLevel(folder, ChangeEverySetting(), 200, {}, {}, "Settings");
    ASSERT_EQ(first.game.exitCode, 0) << first.game.err;
    EXPECT_EQ(first.Problems(), std::vector<std::string>{});
    const Json& prefs = first.report["prefs"];
    EXPECT_EQ(prefs["sound"]["value"], 0.0);
    EXPECT_NEAR(prefs["music"]["value"].get<double>(), 0.9, 1e-5);
    EXPECT_NEAR(prefs["Brillo"]["value"].get<double>(), 0.25, 1e-5);
    EXPECT_EQ(prefs["FOV"]["value"], 20.0);
    EXPECT_EQ(prefs["qualityNumber"]["value"], 1);
    EXPECT_EQ(prefs["fullScreen"]["value"], 1);
    EXPECT_EQ(prefs["FPS"]["value"], 45);

    // Started again: the screen shows what was chosen.
    LevelRun again = PlayLevel(folder, "", 3, {}, {}, "Settings");
    ASSERT_EQ(again.game.exitCode, 0) << again.game.err;
    const Json sound = Fields(FindObject(again.report, "Canvas"), "Sound");
    EXPECT_EQ(Number(sound, "sliderValue"), -80.0);
    EXPECT_NEAR(Number(sound, "sliderMusicValue"), 6.0, 1e-4);
    EXPECT_EQ(Fields(FindObject(again.report, (std::string(kRow) + "Effects").c_str()), "Slider")["value"], 0.0);
    EXPECT_NEAR(Number(Fields(FindObject(again.report, (std::string(kRow) + "Zoom").c_str()), "Slider"), "value"),
                1.0, 1e-6);
    const Json* mute = FindObject(again.report, (std::string(kRow) + "Effects/Speaker/Mute").c_str());
    ASSERT_NE(mute, nullptr);
    EXPECT_EQ((*mute)["components"][1]["enabled"], true) << "the effects mute icon shows";
    EXPECT_EQ(Fields(FindObject(again.report, (std::string(kRow) + "Quality").c_str()), "Dropdown")["value"], 1);
    EXPECT_EQ(Fields(FindObject(again.report, (std::string(kRow) + "FrameRate").c_str()), "Dropdown")["value"], 1);
    EXPECT_EQ(Fields(FindObject(again.report, (std::string(kRow) + "FullScreenToggle").c_str()), "Toggle")["isOn"],
              true)
        << "the display came back in full screen";
    const Json preview = Fields(FindObject(again.report, "Canvas/Brightness"), "Image")["color"];
    EXPECT_NEAR(preview[3].get<double>(), 0.5, 1e-6);

    // And a level, never passing the settings screen: its camera, overlay and sounds follow them.
    LevelRun level = PlayLevel(folder, "20 press jump\n", 60, {"dificulty=int:2"}, {}, "1Game");
    ASSERT_EQ(level.game.exitCode, 0) << level.game.err;
    const Json* camera = FindObject(level.report, "Level/Systems/CameraRig/CvCam");
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(Fields(camera, "FollowCamera")["orthographicSize"], 20.0);
    const Json overlay = Fields(FindObject(level.report, "Canvas/Brightness"), "Image")["color"];
    EXPECT_EQ(overlay[0], 0.0);
    EXPECT_NEAR(overlay[3].get<double>(), 0.25, 1e-6);
    bool heardMusic = false;
    for (const Json& played : level.report["sounds"]) {
        if (played["group"] == "Effects") {
            EXPECT_EQ(played["volume"], 0.0) << played["clip"].get<std::string>();
        }
        if (played["group"] == "Music") {
            heardMusic = true;
            // A level's track fades in from silence; its group's +6 dB is checked on the mixer above.
            EXPECT_NEAR(played["volume"].get<double>(), 0.0, 1e-6);
        }
    }
    EXPECT_TRUE(heardMusic);
}

// K is collect's by default; the controls page moves it to jump.
TEST(SettingsScreen, AKeyReboundThereMakesThePlayerJumpAfterARestart) {
    const std::string jumpOnK = "40 key K down\n60 key K up\n";
    ScenarioFolder untouched;
    LevelRun before = PlayLevel(untouched, jumpOnK, 90);
    ASSERT_EQ(before.game.exitCode, 0) << before.game.err;
    const double standing = before.MaxY(35, 39);
    EXPECT_NEAR(before.MaxY(40, 90), standing, 0.05) << "K does not jump out of the box";

    ScenarioFolder folder;
    LevelRun settings = PlayLevel(folder,
                                  "5 click Canvas/General/KeysPage\n10 click Canvas/Keys/JumpAdd\n14 key K tap\n"
                                  "18 click Canvas/Keys/Confirm/Panel/Yes\n",
                                  25, {}, {}, "Settings");
    ASSERT_EQ(settings.game.exitCode, 0) << settings.game.err;
    EXPECT_EQ(settings.Problems(), std::vector<std::string>{});
    LevelRun after = PlayLevel(folder, jumpOnK, 90);
    ASSERT_EQ(after.game.exitCode, 0) << after.game.err;
    EXPECT_GT(after.MaxY(40, 90), standing + 1.0) << "K jumps in a level started afterwards";
}

// Unlimited respawns and the calm screen change nothing on a run without deaths but the result's
// title; half speed halves the game time of the same frames.
TEST(Assists, TheRecordedRunFinishesAndTheResultSaysAssistsHelped) {
    ScenarioFolder folder;
    LevelRun run = PlayLevel(folder, level1::FullRunUntil(), 4800,
                             {"dificulty=int:2", "assistRespawns=int:1", "assistCalm=int:1"});
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    const Json* title = FindObject(run.report, "Level/Progress/EndZone/Dialog/Panel/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE((*title)["activeInScene"].get<bool>()) << "the level was finished";
    EXPECT_EQ(Fields(title, "TextLabel")["text"], "Level complete, with assists");

    ScenarioFolder slow;
    LevelRun half = PlayLevel(slow, "", 120, {"dificulty=int:2", "assistSpeed=float:0.5"});
    ASSERT_EQ(half.game.exitCode, 0) << half.game.err;
    EXPECT_NEAR(half.report["time"].get<double>(), 120 / 60.0 / 2, 1e-3);
}

}  // namespace
}  // namespace ember::scenario::settings
