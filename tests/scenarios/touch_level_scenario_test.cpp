// The touch controls through the real binary as a phone player meets them: the controls in a level,
// the layout editor, the menu's controls button per platform, and level 1 played with fingers alone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/scenarios/level1_support.hpp"
#include "touch/ui_control.hpp"

namespace ember::scenario {
namespace {

using level1::ActivePlayer;
using level1::Fields;
using level1::FindObject;
using ::testing::HasSubstr;

constexpr const char* kJump = "Canvas/TouchControls/Jump";

struct TouchRun {
    GameRun game;
    Json report;
};

/// A headless run of `scene` with `script`, believing it runs on `platform`, its user data in
/// folder/user (kept between runs of the same folder, as a phone keeps it between starts).
TouchRun Play(const ScenarioFolder& folder, const std::string& scene, const std::string& script, int frames,
             const std::string& platform = "android") {
    folder.Write("input.txt", script);
    TouchRun run;
    run.game = RunGame({"--headless", "--scene", scene, "--platform", platform, "--seed", "1", "--frames",
                        std::to_string(frames), "--input", folder.File("input.txt"), "--data-dir",
                        folder.File("user"), "--pref", "dificulty=int:2", "--report", folder.File("report.json")});
    EXPECT_EQ(run.game.exitCode, 0) << run.game.err;
    run.report = ReadJson(folder.Path() / "report.json");
    return run;
}

Json AnchoredPosition(const Json& report, const std::string& path) {
    return Fields(FindObject(report, path), "Rectangle")["anchoredPosition"];
}

bool ActiveInScene(const Json& report, const std::string& path) {
    const Json* object = FindObject(report, path);
    return object && (*object)["activeInScene"] == true;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Problems(const Json& report) {
    std::vector<std::string> problems;
    for (const Json& line : report["log"]) {
        if (line["level"] == "warning" || line["level"] == "error") problems.push_back(line["message"].get<std::string>());
    }
    return problems;
}

TEST(TouchLevel, TheTouchPlayThroughFinishesLevel1) {
    ScenarioFolder folder;
    const std::string script = ReadFile(std::filesystem::path(EMBERLINE_SCENARIO_DIR) / "level1_touch_run.txt");
    ASSERT_THAT(script, HasSubstr("pointer down")) << "the recorded touch run";
    ASSERT_EQ(script.find(" press "), std::string::npos) << "pointer input alone";
    const TouchRun run = Play(folder, "1Game", script, 4800);
    EXPECT_THAT(Problems(run.report), ::testing::IsEmpty());
    const Json* player = ActivePlayer(run.report);
    ASSERT_NE(player, nullptr);
    EXPECT_GE((*player)["position"][0].get<double>(), 372 - 1 - 0.375) << "the player reached the end zone";
    EXPECT_EQ(Fields(player, "PLayerRespawn")["respawnCount"], 0);
    EXPECT_TRUE(ActiveInScene(run.report, "Level/Progress/EndZone/Dialog")) << "the level's result shows";
    EXPECT_EQ(run.report["prefs"]["Lv1"]["value"], 2) << "the nine chests the keyboard run takes";
}

// Held past its rim for a second: on a phone the player runs right; on a desktop the controls are
// hidden from the first frame, so the same touches move nothing.
TEST(TouchLevel, TheStickDrivesThePlayerOnPhonesOnly) {
    const std::string script = "1 pointer down 314 516 1\n2 pointer move 394 516 1\n62 pointer up 394 516 1\n";
    for (const auto& [platform, moves] : {std::pair{"android", true}, std::pair{"ios", true}, std::pair{"linux", false}}) {
        ScenarioFolder folder;
        const TouchRun still = Play(folder, "1Game", "", 70, platform);
        const TouchRun pushed = Play(folder, "1Game", script, 70, platform);
        const double from = (*ActivePlayer(still.report))["position"][0].get<double>();
        const double to = (*ActivePlayer(pushed.report))["position"][0].get<double>();
        EXPECT_EQ(ActiveInScene(pushed.report, "Canvas/TouchControls"), moves) << platform;
        if (moves) {
            EXPECT_GT(to - from, 3.0) << platform;
        } else {
            EXPECT_EQ(to, from) << platform;
        }
    }
}

// The thumb's pause button pauses the level like Escape; the pause menu then covers the controls.
TEST(TouchLevel, ThePauseButtonPausesAndThePauseMenuCoversTheControls) {
    ScenarioFolder folder;
    const TouchRun run = Play(folder, "1Game", "5 click Canvas/TouchControls/Pause\n10 click Canvas/TouchControls/Jump\n", 15);
    EXPECT_EQ(run.report["timeScale"], 0.0);
    EXPECT_TRUE(ActiveInScene(run.report, "Canvas/PauseMenu"));
    bool covered = false;
    for (const Json& line : run.report["log"]) {
        covered |= line["message"].get<std::string>().find("the pointer landed on \"Canvas/PauseMenu\"") !=
                   std::string::npos;
    }
    EXPECT_TRUE(covered) << "a touch on the jump button reaches the pause menu instead";
}

// Moved in the editor and saved: the jump button stands there in the level played next (reached
// through the menus, as a player gets there) and again after the game is started anew.
TEST(TouchLevel, ADraggedJumpButtonStaysMovedInTheNextLevelAndAfterARestart) {
    ScenarioFolder folder;
    const TouchRun edited = Play(folder, "TouchLayout",
                                "5 drag Canvas/Layout/Jump -200 100\n"
                                "10 click Canvas/Tools/Save\n"
                                "14 click Canvas/Saved/Ok\n"
                                "18 click Canvas/Tools/Back\n"
                                "30 key Return tap\n40 key Return tap\n50 press down\n53 key Return tap\n",
                                200);
    EXPECT_THAT(Problems(edited.report), ::testing::IsEmpty());
    ASSERT_EQ(edited.report["scene"]["name"], "1Game");
    EXPECT_EQ(AnchoredPosition(edited.report, kJump), ParseJson("[-258.0, 312.0]"));

    const std::string saved = ReadFile(folder.Path() / "user" / "save.json");
    EXPECT_THAT(saved, HasSubstr("\n    {\n        \"tag\": \"Jump\",\n        \"sliderValue\": 0.0,\n"
                                 "        \"x\": -58.0,\n        \"y\": 212.0,\n        \"newX\": -258.0,\n"
                                 "        \"newY\": 312.0,"))
        << "indented, the starting place kept beside the new one\n" << saved;

    const TouchRun restarted = Play(folder, "1Game", "", 3);
    EXPECT_EQ(AnchoredPosition(restarted.report, kJump), ParseJson("[-258.0, 312.0]"));
    EXPECT_EQ(AnchoredPosition(restarted.report, "Canvas/TouchControls/Attack"), ParseJson("[-221.0, 38.0]"));
}

// A tap on a control opens the size panel for it; sliding to the far end doubles its starting size.
TEST(TouchLevel, TheSizePanelScalesTheTappedControlWithinItsRange) {
    ScenarioFolder folder;
    const TouchRun run = Play(folder, "TouchLayout",
                             "5 click Canvas/Layout/Jump\n"
                             "8 pointer down 700 300\n9 pointer move 760 300\n10 pointer move 800 300\n"
                             "11 pointer move 900 300\n12 pointer up 900 300\n",
                             15);
    EXPECT_THAT(Problems(run.report), ::testing::IsEmpty());
    EXPECT_TRUE(ActiveInScene(run.report, "Canvas/SizePanel"));
    EXPECT_EQ(run.report["prefs"]["ActualButton"]["value"], "Jump");
    const Json* jump = FindObject(run.report, "Canvas/Layout/Jump");
    ASSERT_NE(jump, nullptr);
    EXPECT_NEAR((*jump)["scale"][0].get<double>(), 2 * 1.8, 1e-5) << "twice the starting 1.8, the most";
    EXPECT_NEAR((*jump)["scale"][1].get<double>(), 2 * 1.8, 1e-5);
    EXPECT_EQ(AnchoredPosition(run.report, "Canvas/Layout/Jump"), ParseJson("[-58.0, 212.0]"));
}

// Reset puts the editor's controls back where they started; saving then writes that placement.
TEST(TouchLevel, ResetAfterASaveRestoresTheDefaultLayoutAndFile) {
    ScenarioFolder folder;
    Play(folder, "TouchLayout", "5 drag Canvas/Layout/Attack -300 200\n10 click Canvas/Tools/Save\n", 20);
    const TouchRun reset = Play(folder, "TouchLayout", "5 click Canvas/Tools/Reset\n8 click Canvas/Tools/Save\n", 12);
    EXPECT_EQ(AnchoredPosition(reset.report, "Canvas/Layout/Attack"), ParseJson("[-221.0, 38.0]"));
    std::vector<UIControl> controls;
    ASSERT_EQ(ParseControls(ReadFile(folder.Path() / "user" / "save.json"), "save.json", controls), std::nullopt);
    std::vector<UIControl> expected = DefaultControls();
    EXPECT_EQ(controls, expected);
}

// The mirror moves every control to the other hand and the opacity fades them; both are saved in a
// file of their own and reach the level's controls, while save.json keeps only its four records.
TEST(TouchLevel, MirrorAndOpacityAreSavedBesideTheLayoutAndReachTheLevel) {
    ScenarioFolder folder;
    const TouchRun edited = Play(folder, "TouchLayout",
                                "5 click Canvas/Tools/Hand\n"
                                "8 pointer down 600 112\n9 pointer up 600 112\n"
                                "12 click Canvas/Tools/Save\n",
                                16);
    EXPECT_THAT(Problems(edited.report), ::testing::IsEmpty());
    const Json options = Fields(FindObject(edited.report, "Canvas"), "TouchLayoutOptions");
    EXPECT_EQ(options["leftHanded"], true);
    const double opacity = options["opacity"].get<double>();
    EXPECT_GT(opacity, 0.25);
    EXPECT_LT(opacity, 0.8);
    // 1280 wide: the stick's middle at 314 goes to 1280 - 314; a button's right edge at 58 from the
    // right goes to 58 from the left.
    EXPECT_EQ(AnchoredPosition(edited.report, "Canvas/Layout/Joystick"), ParseJson("[966.0, 204.0]"));
    EXPECT_NEAR(AnchoredPosition(edited.report, "Canvas/Layout/Jump")[0].get<double>(), 58 + 115.2 - 1280, 1e-3);

    const std::string file = ReadFile(folder.Path() / "user" / "touch_options.json");
    EXPECT_THAT(file, HasSubstr("\"leftHanded\": true"));
    std::vector<UIControl> controls;
    ASSERT_EQ(ParseControls(ReadFile(folder.Path() / "user" / "save.json"), "save.json", controls), std::nullopt);
    ASSERT_EQ(controls.size(), 4u);
    EXPECT_EQ(controls[3].newX, 966.0f);

    const TouchRun level = Play(folder, "1Game", "", 3);
    EXPECT_EQ(AnchoredPosition(level.report, "Canvas/TouchControls/Joystick"), ParseJson("[966.0, 204.0]"));
    EXPECT_NEAR(Fields(FindObject(level.report, "Canvas/TouchControls"), "TouchControlsOpacity")["opacity"].get<double>(),
                opacity, 1e-6);
}

// The menu's controls button: the touch page on phones, where opening it first writes the default
// layout; the keyboard page on a desktop, which writes nothing.
TEST(TouchLevel, TheControlsButtonOpensThePageOfThePlatform) {
    for (const auto& [platform, page, other] :
         {std::tuple{"android", "Canvas/TouchPage", "Canvas/Controls"},
          std::tuple{"linux", "Canvas/Controls", "Canvas/TouchPage"}}) {
        ScenarioFolder folder;
        const TouchRun run = Play(folder, "Start", "5 click Canvas/Main/Controls\n", 10, platform);
        EXPECT_THAT(Problems(run.report), ::testing::IsEmpty()) << platform;
        EXPECT_TRUE(ActiveInScene(run.report, page)) << platform;
        EXPECT_FALSE(ActiveInScene(run.report, other)) << platform;
        EXPECT_FALSE(ActiveInScene(run.report, "Canvas/Main")) << platform;
        const bool phone = std::string(platform) == "android";
        EXPECT_EQ(std::filesystem::exists(folder.Path() / "user" / "save.json"), phone) << platform;
        if (phone) {
            EXPECT_EQ(ReadFile(folder.Path() / "user" / "save.json"),
                      ReadFile(std::filesystem::path(EMBERLINE_SCENARIO_DIR) / ".." / "unit" / "touch" /
                               "default_save.json"));
        }
    }
}

// The credits lead to the licences, a few a page: Next, Previous and Back walk them.
TEST(TouchLevel, TheCreditsShowTheLicencesPageByPage) {
    ScenarioFolder folder;
    const TouchRun first = Play(folder, "Start", "5 click Canvas/Main/Credits\n8 click Canvas/Credits/Licences\n", 10);
    EXPECT_TRUE(ActiveInScene(first.report, "Canvas/Licences_0"));
    EXPECT_FALSE(ActiveInScene(first.report, "Canvas/Credits"));
    EXPECT_EQ(Fields(FindObject(first.report, "Canvas/Licences_0/Licence_0/Name"), "TextLabel")["text"],
              "Emberline · MIT");
    const TouchRun walked = Play(folder, "Start",
                                "5 click Canvas/Main/Credits\n8 click Canvas/Credits/Licences\n"
                                "11 click Canvas/Licences_0/Next\n14 click Canvas/Licences_1/Next\n"
                                "17 click Canvas/Licences_2/Previous\n20 click Canvas/Licences_1/Back\n",
                                24);
    EXPECT_THAT(Problems(walked.report), ::testing::IsEmpty());
    EXPECT_TRUE(ActiveInScene(walked.report, "Canvas/Credits"));
    for (const char* page : {"Canvas/Licences_0", "Canvas/Licences_1", "Canvas/Licences_2"}) {
        EXPECT_FALSE(ActiveInScene(walked.report, page)) << page;
    }
    const Json* unifont = FindObject(walked.report, "Canvas/Licences_2/Licence_3/Covers");
    ASSERT_NE(unifont, nullptr);
    EXPECT_EQ(Fields(unifont, "TextLabel")["text"], "Covers: fonts/unifont*.otf");
}

}  // namespace
}  // namespace ember::scenario
