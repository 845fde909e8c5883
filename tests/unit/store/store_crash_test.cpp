#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include <gtest/gtest.h>

#include "platform/store/store.hpp"
#include "tests/unit/store/store_test_support.hpp"

namespace ember {
namespace {

namespace fs = std::filesystem;
using test::Dump;
using test::IntegrityCheck;
using test::QuietLog;
using test::TempFolder;

void WritePreState(Store& store) {
    store.SetInt("coins", 20);
    store.SetInt("coinsTotal-3", 10);
    store.SetFloat("sound", 0.6f);
    store.SetString("lvl-3%", "9%");
    store.SetInt("typeChanges", 1);
}

// A level result: updates of stored keys of every type, a key that changes type, new keys, and a
// long string that spills over several pages so the commit spans many writes.
void WriteFrame(Store& store) {
    store.SetInt("coins", 25);
    store.SetInt("coinsTotal-3", 15);
    store.SetFloat("sound", 0.25f);
    store.SetString("lvl-3%", "27%");
    store.SetString("typeChanges", "now a string");
    store.SetInt("Lv3", 2);
    store.SetInt("Chest1-3", 1);
    store.SetString("long", std::string(20000, 'z'));
}

std::string EntriesOf(const fs::path& folder) {
    Log log = QuietLog();
    return Dump(Store(folder, log).Entries());
}

// Every write, sync and truncate of the commit (and of the checkpoint when the store closes) is in
// turn the one the process dies at, until a run gets through.
TEST(StoreCrashTest, ACrashAtAnyWriteLeavesTheFrameWholeOrAbsent) {
    TempFolder temp;
    const fs::path folder = temp.Path() / "data";
    std::string before;
    std::string after;
    {
        Log log = QuietLog();
        Store expected(temp.Path() / "expected", log);
        WritePreState(expected);
        before = Dump(expected.Entries());
        WriteFrame(expected);
        after = Dump(expected.Entries());
    }
    int crashesBefore = 0;
    int crashesAfter = 0;
    for (int n = 1;; ++n) {
        ASSERT_LT(n, 1000) << "the commit never got through";
        fs::remove_all(folder);
        {
            Log log = QuietLog();
            Store store(folder, log);
            WritePreState(store);
        }
        const int status = test::RunInChild([&] {
            Log log = QuietLog();
            Store store(folder, log, {.crashAfterWrites = n});
            WriteFrame(store);
            store.Commit();
        });
        ASSERT_TRUE(WIFEXITED(status)) << "crash point " << n;
        const int code = WEXITSTATUS(status);
        ASSERT_TRUE(code == 0 || code == kStoreCrashExitCode) << "crash point " << n << ": " << code;
        ASSERT_EQ(IntegrityCheck(folder / "prefs.sqlite3"), "ok") << "crash point " << n;

        const std::string entries = EntriesOf(folder);
        if (code == 0) {
            EXPECT_EQ(entries, after);
            break;
        }
        EXPECT_TRUE(entries == before || entries == after) << "crash point " << n << ": " << entries;
        crashesBefore += entries == before;
        crashesAfter += entries == after;
        // The store and the data folder's lock file, nothing else.
        ASSERT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2)
            << "crash point " << n << ": a file was moved aside or left behind";
    }
    // Both sides of the commit point were hit, so the sweep really went through the commit.
    EXPECT_GT(crashesBefore, 0);
    EXPECT_GT(crashesAfter, 0);
}

// A child commits frame after frame, each setting a, b and c to the frame number, and is killed
// at a random moment; every frame it committed must survive, and no frame may be half there.
TEST(StoreCrashTest, AKilledProcessLeavesEveryFrameWholeOrAbsent) {
    TempFolder temp;
    const fs::path folder = temp.Path();
    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
    int committed = 0;
    for (int round = 0; round < 20; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(ready[0]);
            Log log = QuietLog();
            Store store(folder, log);
            for (int frame = store.GetInt("a") + 1;; ++frame) {
                store.SetInt("a", frame);
                store.SetFloat("b", static_cast<float>(frame));
                store.SetString("c", std::to_string(frame));
                if (!store.Commit()) _exit(1);
                if (frame == committed + 1 && write(ready[1], "x", 1) != 1) _exit(1);
            }
        }
        close(ready[1]);
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1) << "round " << round << ": the child never committed";
        close(ready[0]);
        usleep(delayMicroseconds(random));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

        ASSERT_EQ(IntegrityCheck(folder / "prefs.sqlite3"), "ok") << "round " << round;
        Log log = QuietLog();
        Store store(folder, log);
        const int a = store.GetInt("a");
        EXPECT_EQ(store.GetFloat("b"), static_cast<float>(a)) << "round " << round;
        EXPECT_EQ(store.GetString("c"), std::to_string(a)) << "round " << round;
        EXPECT_GT(a, committed) << "round " << round << ": a committed frame was lost";
        EXPECT_FALSE(log.HasAtLeast(LogLevel::Warning)) << "round " << round;
        committed = a;
    }
}

}  // namespace
}  // namespace ember
