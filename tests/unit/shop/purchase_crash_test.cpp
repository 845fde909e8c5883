#include <sys/wait.h>

#include <string>

#include <gtest/gtest.h>

#include "platform/store/store.hpp"
#include "save/store_keys.hpp"
#include "shop/shop_kind.hpp"
#include "shop/shop_purchase.hpp"
#include "tests/unit/store/store_test_support.hpp"

namespace ember {
namespace {

namespace fs = std::filesystem;
using test::QuietLog;
using test::TempFolder;

struct Holding {
    int coins = 0;
    int owned = 0;
    friend bool operator==(const Holding&, const Holding&) = default;
};

Holding Read(const fs::path& folder) {
    Log log = QuietLog();
    Store store(folder, log);
    return {store.GetInt(keys::kCoins, 0), store.GetInt(keys::OwnSkinKey(3), 0)};
}

// The process dies at each write, sync and truncate of the purchase's commit in turn, until one run
// gets through: every time, the store holds the coins and the skin as before or both as after.
TEST(PurchaseCrashTest, ACrashAtAnyWriteLeavesThePurchaseWholeOrAbsent) {
    TempFolder temp;
    const fs::path folder = temp.Path() / "data";
    const Holding before{1500, 0};
    const Holding after{300, 1};
    int crashesBefore = 0;
    int crashesAfter = 0;
    for (int n = 1;; ++n) {
        ASSERT_LT(n, 1000) << "the commit never got through";
        fs::remove_all(folder);
        {
            Log log = QuietLog();
            Store store(folder, log);
            store.SetInt(keys::kCoins, before.coins);
            store.SetInt(keys::kEquipedSkin, 0);
        }
        const int status = test::RunInChild([&] {
            Log log = QuietLog();
            Store store(folder, log, {.crashAfterWrites = n});
            if (Purchase(store, kSkinShop, 3, 1200) != PurchaseResult::Bought) _exit(1);
            store.Commit();
        });
        ASSERT_TRUE(WIFEXITED(status)) << "crash point " << n;
        const int code = WEXITSTATUS(status);
        ASSERT_TRUE(code == 0 || code == kStoreCrashExitCode) << "crash point " << n << ": " << code;
        ASSERT_EQ(test::IntegrityCheck(folder / "prefs.sqlite3"), "ok") << "crash point " << n;

        const Holding held = Read(folder);
        if (code == 0) {
            EXPECT_EQ(held, after);
            break;
        }
        EXPECT_TRUE(held == before || held == after)
            << "crash point " << n << ": " << held.coins << " coins, owned " << held.owned;
        crashesBefore += held == before;
        crashesAfter += held == after;
    }
    // Both sides of the commit point were hit, so the sweep really went through it.
    EXPECT_GT(crashesBefore, 0);
    EXPECT_GT(crashesAfter, 0);
}

}  // namespace
}  // namespace ember
