// Values read from a tampered or out-of-date store are put back in their ranges at start, and the
// counters saturate instead of wrapping to a negative.
#include "save/store_ranges.hpp"

#include <climits>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/store/store.hpp"
#include "platform/system/log.hpp"
#include "save/store_keys.hpp"

namespace ember {
namespace {

namespace fs = std::filesystem;

// Gives each test its own store folder and a silent log in which the warnings can be counted.
class StoreRangesTest : public ::testing::Test {
protected:
    StoreRangesTest() {
        std::string pattern = (fs::temp_directory_path() / "ember-ranges-XXXXXX").string();
        // mkdtemp writes the unique name over the X characters in place, so the pattern has to be
        // a writable string.
        folder_ = mkdtemp(pattern.data());
        log_.SetEcho(false);
    }
    ~StoreRangesTest() override {
        std::error_code ec;
        // The error_code form does not throw on a file system error, which would end the program
        // if it escaped this destructor.
        fs::remove_all(folder_, ec);
    }

    // Counts the warnings that hold the key in quotes. With the quotes, "coins" does not match a
    // message about "coinsTotal-3".
    int Warnings(std::string_view key) const {
        int count = 0;
        for (const LogEntry& entry : log_.Entries()) {
            count += entry.level == LogLevel::Warning && entry.message.find("\"" + std::string(key) + "\"") !=
                                                             std::string::npos;
        }
        return count;
    }

    fs::path folder_;
    Log log_;
};

TEST_F(StoreRangesTest, OutOfRangeIntsAreClampedOrResetWithOneWarningNamingTheKey) {
    struct Case {
        std::string key;
        int stored;
        int expected;
    };
    // Some keys fall back to 0 and others go to the nearest limit: an equipedSkin of 99 becomes 0,
    // while a dificulty of 7 becomes 3. Rows where both numbers are equal must be left alone
    // without a warning.
    const Case cases[] = {
        {"equipedSkin", 99, 0},           {"equipedSkin", -1, 0},           {"equipedSkin", INT_MAX, 0},
        {"equipedSkin", 5, 5},            {"selectedWeapon", 10, 0},        {"equipedWeapon", 9, 9},
        {"equipedBonus", 4, 0},           {"Lv3", 99, 3},                   {"Lv07", -2, 0},
        {"Lv1", 2, 2},                    {"dificulty", 7, 3},              {"dificulty", -1, 0},
        {"dificulty", 2, 2},              {"coins", -5, 0},                 {"coins", INT_MAX, INT_MAX},
        {"coinsTotal-3", INT_MIN, 0},     {"Chest2-Actual7", -3, 0},        {"Chest1-3", 4, 4},
        {"ownSkin2", 2, 1},               {"ownBonus1", -1, 0},             {"actualLvl", 40, keys::kLevelCount},
        {"qualityNumber", 999, 999},  // no known range: left as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " = " + std::to_string(c.stored));
        // A fresh folder and log for each row, so the count of changes and warnings comes from
        // this key alone.
        fs::remove_all(folder_);
        log_ = Log();
        log_.SetEcho(false);
        {
            // This store is gone before the next one opens the same folder, so the clamp meets the
            // value as data left by an earlier run.
            Store store(folder_, log_);
            store.SetInt(c.key, c.stored);
        }
        Store store(folder_, log_);
        const int changed = keys::ClampStoredValues(store, log_);
        EXPECT_EQ(store.GetInt(c.key), c.expected);
        // The return value is the number of values changed, so it is 0 for a value already in
        // range.
        EXPECT_EQ(changed, c.stored == c.expected ? 0 : 1);
        EXPECT_EQ(Warnings(c.key), c.stored == c.expected ? 0 : 1);
        // The corrected value is what the next start reads, without another warning.
        store.Commit();
        EXPECT_EQ(keys::ClampStoredValues(store, log_), 0);
    }
}

TEST_F(StoreRangesTest, OutOfRangeFloatsAreClamped) {
    Store store(folder_, log_);
    store.SetFloat(keys::kSound, 7.f);
    store.SetFloat(keys::kMusic, -1.f);
    store.SetFloat(keys::kFov, 1e30f);
    store.SetFloat(keys::kBrillo, 0.25f);
    // Three of the four are out of range: 7 comes down to 1, -1 goes up to 0 and 1e30 comes down
    // to 20. The 0.25 is kept and not counted.
    EXPECT_EQ(keys::ClampStoredValues(store, log_), 3);
    EXPECT_EQ(store.GetFloat(keys::kSound), 1.f);
    EXPECT_EQ(store.GetFloat(keys::kMusic), 0.f);
    EXPECT_EQ(store.GetFloat(keys::kFov), 20.f);
    EXPECT_EQ(store.GetFloat(keys::kBrillo), 0.25f);
    EXPECT_EQ(Warnings(keys::kFov), 1);
}

TEST(CounterTest, CountersSaturateInsteadOfWrapping) {
    struct Case {
        int counter, amount, expected;
    };
    // INT_MAX - 16 + 65 would pass the limit by 49, and signed overflow is undefined in C++, so
    // the sum must be limited before it happens. The lower limit is 0, not INT_MIN: 0 - 5 gives 0.
    const Case cases[] = {
        {INT_MAX - 16, 65, INT_MAX}, {INT_MAX, INT_MAX, INT_MAX}, {65, 65, 130}, {0, -5, 0}, {INT_MIN, -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keys::SaturatingAdd(c.counter, c.amount), c.expected) << c.counter << " + " << c.amount;
    }
}

}  // namespace
}  // namespace ember
