// The on-screen controls of the Sandbox through the real command line: shown on phones only, and
// placed from save.json in the user data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/scenarios/run_game.hpp"

namespace ember::scenario {
namespace {

// Returns a pointer into the report, valid only while that report lives and stays unchanged. A
// missing path records a failure without ending the test, so callers assert on the pointer before
// using it.
const Json* Find(const Json& report, const std::string& path) {
    for (const Json& object : report["objects"]) {
        if (object["path"] == path) return &object;
    }
    ADD_FAILURE() << "no " << path << " in the report";
    return nullptr;
}

// Names the platform on the command line, so phone behaviour can be tested on a desktop. The exit
// code is checked with EXPECT because gtest's ASSERT macros can't be used in a function that
// returns a value.
Json RunSandbox(ScenarioFolder& folder, const std::string& platform) {
    std::vector<std::string> args = SandboxArgs(folder.File("user"), 3);
    args.insert(args.end(), {"--platform", platform, "--report", folder.File("report.json")});
    const GameRun run = RunGame(args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return ReadJson(folder.File("report.json"));
}

// Must run before RunSandbox, which hands the same user folder to the game. The directory is
// created first, since a stream can't open a file in a missing one. The temporary stream closes at
// the end of its statement, so the text is fully written by then.
void WriteSave(ScenarioFolder& folder, const std::string& text) {
    std::filesystem::create_directories(folder.Path() / "user");
    std::ofstream(folder.Path() / "user" / "save.json", std::ios::binary) << text;
}

TEST(TouchControlsScenario, PhonesShowTheControlsWhereSaveJsonPutsThem) {
    ScenarioFolder folder;
    WriteSave(folder,
              R"([{"tag":"Jump","newX":-300.0,"newY":100.0,"newScaleX":2.0,"newScaleY":2.0},)"
              R"({"tag":"Attack","newX":-100.0,"newY":100.0,"newScaleX":1.0,"newScaleY":1.0}])");
    const Json report = RunSandbox(folder, "android");
    const Json* controls = Find(report, "TouchControls");
    const Json* jump = Find(report, "TouchControls/Jump");
    const Json* attack = Find(report, "TouchControls/Attack");
    ASSERT_TRUE(controls && jump && attack);
    EXPECT_EQ((*controls)["active"], true);
    // The canvas scales both alike, so the saved numbers show as ratios of the attack button's.
    const double unit = (*attack)["scale"][0].get<double>();
    // Attack is saved at scale 1, so its reported scale is the canvas factor alone, and Jump's
    // saved 2 must come out twice as large.
    EXPECT_NEAR((*jump)["scale"][0].get<double>(), 2 * unit, 1e-4);
    EXPECT_EQ((*jump)["scale"][2], 0.0);
    // The saved places differ by -300 - (-100) = -200, which the canvas factor turns into scene
    // units.
    EXPECT_NEAR((*jump)["position"][0].get<double>() - (*attack)["position"][0].get<double>(), -200 * unit, 1e-3);
}

TEST(TouchControlsScenario, DesktopHidesTheControlsFromTheFirstFrame) {
    for (const char* platform : {"linux", "windows", "macos"}) {
        ScenarioFolder folder;
        const Json report = RunSandbox(folder, platform);
        const Json* controls = Find(report, "TouchControls");
        // The object must still be in the report: hidden means inactive, not removed.
        ASSERT_TRUE(controls) << platform;
        EXPECT_EQ((*controls)["active"], false) << platform;
    }
}

TEST(TouchControlsScenario, ACorruptSaveJsonIsLoggedKeptAsideAndLeavesTheLevelPlacement) {
    ScenarioFolder folder;
    WriteSave(folder, R"([{"tag":"Jump","newX":-300.0,"newY")");
    const Json report = RunSandbox(folder, "android");
    int errors = 0;
    for (const Json& line : report["log"]) {
        // Adds 1 for each error that mentions save.json; other log lines don't count.
        errors += line["level"] == "error" && line["message"].get<std::string>().find("save.json") != std::string::npos;
    }
    EXPECT_EQ(errors, 1) << report["log"].dump();
    const Json* jump = Find(report, "TouchControls/Jump");
    const Json* attack = Find(report, "TouchControls/Attack");
    ASSERT_TRUE(jump && attack);
    // Had Jump's -300 been taken from the cut-off text, the two buttons would stand apart.
    EXPECT_EQ((*jump)["position"], (*attack)["position"]);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "user" / "save.json"));
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "user")) {
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix and accepts any ending.
        kept += entry.path().filename().string().rfind("save.json.unreadable-", 0) == 0;
    }
    EXPECT_EQ(kept, 1);
}

}  // namespace
}  // namespace ember::scenario
