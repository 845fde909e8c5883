/*
 * Checks the one-time move of a player's files from the old data folder to the current one. Each
 * test lays out both folders with WriteFiles, calls MoveOldUserDataFolder, and compares what
 * ReadFiles finds afterwards with what was laid out. Together they pin down the rules: a name
 * present in both folders stops the whole move, a half-finished move is completed by the next
 * call, and a second call after success changes nothing.
 */
#include "platform/system/user_data_move.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <unistd.h>

namespace ember {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

using Files = std::map<std::string, std::string>;  // path inside the folder -> bytes

// Makes the parent folders as needed, so a name may hold a subfolder. An empty map creates
// nothing, not even the folder.
void WriteFiles(const fs::path& folder, const Files& files) {
    for (const auto& [name, bytes] : files) {
        fs::create_directories((folder / name).parent_path());
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
}

// Folders are skipped, so an empty folder and an absent one both read as an empty map; the tests
// ask fs::exists where that difference matters.
Files ReadFiles(const fs::path& folder) {
    Files files;
    if (!fs::exists(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[fs::relative(entry.path(), folder).generic_string()] = bytes.str();
    }
    return files;
}

// <base>/Emberline/Emberline is the old folder, <base>/emberline the current one.
class UserDataMoveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        base_ = fs::temp_directory_path() / ("emberline-move-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(base_);
        current_ = base_ / "emberline";
        // Derived by the code under test and not spelled out here; the first test checks that it
        // is the path expected.
        old_ = OldUserDataFolder(current_);
        fs::create_directories(current_);  // SDL makes the current folder before anything moves
    }
    void TearDown() override { fs::remove_all(base_); }

    fs::path base_, current_, old_;
};

// A store with its write-ahead log, the touch layout and a damaged store set aside earlier.
const Files kOldSaves = {
    {"prefs.sqlite3", std::string("SQLite format 3\0 pages", 22)},
    {"prefs.sqlite3-wal", "the last frames"},
    {"save.json", "[{\"tag\":\"Jump\"}]"},
    {"prefs.sqlite3.corrupt-20260101/notes", "kept"},
};

TEST_F(UserDataMoveTest, OldFolderIsMovedWholeOnceAndRemoved) {
    EXPECT_EQ(old_, base_ / "Emberline" / "Emberline");
    WriteFiles(old_, kOldSaves);

    const UserDataMove first = MoveOldUserDataFolder(old_, current_);
    EXPECT_EQ(first.problem, "");
    // The moved names are those at the top of the old folder: the damaged store is reported as its
    // folder, while the notes inside it are checked by comparing the files.
    EXPECT_THAT(first.moved, UnorderedElementsAre("prefs.sqlite3", "prefs.sqlite3-wal", "save.json",
                                                  "prefs.sqlite3.corrupt-20260101"));
    EXPECT_EQ(ReadFiles(current_), kOldSaves);
    // The parent goes too, as nothing else was in it.
    EXPECT_FALSE(fs::exists(base_ / "Emberline"));

    const UserDataMove again = MoveOldUserDataFolder(old_, current_);
    EXPECT_TRUE(again.moved.empty());
    EXPECT_EQ(again.problem, "");
    EXPECT_EQ(ReadFiles(current_), kOldSaves);
}

TEST_F(UserDataMoveTest, NameInBothFoldersMovesNothingAndLosesNothing) {
    WriteFiles(old_, kOldSaves);
    // One shared name is enough. Neither save.json nor the write-ahead log clashes with anything,
    // yet both must stay where they are.
    const Files fresh = {{"prefs.sqlite3", "a fresh store"}};
    WriteFiles(current_, fresh);

    const UserDataMove move = MoveOldUserDataFolder(old_, current_);
    EXPECT_TRUE(move.moved.empty());
    EXPECT_THAT(move.problem, HasSubstr((current_ / "prefs.sqlite3").string()));
    EXPECT_THAT(move.problem, HasSubstr(old_.string()));
    // Not even the journal moves: beside another store it would be worse than useless.
    EXPECT_EQ(ReadFiles(old_), kOldSaves);
    EXPECT_EQ(ReadFiles(current_), fresh);
}

TEST_F(UserDataMoveTest, MoveCutShortGoesOnAtTheNextStart) {
    // The state after an interrupted move: save.json has already arrived and the rest is still in
    // the old folder. No name is in both, so this must not be taken for a clash.
    WriteFiles(current_, {{"save.json", kOldSaves.at("save.json")}});
    Files rest = kOldSaves;
    rest.erase("save.json");
    WriteFiles(old_, rest);

    const UserDataMove move = MoveOldUserDataFolder(old_, current_);
    EXPECT_EQ(move.problem, "");
    EXPECT_EQ(ReadFiles(current_), kOldSaves);
    EXPECT_FALSE(fs::exists(old_));
}

TEST_F(UserDataMoveTest, ParentHoldingOtherThingsStaysAndNoOldFolderIsNoMove) {
    // Without an old folder the call reports nothing moved and must not create the old path while
    // looking for it.
    EXPECT_TRUE(MoveOldUserDataFolder(old_, current_).moved.empty());
    EXPECT_FALSE(fs::exists(base_ / "Emberline"));

    WriteFiles(old_, {{"save.json", "[]"}});
    // Something else now shares the parent, so the old folder is removed but its parent has to
    // stay.
    WriteFiles(base_ / "Emberline", {{"other tool/settings.ini", "x"}});
    EXPECT_THAT(MoveOldUserDataFolder(old_, current_).moved, UnorderedElementsAre("save.json"));
    EXPECT_FALSE(fs::exists(old_));
    EXPECT_EQ(ReadFiles(base_ / "Emberline"), (Files{{"other tool/settings.ini", "x"}}));
}

}  // namespace
}  // namespace ember
