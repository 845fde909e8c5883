/*
 * Checks the reading and writing of whole files in the player's data folder: the bytes survive a
 * round trip, an overwrite leaves one file behind, and names that could lead elsewhere are
 * refused. The fixture gives each test its own folder tree under the system's temporary folder and
 * deletes it afterwards. The tests act through the functions under test and then look at the disk
 * with Listing. The last tests cover how the folder itself is chosen.
 */
#include "platform/system/user_data_folder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace ember {
namespace {

namespace fs = std::filesystem;

// Names directly inside the folder, files and subfolders alike, without going deeper. A set makes
// the comparison independent of the order in which the disk lists them.
std::set<std::string> Listing(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Writes without the functions under test, so the starting state does not depend on them.
void WriteRaw(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// A sandbox per test: root/ holds a file outside the data folder that escaping names would reach.
class UserDataFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep parallel runs apart. A process id can come round
        // again, so remains of an earlier run under the same name are cleared first.
        root_ = fs::temp_directory_path() / ("emberline-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(root_);
        data_ = root_ / "data";
        fs::create_directories(data_);
        WriteRaw(root_ / "secret.txt", "secret");
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
    fs::path data_;
};

TEST_F(UserDataFolderTest, WriteThenReadGivesBackEveryByte) {
    // The length 13 keeps the NUL inside the fourth text: 3 + 1 + 6 + 2 bytes, plus the literal's
    // closing NUL, so that text also ends in a zero byte. The "\r\n" text would change if a file
    // were opened in text mode on a platform that translates line ends.
    const std::vector<std::string> texts = {
        "",
        "[{\"tag\":\"Jump\"}]",
        "line one\r\nline two\n",
        std::string("nul\0inside\xff\xfe", 13),
        std::string(100000, 'x') + "end",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 20));
        ASSERT_TRUE(WriteWholeText(data_, "save.json", text));
        EXPECT_TRUE(FileExists(data_, "save.json"));
        EXPECT_EQ(ReadWholeText(data_, "save.json"), text);
    }
}

TEST_F(UserDataFolderTest, OverwriteReplacesWholeFileAndLeavesNoTemporary) {
    ASSERT_TRUE(WriteWholeText(data_, "save.json", "a much longer old layout than the new one"));
    // The second text is shorter on purpose: writing over the old bytes without cutting the file
    // would leave the old tail behind.
    ASSERT_TRUE(WriteWholeText(data_, "save.json", "new"));
    EXPECT_EQ(ReadWholeText(data_, "save.json"), "new");
    EXPECT_EQ(Listing(data_), (std::set<std::string>{"save.json"}));
}

TEST_F(UserDataFolderTest, MissingFileIsAbsent) {
    EXPECT_FALSE(FileExists(data_, "save.json"));
    // A file that is absent reads as nullopt, which differs from the "" that an empty file gives
    // in the round trip above.
    EXPECT_EQ(ReadWholeText(data_, "save.json"), std::nullopt);
    EXPECT_FALSE(FileExists(root_ / "no-such-folder", "save.json"));
}

TEST_F(UserDataFolderTest, FolderWithTheFilesNameIsNotAFile) {
    fs::create_directory(data_ / "save.json");
    EXPECT_FALSE(FileExists(data_, "save.json"));
    EXPECT_EQ(ReadWholeText(data_, "save.json"), std::nullopt);
    // The write must fail without removing the folder in its way, and the listing below shows that
    // no temporary file stays behind either.
    EXPECT_FALSE(WriteWholeText(data_, "save.json", "text"));
    EXPECT_TRUE(fs::is_directory(data_ / "save.json"));
    EXPECT_EQ(Listing(data_), (std::set<std::string>{"save.json"}));
}

TEST_F(UserDataFolderTest, WriteCreatesMissingFolder) {
    const fs::path fresh = root_ / "fresh" / "deeper";
    ASSERT_TRUE(WriteWholeText(fresh, "save.json", "[]"));
    EXPECT_EQ(ReadWholeText(fresh, "save.json"), "[]");
}

// Each of these would reach outside the data folder (or into a subfolder) if passed through.
TEST_F(UserDataFolderTest, RefusedNamesTouchNothing) {
    // The subfolder has to exist, or "sub/file.txt" could fail for want of a folder and not
    // because its name was refused.
    fs::create_directory(data_ / "sub");
    // The length 14 keeps the NUL in "save.json\0.txt" (9 + 1 + 4 bytes); cut at the NUL, as a C
    // string is, it would pass for "save.json". The backslash and "C:" forms mean a path on
    // Windows and are refused on the other platforms too.
    const std::vector<std::string> names = {
        "",
        ".",
        "..",
        "../secret.txt",
        "../new.txt",
        "sub/file.txt",
        "sub\\file.txt",
        "./save.json",
        "a..b",
        "C:file.txt",
        std::string("save.json\0.txt", 14),
        (root_ / "secret.txt").string(),
        (root_ / "absolute.txt").string(),
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(IsPlainFileName(name));
        EXPECT_FALSE(WriteWholeText(data_, name, "overwritten"));
        EXPECT_FALSE(FileExists(data_, name));
        EXPECT_EQ(ReadWholeText(data_, name), std::nullopt);
    }
    // A write that got through would show here as new.txt or absolute.txt, and one that hit the
    // existing file would change the text read at the end.
    EXPECT_EQ(Listing(root_), (std::set<std::string>{"data", "secret.txt"}));
    EXPECT_EQ(Listing(data_), (std::set<std::string>{"sub"}));
    EXPECT_TRUE(fs::is_empty(data_ / "sub"));
    EXPECT_EQ(ReadWholeText(root_, "secret.txt"), "secret");
}

TEST(UserDataFolderNames, PlainNamesAreAccepted) {
    // The last name is UTF-8 and is split into two literals because a hex escape takes in all the
    // hex digits after it: "\xb1" followed directly by the "a" of "and" would be read as one
    // escape.
    for (const char* name : {"save.json", "prefs.sqlite3", ".hidden", "a b.txt",
                             "\xc3\xb1"
                             "and\xc3\xba.json"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(IsPlainFileName(name));
    }
}

struct FallbackCase {
    const char* xdgDataHome;
    const char* home;
    fs::path expected;
};

// A relative XDG_DATA_HOME counts as unset, so "relative/data" gives the path under home. With
// neither value usable the result is the relative path "emberline".
TEST(UserDataFolderFallback, PrefersAbsoluteXdgThenHome) {
    const std::vector<FallbackCase> cases = {
        {"/xdg/data", "/home/ana", "/xdg/data/emberline"},
        {"", "/home/ana", "/home/ana/.local/share/emberline"},
        {"relative/data", "/home/ana", "/home/ana/.local/share/emberline"},
        {"/xdg/data", "", "/xdg/data/emberline"},
        {"", "", "emberline"},
    };
    for (const FallbackCase& c : cases) {
        SCOPED_TRACE(std::string(c.xdgDataHome) + " | " + c.home);
        EXPECT_EQ(FallbackUserDataFolder(c.xdgDataHome, c.home), c.expected);
    }
}

// SDL reads XDG_DATA_HOME on Linux, so pointing it at the sandbox keeps the real home untouched.
TEST_F(UserDataFolderTest, DefaultFolderIsSdlsPreferencePath) {
    // The value is copied before setenv runs, since the pointer from getenv may no longer be valid
    // once the variable changes.
    const char* previous = std::getenv("XDG_DATA_HOME");
    const std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
    ::setenv("XDG_DATA_HOME", root_.c_str(), 1);
    const fs::path folder = DefaultUserDataFolder();
    // The environment belongs to the whole process, so it is restored before anything is checked.
    // A variable that was unset is unset again, not left as "".
    if (saved) {
        ::setenv("XDG_DATA_HOME", saved->c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(folder, root_ / "emberline");
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(WriteWholeText(folder, "save.json", "[]"));
}

}  // namespace
}  // namespace ember
