// A recorded level-1 run kept with its header and played again with --replay: the same report, or a
// refusal with its reason when the file no longer fits the game or the level's data.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "tests/scenarios/level1_support.hpp"

namespace ember::scenario::level1 {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

const std::string kShippedData = std::string(EMBERLINE_SCENARIO_DIR) + "/../../data";

// Binary mode keeps line ends as given, since these tests depend on exact bytes. An existing file
// is replaced, and the temporary stream closes at the end of the statement, so the game started
// next reads a complete file.
void Write(const std::string& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

/// One recording of the whole play-through, made once: the run's report and its kept run.
class KeptRun : public ::testing::Test {
protected:
    // GoogleTest calls this once before the suite's first test, so the 9500 frames are recorded a
    // single time. The tests share the result and must only read from folder_; what they write
    // goes to scratch_.
    static void SetUpTestSuite() {
        folder_ = new ScenarioFolder;
        fs::create_directory(folder_->Path() / "store");
        recording_ = new GameRun(RunGame({"--headless", "--scene", "1Game", "--seed", "1", "--frames", "9500",
                                          "--input", std::string(EMBERLINE_SCENARIO_DIR) + "/level1_full_run.txt",
                                          "--data-dir", folder_->File("store"), "--pref", "dificulty=int:2",
                                          "--record", folder_->File("run.txt"), "--report",
                                          folder_->File("played.json")}));
    }
    static void TearDownTestSuite() {
        delete recording_;
        delete folder_;
    }
    // A fatal failure in SetUp skips the test body, so a failed recording is reported with its own
    // error output and not as a puzzling mismatch later.
    void SetUp() override { ASSERT_EQ(recording_->exitCode, 0) << recording_->err; }

    // Returned by value, so a test can cut or change its copy without touching the kept file.
    static std::string Run() { return folder_->Read("run.txt"); }
    /// The kept run with one header line's value replaced.
    static std::string WithHeader(const std::string& key, const std::string& value) {
        // The space after the key keeps "frame" from matching "frames", and [^\n]* stops at the
        // line's end: key "seed" with "many" turns "# run seed 1" into "# run seed many". A key
        // that is not in the header leaves the text as it was.
        return std::regex_replace(Run(), std::regex("# run " + key + " [^\n]*"), "# run " + key + " " + value);
    }

    static ScenarioFolder* folder_;
    static GameRun* recording_;
    // Not static: GoogleTest builds a new fixture object for each test, so each gets its own
    // folder.
    ScenarioFolder scratch_;
};

ScenarioFolder* KeptRun::folder_ = nullptr;
GameRun* KeptRun::recording_ = nullptr;

TEST_F(KeptRun, RecordingCarriesWhatTheRunStartedFrom) {
    const std::string run = Run();
    // The closing line breaks matter: without one, "# run seed 1" would also be found in "# run
    // seed 12".
    for (const char* line : {"# run scene 1Game\n", "# run difficulty 2\n", "# run loadout skin - weapon - bonus -\n",
                             "# run seed 1\n", "# run frames 9500\n"}) {
        EXPECT_THAT(run, HasSubstr(line));
    }
    // The value follows the level's data, so only its form is checked; a fixed value would fail at
    // the next edit of the level.
    EXPECT_TRUE(std::regex_search(run, std::regex("# run level-data [0-9a-f]{16}\n"))) << run.substr(0, 400);
    EXPECT_TRUE(run.ends_with("# run frames 9500\n")) << "the count is written when the run ends";
}

TEST_F(KeptRun, ReplaysToTheSameReportHeadlessAndAsAPlainInputScript) {
    // --replay takes everything from the file and plays on a store of its own.
    GameRun replay = RunGame({"--replay", folder_->File("run.txt"), "--headless", "--report", scratch_.File("replay.json")});
    ASSERT_EQ(replay.exitCode, 0) << replay.err;
    // The two reports are compared as whole texts, so a difference in a single value fails the
    // test.
    EXPECT_EQ(scratch_.Read("replay.json"), folder_->Read("played.json"));

    // The header is only comments to the input-script reader.
    fs::create_directory(scratch_.Path() / "store");
    // The options repeat those of the recording, with the kept file as the input script. The new
    // store keeps preferences saved by other runs out of this one.
    GameRun asScript = RunGame({"--headless", "--scene", "1Game", "--seed", "1", "--frames", "9500", "--input",
                                folder_->File("run.txt"), "--data-dir", scratch_.File("store"), "--pref",
                                "dificulty=int:2", "--report", scratch_.File("script.json")});
    ASSERT_EQ(asScript.exitCode, 0) << asScript.err;
    EXPECT_EQ(scratch_.Read("script.json"), folder_->Read("played.json"));
}

TEST_F(KeptRun, ChangedLevelDataIsRefusedBeforeAnythingRuns) {
    // A copy of the data with one prefab the level's map places nudged.
    const fs::path data = scratch_.Path() / "data";
    // The shipped data is copied because the test edits a prefab, and other tests read the
    // original.
    fs::copy(kShippedData, data, fs::copy_options::recursive);
    const fs::path slug = data / "prefabs" / "enemies" / "Slug.prefab.json";
    std::string text = scratch_.Read("data/prefabs/enemies/Slug.prefab.json");
    // Were the prefab moved, the text would be empty and the write below would not be the small
    // change this test is about.
    ASSERT_FALSE(text.empty());
    // The added line break leaves the JSON's meaning alone, so the refusal shows that the file's
    // text counts and not just its values.
    Write(slug.string(), text + "\n");

    GameRun run = RunGame({"--replay", folder_->File("run.txt"), "--headless", "--data-root", data.string(),
                           "--report", scratch_.File("report.json")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.err, HasSubstr("the data of scene \"1Game\" (its scene file, map or prefabs) changed"));
    EXPECT_FALSE(fs::exists(scratch_.Path() / "report.json")) << "refused, not played into a wall";

    // The same copy unchanged replays.
    Write(slug.string(), text);
    // Five frames are enough, as only the acceptance is tested. A frame count may be given with a
    // replay, unlike the seed in the next test.
    GameRun same = RunGame({"--replay", folder_->File("run.txt"), "--headless", "--data-root", data.string(),
                            "--frames", "5"});
    EXPECT_EQ(same.exitCode, 0) << same.err;
}

TEST_F(KeptRun, FilesThatDoNotFitAreRefusedWithTheirReason) {
    struct Case {
        const char* name;
        std::string file;
        std::vector<std::string> extra;
        const char* message;
    };
    std::string cutShort = Run();
    // The count is the file's last line, so erasing from its last occurrence removes nothing else.
    // Were it absent, rfind would give npos and erase would throw.
    cutShort.erase(cutShort.rfind("# run frames"));
    // Most rows damage the file; "another level" keeps it whole and adds an option that
    // contradicts it.
    const std::vector<Case> cases = {
        {"another version", WithHeader("version", "0.0.1-other"), {}, "recorded by version 0.0.1-other"},
        {"another level", Run(), {"--scene", "2Game"}, "a run of scene \"1Game\", not of \"2Game\""},
        {"a level not listed", WithHeader("scene", "99Game"), {}, "\"99Game\", which this game does not list"},
        {"window frame times", WithHeader("frame-time", "real"), {}, "real frame times"},
        {"cut short", cutShort, {}, "cut short"},
        {"a plain script", "0 axis move 1 0\n", {}, "not a kept run"},
        {"a bad header", WithHeader("seed", "many"), {}, "seed: expected a whole number"},
    };
    for (const Case& c : cases) {
        // The same name is used for every case, as Write replaces the previous contents.
        Write(scratch_.File("kept.txt"), c.file);
        std::vector<std::string> args = {"--replay", scratch_.File("kept.txt"), "--headless"};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        GameRun run = RunGame(args);
        EXPECT_EQ(run.exitCode, 2) << c.name;
        EXPECT_THAT(run.err, HasSubstr(c.message)) << c.name;
    }
    // The kept run has seed 1, so asking for 7 contradicts it, and the message must name the
    // option to drop.
    GameRun clash = RunGame({"--replay", folder_->File("run.txt"), "--headless", "--seed", "7"});
    EXPECT_EQ(clash.exitCode, 2);
    EXPECT_THAT(clash.err, HasSubstr("leave out --seed"));
}

}  // namespace
}  // namespace ember::scenario::level1
