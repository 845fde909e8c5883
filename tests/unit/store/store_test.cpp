/*
 * Runs the store against a real SQLite file in a temporary folder and checks what comes back. A
 * value set on one Store is readable from it at once, is queued until Commit or destruction, and
 * is then read through a second Store opened on the same folder, which can only know it from the
 * file. Tests that need a clean reopen therefore close the first store through a scope, a
 * temporary or reset(). Refused values and failed saves are observed through the log handed to the
 * store.
 */
#include "platform/store/store.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "tests/unit/store/store_test_support.hpp"

namespace ember {
namespace {

namespace fs = std::filesystem;
using test::LoggedError;
using test::QuietLog;
using test::TempFolder;

// GoogleTest builds a new fixture for each test, so each starts with an empty folder and an empty
// log. Stores are locals of the test body and are gone before the folder is removed.
class StoreTest : public ::testing::Test {
protected:
    // Used as a temporary, as in Open()->SetInt(...), the store is destroyed at the end of that
    // statement, which also writes what it had queued.
    std::unique_ptr<Store> Open() { return std::make_unique<Store>(folder_.Path(), log_); }

    TempFolder folder_;
    Log log_ = QuietLog();
};

TEST(StoreTypeTest, NamesRoundTrip) {
    for (StoreType type : {StoreType::Int, StoreType::Float, StoreType::String}) {
        EXPECT_EQ(StoreTypeFromName(StoreTypeName(type)), type);
    }
    // Names match exactly and in lower case: "Int" and the empty string give nullopt.
    EXPECT_EQ(StoreTypeName(StoreType::Float), "float");
    EXPECT_EQ(StoreTypeFromName("Int"), std::nullopt);
    EXPECT_EQ(StoreTypeFromName(""), std::nullopt);
}

TEST_F(StoreTest, AMissingKeyOrAKeyOfAnotherTypeReadsTheFallback) {
    auto store = Open();
    store->SetInt("i", 7);
    store->SetFloat("f", 2.5f);
    store->SetString("s", "text");

    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        std::string asString;
    };
    // In each row only the getter of the stored type sees the value. The fallback -1 differs from
    // any converted value, so reading 2.5 as the int 2 would fail here.
    const Case cases[] = {
        {"i", 7, -1.f, "fallback"},
        {"f", -1, 2.5f, "fallback"},
        {"s", -1, -1.f, "text"},
        {"missing", -1, -1.f, "fallback"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store->GetInt(c.key, -1), c.asInt);
        EXPECT_EQ(store->GetFloat(c.key, -1.f), c.asFloat);
        EXPECT_EQ(store->GetString(c.key, "fallback"), c.asString);
    }
    // With no fallback argument, a missing key reads as zero or an empty string.
    EXPECT_EQ(store->GetInt("missing"), 0);
    EXPECT_EQ(store->GetFloat("missing"), 0.f);
    EXPECT_EQ(store->GetString("missing"), "");
    EXPECT_TRUE(store->HasKey("s"));
    EXPECT_FALSE(store->HasKey("missing"));
}

TEST_F(StoreTest, AWriteOfAnotherTypeReplacesTheTypeAcrossReopen) {
    // Each statement opens and closes its own store, so the string replaces an int that is already
    // in the file, not one still queued.
    Open()->SetInt("coins", 20);
    Open()->SetString("coins", "twenty");
    auto store = Open();
    EXPECT_EQ(store->GetInt("coins", -1), -1);
    EXPECT_EQ(store->GetString("coins"), "twenty");
}

TEST_F(StoreTest, EntriesListEveryKeySortedWithItsType) {
    {
        auto store = Open();
        store->SetString("lvl-3%", "27%");
        store->SetInt("coins", 20);
        store->SetFloat("FOV", 15.f);
        store->Commit();
    }
    const std::vector<StoreEntry> entries = Open()->Entries();
    ASSERT_EQ(entries.size(), 3u);
    // The order is by bytes: 'F' (0x46) comes before 'c' (0x63). An order that ignored case would
    // put "coins" first.
    EXPECT_EQ(entries[0].key, "FOV");
    EXPECT_EQ(entries[0].Type(), StoreType::Float);
    EXPECT_EQ(entries[1].key, "coins");
    // Variant equality compares the held type as well as the value, so this also proves the entry
    // is an Int.
    EXPECT_EQ(entries[1].value, StoreValue(20));
    EXPECT_EQ(entries[2].key, "lvl-3%");
    EXPECT_EQ(entries[2].value, StoreValue(std::string("27%")));
}

// Keys and values chosen to break any lossy path: extremes, the sign of zero, subnormals, bytes
// outside ASCII, an embedded NUL and SQL quoting.
TEST_F(StoreTest, ValuesRoundTripExactlyThroughTheFile) {
    const std::string longText(1 << 20, 'x');
    // The strings with an embedded NUL need an explicit length, because construction from a plain
    // literal would stop at the NUL. All 19 keys differ, so the entry count below must equal the
    // table size.
    const std::vector<StoreEntry> table = {
        {"int-max", std::numeric_limits<int>::max()},
        {"int-min", std::numeric_limits<int>::min()},
        {"int-zero", 0},
        {"float-negative-zero", -0.f},
        {"float-max", std::numeric_limits<float>::max()},
        {"float-lowest", std::numeric_limits<float>::lowest()},
        {"float-subnormal", std::numeric_limits<float>::denorm_min()},
        {"float-tenth", 0.1f},
        {"float-whole", 2.f},
        {"string-empty", std::string()},
        {"string-long", longText},
        {"string-unicode", std::string("Ñandú 日本語 한국어 🔥")},
        {"string-nul", std::string("a\0b", 3)},
        {"string-quote", std::string("'); DROP TABLE prefs; --")},
        {"", 1},
        {std::string("ключ-键-🔑"), 2},
        {std::string(10000, 'k'), 3},
        {std::string("k\0ey", 4), 4},
        {std::string("it's \"quoted\""), 5},
    };
    {
        auto store = Open();
        for (const StoreEntry& entry : table) {
            if (entry.Type() == StoreType::Int) store->SetInt(entry.key, std::get<int>(entry.value));
            if (entry.Type() == StoreType::Float) store->SetFloat(entry.key, std::get<float>(entry.value));
            if (entry.Type() == StoreType::String) {
                store->SetString(entry.key, std::get<std::string>(entry.value));
            }
        }
        ASSERT_TRUE(store->Commit());
    }
    auto store = Open();
    EXPECT_EQ(store->Entries().size(), table.size());
    for (const StoreEntry& entry : table) {
        // The cut keeps the 10000-character key out of failure messages.
        SCOPED_TRACE(entry.key.substr(0, 40));
        if (const float* value = std::get_if<float>(&entry.value)) {
            // Bits are compared because == calls -0.0 and 0.0 equal, while their patterns are
            // 0x80000000 and 0. The fallbacks 99 and "?" are not in the table, so a lost key
            // cannot pass.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(store->GetFloat(entry.key, 99.f)),
                      std::bit_cast<std::uint32_t>(*value));
        } else if (const int* number = std::get_if<int>(&entry.value)) {
            EXPECT_EQ(store->GetInt(entry.key, 99), *number);
        } else {
            EXPECT_EQ(store->GetString(entry.key, "?"), std::get<std::string>(entry.value));
        }
    }
    EXPECT_FALSE(log_.HasAtLeast(LogLevel::Warning));
}

// -0.0 == 0.0 as floats, but the write must still reach the file.
TEST_F(StoreTest, NegativeZeroReplacesZero) {
    Open()->SetFloat("f", 0.f);
    Open()->SetFloat("f", -0.f);
    // Only the sign bit tells the two zeros apart, and the positive fallback makes a missing key
    // fail too.
    EXPECT_TRUE(std::signbit(Open()->GetFloat("f", 1.f)));
}

TEST_F(StoreTest, NonFiniteFloatsAreRefusedAndLogged) {
    const float table[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity()};
    for (float value : table) {
        SCOPED_TRACE(value);
        // A new log for each value keeps an error from an earlier round from satisfying the
        // checks.
        Log log = QuietLog();
        {
            Store store(folder_.Path(), log);
            store.SetFloat("FOV", 12.f);
            // Emptying the queue first means that a pending write seen later could only come from
            // a refused value.
            store.Commit();
            store.SetFloat("FOV", value);
            store.SetFloat("fresh", value);
            EXPECT_EQ(store.GetFloat("FOV"), 12.f);
            EXPECT_FALSE(store.HasKey("fresh"));
            EXPECT_FALSE(store.HasPendingWrites());
        }
        EXPECT_TRUE(LoggedError(log, {"\"FOV\"", "finite"}));
        EXPECT_TRUE(LoggedError(log, {"\"fresh\""}));
        EXPECT_EQ(Store(folder_.Path(), log).GetFloat("FOV"), 12.f);
    }
}

TEST_F(StoreTest, WritesAreQueuedUntilCommitAndTheLastOnesLandAtClose) {
    {
        auto store = Open();
        store->SetInt("a", 1);
        EXPECT_EQ(store->GetInt("a"), 1);
        EXPECT_TRUE(store->HasPendingWrites());
        EXPECT_TRUE(store->Commit());
        EXPECT_FALSE(store->HasPendingWrites());
        // Left uncommitted on purpose: closing the store at the end of this scope has to save it.
        store->SetInt("b", 2);
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("a"), 1);
    EXPECT_EQ(store->GetInt("b"), 2);
}

// The crash seam doubles as a probe: with a crash at the first write, a frame that only rewrites
// stored values must get through opening, committing and closing.
TEST_F(StoreTest, AFrameWithoutChangesTouchesNoFile) {
    {
        auto store = Open();
        store->SetInt("ownSkin0", 1);
        store->SetString("lvl-1%", "0%");
    }
    const int status = test::RunInChild([&] {
        Log log = QuietLog();
        Store store(folder_.Path(), log, {.crashAfterWrites = 1});
        store.SetInt("ownSkin0", 1);
        store.SetString("lvl-1%", "0%");
        store.Commit();
        // The second commit stands for a frame with nothing queued. The store is destroyed when
        // the lambda returns, before the child's _exit(0), so closing is covered as well.
        store.Commit();
    });
    // A child killed by a signal has no exit code, so this must hold before the code is read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a write reached the disk";
}

// Another connection holding the write lock makes the commit fail the way a full disk does: the
// values stay readable and queued, one error is logged, and the next commit saves them.
TEST_F(StoreTest, AFailingCommitKeepsTheWritesForTheNextFrame) {
    auto store = Open();
    store->SetInt("coins", 20);
    ASSERT_TRUE(store->Commit());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(store->FilePath().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, whereas a plain BEGIN would wait for the first
    // write and block nothing yet.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store->SetInt("coins", 25);
    store->SetInt("coinsTotal-3", 15);
    EXPECT_FALSE(store->Commit());
    // Failing twice in a row is what gives the count of one error below its meaning: the repeat is
    // not logged again.
    EXPECT_FALSE(store->Commit());
    EXPECT_EQ(store->GetInt("coins"), 25);
    EXPECT_TRUE(store->HasPendingWrites());
    EXPECT_TRUE(LoggedError(log_, {store->FilePath().string(), "retrying"}));
    const auto errors = std::count_if(log_.Entries().begin(), log_.Entries().end(),
                                      [](const LogEntry& e) { return e.level == LogLevel::Error; });
    EXPECT_EQ(errors, 1);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(store->Commit());
    EXPECT_FALSE(store->HasPendingWrites());
    // Assigning Open() directly would build the new store before destroying the old one, leaving
    // two open on the same file.
    store.reset();
    store = Open();
    EXPECT_EQ(store->GetInt("coins"), 25);
    EXPECT_EQ(store->GetInt("coinsTotal-3"), 15);
}

TEST_F(StoreTest, AFolderThatCannotBeMadeKeepsValuesInMemory) {
    // A regular file as the parent stops folder creation for every user, root included, which
    // permission bits would not.
    const fs::path blocker = folder_.Path() / "file";
    std::ofstream(blocker) << "not a folder";
    Store store(blocker / "data", log_);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(LoggedError(log_, {(blocker / "data").string(), "not be saved"}));
    store.SetInt("coins", 3);
    // Without a file behind it, Commit still reports success and the value stays readable for the
    // life of this store.
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(store.GetInt("coins"), 3);
}

TEST_F(StoreTest, MakesAMissingDataFolder) {
    const fs::path nested = folder_.Path() / "a" / "b";
    // Two folder levels are missing here, and the temporary store saves the value as it is
    // destroyed.
    Store(nested, log_).SetInt("coins", 3);
    EXPECT_EQ(Store(nested, log_).GetInt("coins"), 3);
    EXPECT_TRUE(fs::exists(nested / "prefs.sqlite3"));
    EXPECT_FALSE(log_.HasAtLeast(LogLevel::Warning));
}

}  // namespace
}  // namespace ember
