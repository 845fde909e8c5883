// Every file the game ships needs a licence: a file no entry of licenses.json covers fails the
// data check, named, so it cannot slip into a release unnoticed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/licence_check.hpp"
#include "tests/support/temp_folder.hpp"

namespace ember::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Each test gets its own temporary data folder, fills it with small files and runs the licence
// check over the whole of it.
class LicenceCheck : public ::testing::Test {
protected:
    // Makes the parent folders first, since opening an output file does not create them. Writing
    // to the same path again replaces the old text.
    void Write(const std::string& relative, const std::string& text = "x") {
        const std::filesystem::path path = temp_.Path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // Both arguments are raw JSON list contents, so the caller supplies the quotes and commas. The
    // list has one licence entry, whose texts default to CODE.txt.
    void WriteList(const std::string& files, const std::string& texts = R"("CODE.txt")") {
        Write("licenses/licenses.json", R"({"licenses": [{"name": "Game", "role": "all", "license": "MIT", "texts": [)" +
                                            texts + R"(], "files": [)" + files + "]}]}");
    }
    std::vector<std::string> Check() { return CheckLicences(temp_.Path()); }
    TempFolder temp_;
};

TEST_F(LicenceCheck, PatternsTextsAndUnshippedFilesCountAsCovered) {
    WriteList(R"("sprites/**/*.png", "menus/*.json", "licenses/licenses.json")");
    Write("licenses/CODE.txt");
    Write("sprites/top.png");
    Write("sprites/deep/er/down.png");
    Write("menus/credits.json");
    Write("GENERATED.md");
    EXPECT_THAT(Check(), IsEmpty());
}

TEST_F(LicenceCheck, EachUncoveredFileIsNamedOnce) {
    WriteList(R"("sprites/*.png", "menus/*.json", "licenses/licenses.json")");
    Write("licenses/CODE.txt");
    Write("sprites/deep/down.png");  // `*` stays within one folder
    Write("menus/credits.json.bak");
    Write("notes.txt");
    const std::vector<std::string> problems = Check();
    // The problems are expected in path order (menus, notes, sprites), not in the order the files
    // were written.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_THAT(problems[0], HasSubstr("menus/credits.json.bak: no licence covers this file"));
    EXPECT_THAT(problems[1], HasSubstr("notes.txt: no licence covers this file"));
    EXPECT_THAT(problems[2], HasSubstr("sprites/deep/down.png: no licence covers this file"));
}

TEST_F(LicenceCheck, AMissingTextAndABrokenListAreProblems) {
    WriteList(R"("licenses/licenses.json")", R"("GONE.txt")");
    EXPECT_THAT(Check(), ElementsAre(HasSubstr("the licence text licenses/GONE.txt is not in the data folder")));
    Write("licenses/licenses.json", R"({"licenses": [{"name": "Game"}]})");
    // Its own entry broken, the list covers nothing, itself included.
    EXPECT_THAT(Check(), Contains(HasSubstr("licenses[0]: expected lists \"texts\" and \"files\"")));
}

}  // namespace
}  // namespace ember::test
