// Each level's best run kept by the game, checked by replaying it in the background, and its ghost:
// level 1's recorded play-through stands in for a player.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "tests/scenarios/level1_support.hpp"

namespace ember::scenario::level1 {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

std::vector<std::string> PlayArgs(const std::string& dataDir, const std::string& report,
                                  const std::vector<std::string>& extra = {}) {
    // The seed, input and difficulty are fixed, so two runs with these arguments play the same
    // game and can be compared.
    std::vector<std::string> args = {"--headless", "--scene", "1Game", "--seed", "1", "--frames", "9500",
                                     "--input", std::string(EMBERLINE_SCENARIO_DIR) + "/level1_full_run.txt",
                                     "--data-dir", dataDir, "--pref", "dificulty=int:2", "--keep-best-runs",
                                     "--report", report};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

std::string ReadText(const fs::path& file) {
    // Binary mode keeps the bytes as written, so a text can be edited and put back without changed
    // line endings.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The report without what only the keeper and its switch write: its log lines and the ghost key.
std::string LiveWorldOf(const std::string& report) {
    std::istringstream lines(report);
    std::string line, kept;
    while (std::getline(lines, line)) {
        // Whole lines are dropped: the ghost preference differs between the compared runs by
        // design, and the keeper's messages name "run of 1Game".
        if (line.find("ghostRun") != std::string::npos || line.find("run of 1Game") != std::string::npos) continue;
        kept += line + "\n";
    }
    return kept;
}

/// Level 1 played once with the keeper on: its kept best run.
class BestRun : public ::testing::Test {
protected:
    // The full play-through is run once for the suite, and the tests share its result; they must
    // not change its folder.
    static void SetUpTestSuite() {
        folder_ = new ScenarioFolder;
        // The game gets its data folder ready made, apart from the report, so CopyOfStore can copy
        // the store alone.
        fs::create_directory(folder_->Path() / "store");
        played_ = new GameRun(RunGame(PlayArgs(folder_->File("store"), folder_->File("played.json"))));
    }
    static void TearDownTestSuite() {
        delete played_;
        delete folder_;
    }
    // A fatal failure here skips the test body, so no test goes on to judge a store left by a
    // failed game.
    void SetUp() override { ASSERT_EQ(played_->exitCode, 0) << played_->err; }

    static fs::path Kept() { return folder_->Path() / "store" / "runs" / "1Game.run"; }
    /// A data folder holding a copy of the first run's store and runs.
    fs::path CopyOfStore(const std::string& name) {
        // The copy lies in the test's own scratch folder, so a game started on it can write freely
        // without touching the shared store.
        const fs::path copy = scratch_.Path() / name;
        fs::copy(folder_->Path() / "store", copy, fs::copy_options::recursive);
        // The lock file belongs to the first game's folder and must not come along into the copy.
        fs::remove(copy / "emberline.lock");
        return copy;
    }

    static ScenarioFolder* folder_;
    static GameRun* played_;
    // Each test gets a new fixture object and with it a new scratch folder, unlike the static
    // members above.
    ScenarioFolder scratch_;
};

ScenarioFolder* BestRun::folder_ = nullptr;
GameRun* BestRun::played_ = nullptr;

TEST_F(BestRun, AFinishedLevelIsKeptAndReplaysToItsResult) {
    ASSERT_TRUE(fs::exists(Kept())) << played_->err;
    EXPECT_THAT(played_->err, HasSubstr("best run of 1Game kept"));
    const std::string run = ReadText(Kept());
    std::smatch result;
    // Group 1 is the stars and groups 2 to 4 are the three chest counts; they are compared with
    // the replay's stored values below.
    ASSERT_TRUE(std::regex_search(run, result, std::regex("# run result level 1 stars (\\d) chests (\\d+) (\\d+) (\\d+)")))
        << run.substr(0, 400);
    EXPECT_THAT(run, HasSubstr("# pose "));  // the ghost's trace goes with it
    // No candidate is left behind once the run has been kept.
    EXPECT_FALSE(fs::exists(folder_->Path() / "store" / "runs" / "1Game.candidate.run"));

    // Played again on a store of its own, the run reaches the result it claims.
    const GameRun replay = RunGame({"--headless", "--replay", Kept().string(), "--data-dir", scratch_.File("replay"),
                                    "--report", scratch_.File("replay.json")});
    // The replay had a separate data folder, so the values read below come from the replay and not
    // from the first game's store.
    ASSERT_EQ(replay.exitCode, 0) << replay.err;
    const Json report = ReadJson(scratch_.File("replay.json"));
    EXPECT_EQ(report["prefs"]["Lv1"]["value"], std::stoi(result[1]));
    EXPECT_EQ(report["prefs"]["Chest1-Actual1"]["value"], std::stoi(result[2]));
    EXPECT_EQ(report["prefs"]["Chest2-Actual1"]["value"], std::stoi(result[3]));
    EXPECT_EQ(report["prefs"]["Chest3-Actual1"]["value"], std::stoi(result[4]));
}

TEST_F(BestRun, ARunThatDoesNotReachItsClaimIsNotKept) {
    // A candidate left by a closed game, claiming one more gold chest than it takes.
    const fs::path store = scratch_.Path() / "store";
    fs::create_directories(store / "runs");
    // Only the first chest count changes: "chests 4 3 4" would become "chests 9 3 4". The group is
    // written $01 because "$19" could be read as group 19.
    const std::string claimed = std::regex_replace(ReadText(Kept()), std::regex("(# run result level 1 stars \\d chests )(\\d+)"),
                                                   "$01" "9");
    // The temporary stream closes at the end of this statement, so the candidate is complete on
    // disk before the game starts.
    std::ofstream(store / "runs" / "1Game.candidate.run", std::ios::binary) << claimed;
    // Two frames of the start scene are enough, since the candidate is already waiting in the
    // store and no level has to be played.
    const GameRun start = RunGame({"--headless", "--scene", "Start", "--frames", "2", "--keep-best-runs",
                                   "--data-dir", store.string()});
    ASSERT_EQ(start.exitCode, 0) << start.err;
    EXPECT_THAT(start.err, HasSubstr("does not reach its result"));
    EXPECT_FALSE(fs::exists(store / "runs" / "1Game.candidate.run"));
    // This store began without a kept run, so a file here could only be the false claim accepted.
    EXPECT_FALSE(fs::exists(store / "runs" / "1Game.run"));
}

TEST_F(BestRun, AnEqualRunDoesNotReplaceTheKeptOne) {
    const fs::path store = CopyOfStore("again");
    // Taken before the second game; an unchanged write time at the end shows the file was not even
    // rewritten with equal content.
    const auto keptTime = fs::last_write_time(store / "runs" / "1Game.run");
    // Same seed, input and difficulty as the kept run, so the result is a tie.
    const GameRun again = RunGame(PlayArgs(store.string(), scratch_.File("again.json")));
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_THAT(again.err, HasSubstr("does not beat the kept one"));
    EXPECT_EQ(fs::last_write_time(store / "runs" / "1Game.run"), keptTime);
}

TEST_F(BestRun, TheGhostLeavesTheLiveWorldAsItIs) {
    // Both games start from equal copies, so the kept run is there in each and the ghost
    // preference is what sets them apart, besides the screenshot.
    const fs::path withGhost = CopyOfStore("ghost"), without = CopyOfStore("plain");
    const GameRun ghost = RunGame(PlayArgs(withGhost.string(), scratch_.File("ghost.json"),
                                           {"--pref", "ghostRun=int:1", "--screenshot", scratch_.File("ghost.png")}));
    const GameRun plain = RunGame(PlayArgs(without.string(), scratch_.File("plain.json"), {"--pref", "ghostRun=int:0"}));
    ASSERT_EQ(ghost.exitCode, 0) << ghost.err;
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    // Without this check the comparison below would also pass if the ghost had failed to appear.
    EXPECT_THAT(ghost.err, Not(HasSubstr("no ghost")));
    EXPECT_EQ(LiveWorldOf(ReadText(scratch_.File("ghost.json"))), LiveWorldOf(ReadText(scratch_.File("plain.json"))));
}

TEST_F(BestRun, AKeptRunOfChangedLevelDataShowsNoGhost) {
    const fs::path store = CopyOfStore("changed");
    const fs::path run = store / "runs" / "1Game.run";
    // The pattern stops at the line's end, so just the level-data line is replaced and the rest of
    // the run stays intact.
    const std::string stale = std::regex_replace(ReadText(run), std::regex("# run level-data [^\n]*"), "# run level-data 0123");
    std::ofstream(run, std::ios::binary) << stale;
    // Five frames suffice: the message about the ghost is expected as the level starts, not at its
    // end.
    const GameRun played = RunGame({"--headless", "--scene", "1Game", "--frames", "5", "--keep-best-runs",
                                    "--pref", "ghostRun=int:1", "--data-dir", store.string()});
    ASSERT_EQ(played.exitCode, 0) << played.err;
    EXPECT_THAT(played.err, HasSubstr("no ghost in 1Game"));
}

}  // namespace
}  // namespace ember::scenario::level1
