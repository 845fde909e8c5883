// The command line's promises as tools see them: exit statuses and messages.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/scenarios/run_game.hpp"

namespace ember::scenario {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// One command line and a fragment of the message it must produce; the exit status is 2 for all of
// them, so it is not stored.
struct BadCase {
    std::vector<std::string> args;
    std::string message;  // stderr must contain this
};

TEST(CommandLineScenario, BadCommandLinesExitTwoNamingTheProblem) {
    ScenarioFolder folder;
    const std::string user = folder.File("user");
    // The last two cases name paths inside the scenario folder that the test never creates, so
    // reading the script and writing the report both have to fail.
    const std::vector<BadCase> cases = {
        {{"--headless", "--frame", "5"}, "unknown option --frame"},
        {{"--headless", "--frames", "five"}, "--frames: expected a whole number"},
        {{"--headless", "--pref", "coins=int:99999999999"}, "does not fit an int"},
        {{"--headless", "--pref", "coins=int20"}, "(the ':' after the type is missing)"},
        {{"--headless", "--pref", "volume=float:loud"}, "\"loud\" is not a finite float"},
        {{"--headless", "--pref", "coins=bool:1"}, "unknown type \"bool\""},
        {{"--headless", "--pref", "coins"}, "(the '=' is missing)"},
        {{"--headless", "--dt", "0"}, "--dt: expected a frame time"},
        {{"--headless", "--scene"}, "--scene: missing value"},
        {{"--headless", "--scene", "Sandbox", "--data-dir", user, "--input", folder.File("none.txt")},
         "none.txt: the input script cannot be read"},
        {{"--headless", "--scene", "Sandbox", "--data-dir", user, "--report",
          folder.File("no/such/dir/r.json")},
         "r.json: the report cannot be written"},
    };
    for (const BadCase& c : cases) {
        // The message labels a failure with its case; since the checks below are not fatal, the
        // remaining cases still run.
        SCOPED_TRACE(c.message);
        GameRun run = RunGame(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_THAT(run.err, HasSubstr(c.message));
    }
    GameRun run = RunGame({"--bogus"});
    EXPECT_THAT(run.err, HasSubstr("emberline --help"));
}

TEST(CommandLineScenario, BadScriptExitsTwoNamingEveryBadLine) {
    ScenarioFolder folder;
    folder.Write("script.txt", "0 press jump\n# fine\n2 jmp\n3 axis move 1\n");
    std::vector<std::string> args = SandboxArgs(folder.File("user"), 10);
    args.insert(args.end(), {"--input", folder.File("script.txt")});
    GameRun run = RunGame(args);
    EXPECT_EQ(run.exitCode, 2);
    // Both errors are looked for in the output of one run, so reading has to go on past the first
    // bad line.
    EXPECT_THAT(run.err, HasSubstr(folder.File("script.txt") + ":3: unknown command \"jmp\""));
    EXPECT_THAT(run.err, HasSubstr(folder.File("script.txt") + ":4: axis: missing argument"));
}

TEST(CommandLineScenario, UnknownScenesAreABadCommandLineAndUnbuiltOnesADataError) {
    ScenarioFolder folder;
    // "Ghost" is listed but nothing can build it, like a scene whose file is missing.
    folder.Write("data/scenes/scene_list.json", R"({"scenes": ["Ghost", "Sandbox"]})");
    const std::string root = folder.File("data");
    // Unlike BadCase this carries the exit status, because a scene that is not listed gives 2 and
    // one that is listed but cannot be built gives 1.
    struct SceneCase {
        std::vector<std::string> args;
        int exitCode;
        std::string message;
    };
    // The first two cases run the same command and check two parts of its message. The last passes
    // no --scene and expects the error for "Ghost", the entry at index 0.
    const std::vector<SceneCase> cases = {
        // A name or number that is not listed is the caller's mistake: the valid ones are shown.
        {{"--scene", "Nowhere"}, 2, "--scene: there is no scene named \"Nowhere\""},
        {{"--scene", "Nowhere"}, 2, "the scenes are 0 \"Ghost\", 1 \"Sandbox\""},
        {{"--scene", "7"}, 2, "--scene: there is no scene number 7"},
        {{"--scene", "Ghost"}, 1, "scene \"Ghost\": no scene file or built-in scene has this name"},
        {{}, 1, "scene \"Ghost\": no scene file or built-in scene has this name"},
    };
    for (const SceneCase& c : cases) {
        SCOPED_TRACE(c.message);
        std::vector<std::string> args = {"--headless", "--frames",         "3", "--data-root", root,
                                         "--data-dir", folder.File("user")};
        // The case's arguments go after the common ones, so an empty list leaves a command line
        // without --scene.
        args.insert(args.end(), c.args.begin(), c.args.end());
        GameRun run = RunGame(args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_THAT(run.err, HasSubstr(c.message));
    }
    // Scene numbers count from 0, so 1 is "Sandbox". Its success also shows that an unbuildable
    // entry in the list does not stop the other scenes from running.
    GameRun byNumber = RunGame({"--headless", "--frames", "1", "--data-root", root, "--data-dir",
                                folder.File("user"), "--scene", "1"});
    EXPECT_EQ(byNumber.exitCode, 0) << byNumber.err;
}

TEST(CommandLineScenario, AMissingSceneListIsADataError) {
    ScenarioFolder folder;
    // Nothing is written under "empty", so there is no scene list to find there.
    GameRun run = RunGame({"--headless", "--frames", "1", "--data-root", folder.File("empty"), "--data-dir",
                           folder.File("user")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("scene_list.json: cannot be read"));
}

TEST(CommandLineScenario, VersionAndHelp) {
    GameRun version = RunGame({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // The trailing space requires more text after the program name without tying the test to a
    // version.
    EXPECT_THAT(version.out, StartsWith("emberline "));
    GameRun help = RunGame({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.out, HasSubstr("--trace-objects P1,P2"));
    EXPECT_THAT(help.out, HasSubstr("Exit status: 0 done, 1 data errors, 2 bad command line."));
}

TEST(CommandLineScenario, CheckDataReportsEveryProblemWithItsFile) {
    ScenarioFolder folder;
    folder.Write("data/scenes/scene_list.json", R"({"scenes": ["Sandbox"]})");
    // A run on good data comes first, so the errors found later can only come from the two files
    // written after it.
    GameRun clean = RunGame({"--check-data", "--data-root", folder.File("data")});
    EXPECT_EQ(clean.exitCode, 0) << clean.out;

    // Overwrites the list from the clean run, adding a scene that has neither a file nor a
    // built-in version.
    folder.Write("data/scenes/scene_list.json", R"({"scenes": ["Sandbox", "Ghost"]})");
    folder.Write("data/prefabs/bat.json", "{\n  \"name\": \"Bat\",\n}\n");
    GameRun broken = RunGame({"--check-data", "--data-root", folder.File("data")});
    EXPECT_EQ(broken.exitCode, 1);
    // Both problems must appear in the output of the one run: a file that does not parse must not
    // end the check before the scene list is reported.
    EXPECT_THAT(broken.out, HasSubstr("prefabs/bat.json: parse error at line 3"));
    EXPECT_THAT(broken.out, HasSubstr("scene_list.json: scene \"Ghost\": no scene file"));
}

// Without --headless the game opens its window (the tests' dummy video driver gives it one); with
// no display at all it says so in one line and stops, rather than run in a window nobody sees.
TEST(CommandLineScenario, WithoutHeadlessTheRunOpensAWindowOrStopsSayingThereIsNone) {
    ScenarioFolder folder;
    // Both runs below share these arguments, which leave out --headless; between them the test
    // changes only SDL_VIDEODRIVER.
    const std::vector<std::string> args = {"--scene", "Sandbox", "--frames", "2", "--dt", "0.001",
                                           "--data-dir", folder.File("user")};
    GameRun windowed = RunGame(args);
    EXPECT_EQ(windowed.exitCode, 0) << windowed.err;
    EXPECT_THAT(windowed.err, Not(HasSubstr("no display")));

    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // Copied before setenv, which may invalidate the pointer getenv returned. From here on, driver
    // is only tested for null, to tell an unset variable from an empty one.
    const std::string saved = driver ? driver : "";
    ::setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    GameRun headless = RunGame(args);
    // Puts the environment back before the checks, so later tests in this process see the driver
    // they started with. A variable that was unset is removed again rather than set to an empty
    // string.
    if (driver) {
        ::setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    } else {
        ::unsetenv("SDL_VIDEODRIVER");
    }
    EXPECT_EQ(headless.exitCode, 2);
    EXPECT_THAT(headless.err, StartsWith("emberline: no display found: set DISPLAY or run with --headless"));
    // Exactly one newline means the message is a single line, with no usage text or further errors
    // after it.
    EXPECT_EQ(std::count(headless.err.begin(), headless.err.end(), '\n'), 1) << headless.err;
}

}  // namespace
}  // namespace ember::scenario
