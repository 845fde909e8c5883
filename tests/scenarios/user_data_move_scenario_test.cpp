// Saves of earlier versions, kept two levels deep, reach the one-level folder on the first start.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/scenarios/run_game.hpp"

namespace ember::scenario {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

/// Points the game's user data folder (SDL reads $XDG_DATA_HOME) into the test's folder.
class DataHomeScope final {
public:
    explicit DataHomeScope(const std::string& folder) {
        if (const char* value = std::getenv("XDG_DATA_HOME")) saved_ = value;
        ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
    }
    ~DataHomeScope() {
        if (saved_) {
            ::setenv("XDG_DATA_HOME", saved_->c_str(), 1);
        } else {
            ::unsetenv("XDG_DATA_HOME");
        }
    }
    DataHomeScope(const DataHomeScope&) = delete;
    DataHomeScope& operator=(const DataHomeScope&) = delete;

private:
    std::optional<std::string> saved_;
};

TEST(UserDataMoveScenario, OldTwoLevelFolderMovesOnceWithEverythingInIt) {
    ScenarioFolder folder;
    const fs::path home = folder.Path() / "share";
    const fs::path old = home / "Emberline" / "Emberline";
    // An earlier version's store with a level result and coins, and its touch layout.
    GameRun earlier = RunGame({"--headless", "--scene", "Sandbox", "--frames", "1", "--data-dir", old.string(),
                               "--pref", "coins=int:1234", "--pref", "lvl-3%=string:27%"});
    ASSERT_EQ(earlier.exitCode, 0) << earlier.err;
    folder.Write("share/Emberline/Emberline/save.json", "[{\"tag\":\"Jump\"}]");

    DataHomeScope scope(home.string());
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "first start" : "second start");
        GameRun run = RunGame({"--headless", "--scene", "Sandbox", "--frames", "1", "--report", folder.File("r.json")});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const Json report = ReadJson(folder.File("r.json"));
        EXPECT_EQ(report["prefs"]["coins"]["value"], 1234);
        EXPECT_EQ(report["prefs"]["lvl-3%"]["value"], "27%");
        EXPECT_EQ(folder.Read("share/emberline/save.json"), "[{\"tag\":\"Jump\"}]");
        EXPECT_FALSE(fs::exists(home / "Emberline"));
        if (start == 0) {
            EXPECT_THAT(run.err, HasSubstr("moved the saves of an earlier version"));
        } else {
            EXPECT_THAT(run.err, Not(HasSubstr("moved")));
        }
    }
}

}  // namespace
}  // namespace ember
