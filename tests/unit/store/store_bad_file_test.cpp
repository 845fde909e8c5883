/*
 * Starts a Store on folders whose prefs.sqlite3, or the WAL beside it, is damaged, foreign or
 * missing, and checks what it keeps, moves and logs. The parameterized test takes a table of
 * cases: a case's lambda plants a bad file in a temporary folder, then the store must move it
 * aside unchanged and carry on with a new one. The separate tests cover repeated damage, stray
 * WALs and single bad rows. Fixtures close their store before the files are read or altered by
 * hand, because closing is what brings the values into the main file.
 */
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/store/store.hpp"
#include "tests/unit/store/store_test_support.hpp"

namespace ember {
namespace {

namespace fs = std::filesystem;
using test::Dump;
using test::IntegrityCheck;
using test::LoggedError;
using test::QuietLog;
using test::RawExec;
using test::TempFolder;

// A missing file and an empty one both come back as "", so callers that care check for existence
// themselves.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    // The temporary stream is destroyed at the end of the statement, so the bytes are flushed and
    // the file closed before a Store opens it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string RandomBytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    // Keeps the low byte of each 32-bit draw. mt19937 gives the same sequence for a seed
    // everywhere, so a failing case can be repeated, and different seeds give files that can be
    // told apart.
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

// A healthy store of several pages, closed so that everything sits in the main file.
void WriteValidStore(const fs::path& folder) {
    Log log = QuietLog();
    Store store(folder, log);
    // There is no Commit here; the values reach the file when the store closes at the end of the
    // function. The strings alone take 300 * 64 = 19200 bytes, so the file has at least five
    // 4096-byte pages for the cases to cut or overwrite.
    for (int i = 0; i < 300; ++i) store.SetString("key" + std::to_string(i), std::string(64, 'v'));
}

// Files in the folder whose names start with prefix and do not end in -wal or -shm.
std::vector<fs::path> FilesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // A WAL moved aside keeps its suffix after the new name and so matches the same prefix.
        // Counting it would turn one moved database into two or three.
        const bool companion = name.ends_with("-wal") || name.ends_with("-shm");
        if (name.starts_with(prefix) && !companion) found.push_back(entry.path());
    }
    return found;
}

struct BadFileCase {
    const char* name;
    // Returns void because the ASSERT_ macros used in some cases expand to a plain return. Such a
    // failure leaves the lambda only, not the test that called it.
    std::function<void(const fs::path& folder, const fs::path& file)> make;
    bool withCompanions = false;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadFileCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const BadFileCase& c, std::ostream* out) {
    *out << c.name;
}

class StoreBadFileTest : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(StoreBadFileTest, IsMovedAsideAndReplacedByAFreshStore) {
    TempFolder temp;
    const fs::path file = temp.Path() / "prefs.sqlite3";
    GetParam().make(temp.Path(), file);
    // Taken before the store opens, since afterwards a fresh regular file stands at this path. It
    // is false for the directory case, which has no bytes to compare.
    const bool isFile = fs::is_regular_file(file);
    const std::string original = isFile ? ReadFile(file) : "";
    const std::string wal = GetParam().withCompanions ? ReadFile(file.string() + "-wal") : "";

    Log log = QuietLog();
    {
        Store store(temp.Path(), log);
        EXPECT_TRUE(store.IsPersistent());
        // What could still be read of the damaged file is kept, and only that.
        for (const StoreEntry& entry : store.Entries()) {
            EXPECT_TRUE(entry.key.starts_with("key") || entry.key == "long") << entry.key;
        }
        // Saved by the closing brace below; the last check reopens the folder to prove that the
        // replacement store really persists.
        store.SetInt("coins", 5);
    }
    const std::vector<fs::path> aside = FilesStartingWith(temp.Path(), "prefs.sqlite3.corrupt-");
    // Has to be an ASSERT: the lines below index aside[0], which does not exist if nothing was
    // moved.
    ASSERT_EQ(aside.size(), 1u);
    if (isFile) {
        EXPECT_EQ(ReadFile(aside[0]), original) << "the moved file was changed";
    } else {
        EXPECT_TRUE(fs::is_directory(aside[0]));
    }
    if (GetParam().withCompanions) {
        EXPECT_EQ(ReadFile(aside[0].string() + "-wal"), wal);
        EXPECT_TRUE(fs::exists(aside[0].string() + "-shm"));
    }
    EXPECT_TRUE(LoggedError(log, {file.string(), aside[0].string()}));

    EXPECT_EQ(IntegrityCheck(file), "ok");
    EXPECT_EQ(Store(temp.Path(), log).GetInt("coins"), 5);
}

const BadFileCase kBadFiles[] = {
    {"EmptyFile", [](const fs::path&, const fs::path& file) { WriteFile(file, ""); }},
    {"TruncatedDatabase",
     [](const fs::path& folder, const fs::path& file) {
         WriteValidStore(folder);
         // Half of five or more pages leaves the first page whole, so the header is intact but
         // describes pages that are gone.
         fs::resize_file(file, fs::file_size(file) / 2);
     }},
    {"DamagedPages",
     [](const fs::path& folder, const fs::path& file) {
         WriteValidStore(folder);
         std::string bytes = ReadFile(file);
         // Overwrites the second page only. The first, with the SQLite header and the schema,
         // stays valid, so the file still looks like a store when opened.
         bytes.replace(4096, 4096, RandomBytes(4096, 7));
         WriteFile(file, bytes);
     }},
    // Only the integrity check sees this one: no row is lost, but the next commit that takes a
    // page from the free list would write into garbage.
    {"DamagedFreeList",
     [](const fs::path& folder, const fs::path& file) {
         {
             Log log = QuietLog();
             Store store(folder, log);
             store.SetString("long", std::string(100000, 'x'));
             // Puts the long string into the database first. It fills some 24 overflow pages
             // (100000 / 4096), and replacing it with a short value then releases them to the free
             // list.
             store.Commit();
             store.SetString("long", "short");
         }
         std::string bytes = ReadFile(file);
         const auto byteAt = [&](int i) { return static_cast<unsigned char>(bytes[i]); };
         // SQLite keeps the number of the first free-list trunk page at offset 32, big-endian.
         // Bytes 00 00 00 05 give page 5. The unsigned cast in byteAt matters, because a negative
         // char would smear its sign over the higher bytes.
         const int trunk = byteAt(32) << 24 | byteAt(33) << 16 | byteAt(34) << 8 | byteAt(35);
         ASSERT_GT(trunk, 0) << "no free list to damage";
         // Pages are numbered from 1, so page 5 starts at (5 - 1) * 4096 = 16384.
         bytes.replace((trunk - 1) * 4096, 4096, RandomBytes(4096, 8));
         WriteFile(file, bytes);
     }},
    {"RandomBytes", [](const fs::path&, const fs::path& file) { WriteFile(file, RandomBytes(16384, 1)); }},
    {"RandomBytesWithStrayWalAndShm",
     [](const fs::path&, const fs::path& file) {
         WriteFile(file, RandomBytes(16384, 2));
         WriteFile(file.string() + "-wal", RandomBytes(8192, 3));
         WriteFile(file.string() + "-shm", RandomBytes(32768, 4));
     },
     true},
    {"DatabaseOfAnotherProgram",
     [](const fs::path&, const fs::path& file) {
         ASSERT_EQ(RawExec(file, "CREATE TABLE scores(name TEXT, points INT);"), "");
     }},
    {"PrefsTableWithOtherColumns",
     [](const fs::path&, const fs::path& file) {
         // Carries an application id and a version, but its table has two columns where the
         // store's rows take three: key, type and value.
         ASSERT_EQ(RawExec(file,
                           "PRAGMA application_id = 1164796530; PRAGMA user_version = 1;"
                           "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"),
                   "");
     }},
    {"DirectoryInPlaceOfTheFile",
     [](const fs::path&, const fs::path& file) {
         fs::create_directory(file);
         WriteFile(file / "inside", "kept");
     }},
};

// The case names become part of the test names, so they must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, StoreBadFileTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoreFileTest, TwoDamagedStartsInARowKeepBothFiles) {
    TempFolder temp;
    const fs::path file = temp.Path() / "prefs.sqlite3";
    Log log = QuietLog();
    WriteFile(file, RandomBytes(4096, 1));
    Store(temp.Path(), log);
    // Overwrites the fresh store that the first start left behind. The other seed makes the
    // contents differ, so the last check shows that neither moved file replaced the other.
    WriteFile(file, RandomBytes(4096, 2));
    Store(temp.Path(), log);
    const std::vector<fs::path> aside = FilesStartingWith(temp.Path(), "prefs.sqlite3.corrupt-");
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_NE(ReadFile(aside[0]), ReadFile(aside[1]));
}

// SQLite drops a WAL whose header does not check out; the database itself is fine and keeps its
// progress, so nothing is moved aside.
TEST(StoreFileTest, AGarbageWalBesideAHealthyFileKeepsTheProgress) {
    TempFolder temp;
    const fs::path file = temp.Path() / "prefs.sqlite3";
    WriteValidStore(temp.Path());
    Log log = QuietLog();
    const std::string before = Dump(Store(temp.Path(), log).Entries());
    WriteFile(file.string() + "-wal", RandomBytes(8192, 5));
    WriteFile(file.string() + "-shm", RandomBytes(32768, 6));

    {
        Store store(temp.Path(), log);
        EXPECT_EQ(Dump(store.Entries()), before);
        store.SetInt("coins", 7);
    }
    EXPECT_FALSE(log.HasAtLeast(LogLevel::Warning));
    // The trailing dot matters: it matches any file moved aside, whatever the reason, but not
    // prefs.sqlite3 itself.
    EXPECT_TRUE(FilesStartingWith(temp.Path(), "prefs.sqlite3.").empty());
    EXPECT_EQ(IntegrityCheck(file), "ok");
    EXPECT_EQ(Store(temp.Path(), log).GetInt("coins"), 7);
}

// A WAL left behind by a crash, whose database was then lost, must not be replayed into the fresh
// store that replaces it.
TEST(StoreFileTest, AWalWithoutItsDatabaseIsMovedAsideNotReplayed) {
    TempFolder temp;
    const fs::path file = temp.Path() / "prefs.sqlite3";
    {
        Log log = QuietLog();
        Store(temp.Path(), log).SetInt("coins", 1);
    }
    const int status = test::RunInChild([&] {
        Log log = QuietLog();
        Store store(temp.Path(), log);
        for (int i = 0; i < 100; ++i) store.SetString("ghost" + std::to_string(i), std::string(64, 'g'));
        store.Commit();
        _exit(0);  // no close, so the frame stays in the WAL
    });
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_GT(fs::file_size(file.string() + "-wal"), 0u);
    // Removes the database alone, so the child's committed WAL stays behind. Replaying it would
    // bring back the ghost keys and fail the emptiness check below.
    fs::remove(file);

    Log log = QuietLog();
    {
        Store store(temp.Path(), log);
        EXPECT_TRUE(store.Entries().empty()) << Dump(store.Entries());
    }
    EXPECT_EQ(IntegrityCheck(file), "ok");
    bool walKept = false;
    // FilesStartingWith leaves out names ending in -wal, which is just what is looked for here,
    // hence the separate loop.
    for (const auto& entry : fs::directory_iterator(temp.Path())) {
        const std::string name = entry.path().filename().string();
        walKept = walKept || (name.starts_with("prefs.sqlite3.orphan-") && name.ends_with("-wal"));
    }
    EXPECT_TRUE(walKept);
    EXPECT_TRUE(log.HasAtLeast(LogLevel::Warning));
}

// One row that does not fit its type is skipped with an error; the rest of the store is kept.
TEST(StoreFileTest, RowsThatDoNotFitTheirTypeAreSkipped) {
    TempFolder temp;
    const fs::path file = temp.Path() / "prefs.sqlite3";
    {
        Log log = QuietLog();
        Store store(temp.Path(), log);
        store.SetInt("coins", 20);
    }
    struct Row {
        const char* key;
        const char* sql;
    };
    // Each row breaks one rule: 4294967296 is 2^32 and would become 0 if cut to 32 bits, 1e300 is
    // far above the largest float (about 3.4e38), and 'bool' is not a type the store knows.
    const Row rows[] = {
        {"textInt", "('textInt', 'int', 'seven')"},          {"wideInt", "('wideInt', 'int', 4294967296)"},
        {"hugeFloat", "('hugeFloat', 'float', 1e300)"},      {"textFloat", "('textFloat', 'float', 'x')"},
        {"blobString", "('blobString', 'string', x'00ff')"}, {"unknownType", "('unknownType', 'bool', 1)"},
    };
    for (const Row& row : rows) {
        ASSERT_EQ(RawExec(file, std::string("INSERT INTO prefs VALUES ") + row.sql), "") << row.key;
    }
    // The counterpart to the bad rows: a whole number under type 'float' is valid and must load as
    // 12.0.
    ASSERT_EQ(RawExec(file, "INSERT INTO prefs VALUES ('FOV', 'float', 12)"), "");

    Log log = QuietLog();
    Store store(temp.Path(), log);
    for (const Row& row : rows) {
        EXPECT_FALSE(store.HasKey(row.key)) << row.key;
        EXPECT_TRUE(LoggedError(log, {file.string(), std::string("\"") + row.key + "\""})) << row.key;
    }
    EXPECT_EQ(store.GetInt("coins"), 20);
    EXPECT_EQ(store.GetFloat("FOV"), 12.f);
    // Bad rows alone do not make the file count as corrupt, so it must stay in place.
    EXPECT_TRUE(FilesStartingWith(temp.Path(), "prefs.sqlite3.").empty());
}

}  // namespace
}  // namespace ember
