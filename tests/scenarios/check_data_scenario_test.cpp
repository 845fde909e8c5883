// --check-data on a copy of the shipped data with one thing broken, through the real binary: what
// the game would only find late (when a page opens or a level plays) is a data error up front.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "tests/scenarios/run_game.hpp"

namespace ember::scenario {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Each test gets its own copy of the data tree: SetUp fills it, the test breaks one thing through
// Edit or by adding a file, and Check runs the binary on the result, so the source tree is never
// altered.
class CheckDataScenario : public ::testing::Test {
protected:
    void SetUp() override {
        const char* source = std::getenv("EMBERLINE_SOURCE_DIR");
        // A fatal failure here makes GoogleTest skip the test body, so no test runs on a missing
        // copy.
        ASSERT_NE(source, nullptr) << "EMBERLINE_SOURCE_DIR names the source tree";
        fs::copy(fs::path(source) / "data", data_, fs::copy_options::recursive);
    }

    // Replaces the first match of `pattern` in a copied file.
    void Edit(const std::string& relative, const std::string& pattern, const std::string& replacement) {
        fs::path file = data_ / relative;
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string before = text.str();
        // The replacement is a format string, so $1 in it expands to the pattern's first group;
        // text outside the match stays as it was.
        std::string after = std::regex_replace(before, std::regex(pattern), replacement,
                                               std::regex_constants::format_first_only);
        // Stops before the file is rewritten when the pattern matched nothing, or when the
        // replacement equals what it matched.
        ASSERT_NE(after, before) << relative << " holds nothing like " << pattern;
        std::ofstream(file, std::ios::binary | std::ios::trunc) << after;
    }

    GameRun Check() { return RunGame({"--check-data", "--data-root", data_.string()}); }

    // Must stay declared before data_, whose initialiser calls it.
    ScenarioFolder folder_;
    fs::path data_ = folder_.File("data");
};

TEST_F(CheckDataScenario, TheShippedDataHasNoProblems) {
    GameRun run = Check();
    EXPECT_EQ(run.exitCode, 0) << run.out;
    // The leading space matters: without it "10 problem(s)" would match too.
    EXPECT_THAT(run.out, HasSubstr(" 0 problem(s)"));
}

TEST_F(CheckDataScenario, AFileNoLicenceCoversIsADataError) {
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Check starts.
    std::ofstream(data_ / "sprites" / "borrowed.gif", std::ios::binary) << "not ours";
    GameRun run = Check();
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_THAT(run.out, HasSubstr("sprites/borrowed.gif: no licence covers this file"));
}

TEST_F(CheckDataScenario, ACreditsAddressThatIsNotHttpIsADataError) {
    Edit("menus/credits.json", R"("url": "https://[^"]*")", R"("url": "file:///etc/passwd")");
    GameRun run = Check();
    EXPECT_EQ(run.exitCode, 1) << run.out;
    // The index is left open, so reordering the credits does not break the test.
    EXPECT_THAT(run.out, HasSubstr("menus/credits.json: credits["));
    EXPECT_THAT(run.out, HasSubstr("field url: \"file:///etc/passwd\" is not an http or https address"));
}

TEST_F(CheckDataScenario, AnUnknownPrefabInALevelMapNamesTheMapAndTheObject) {
    // The pattern itself contains )" after its group, which would end a plain raw string; hence
    // the "re" delimiter. The group carries the original whitespace over.
    Edit("levels/1.tmj", R"re("name": "Knight_5",(\s*)"type": "enemies/Knight")re",
         R"re("name": "Knight_5",$1"type": "enemies/Nobody")re");
    GameRun run = Check();
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_THAT(run.out, HasSubstr("levels/1.tmj: "));
    EXPECT_THAT(run.out, HasSubstr("Knight_5"));
    EXPECT_THAT(run.out, HasSubstr("\"enemies/Nobody\""));
}

// The pattern also takes a comma that follows the property, so the properties after it still form
// a valid array.
TEST_F(CheckDataScenario, ARequiredReferenceLeftEmptyNamesTheObjectAndTheField) {
    // The first coin of level 1 no longer names the counter it pays into.
    Edit("levels/1.tmj", R"(\{\s*"name": "coin.chest",\s*"type": "string",\s*"value": "[^"]*"\s*\},?)", "");
    GameRun run = Check();
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_THAT(run.out, HasSubstr("data/levels/1.tmj: object \"Level/"));
    EXPECT_THAT(run.out, HasSubstr("field coin.chest: required"));
}

}  // namespace
}  // namespace ember::scenario
