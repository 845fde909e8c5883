// The store under faults of the world around it: a file it may read but not write, a file another
// program holds, a second copy of the game on the same folder, a damaged file with rows still
// readable. Root ignores file modes, so "cannot write" comes from fixtures that hold for root too:
// a read-only bind mount, an immutable file, or a child that drops to the user nobody.
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/store/store.hpp"
#include "tests/unit/store/store_test_support.hpp"

namespace ember {
namespace {

namespace fs = std::filesystem;
using test::IntegrityCheck;
using test::QuietLog;
using test::TempFolder;

constexpr uid_t kNobody = 65534;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The folder's files but SQLite's own -wal and -shm, which any reader may make and drop.
std::set<std::string> Listing(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with("-wal") && !name.ends_with("-shm")) names.insert(name);
    }
    return names;
}

void WriteProgress(const fs::path& folder) {
    Log log = QuietLog();
    Store store(folder, log);
    store.SetInt("coins", 65);
    store.SetInt("Lv1", 3);
}

bool Logged(const Log& log, LogLevel level, std::string_view part) {
    for (const LogEntry& entry : log.Entries()) {
        if (entry.level == level && entry.message.find(part) != std::string::npos) return true;
    }
    return false;
}

bool LoggedAnywhere(const Log& log, std::string_view part) {
    return Logged(log, LogLevel::Info, part) || Logged(log, LogLevel::Warning, part) ||
           Logged(log, LogLevel::Error, part);
}

bool Shell(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// What a child found, as its exit status: 0 when the store behaved.
enum ChildResult { kFine = 0, kPersistent, kWrongProgress, kNoWarning, kSaidDamaged, kNotInMemory, kSetupFailed };

// Opens the store on `folder` in a child (after `setup`, e.g. dropping to nobody) and checks that
// it shows the progress, says once that nothing will be saved, and keeps a write in memory.
int OpenReadOnlyInChild(const fs::path& folder, const std::function<bool()>& setup) {
    const int status = test::RunInChild([&] {
        if (setup && !setup()) _exit(kSetupFailed);
        Log log = QuietLog();
        Store store(folder, log);
        if (store.IsPersistent()) _exit(kPersistent);
        if (store.GetInt("coins") != 65 || store.GetInt("Lv1") != 3) _exit(kWrongProgress);
        if (!Logged(log, LogLevel::Warning, "progress will not be saved: ")) _exit(kNoWarning);
        if (LoggedAnywhere(log, "integrity") || LoggedAnywhere(log, "damaged")) _exit(kSaidDamaged);
        store.SetInt("coins", 130);
        if (!store.Commit() || store.GetInt("coins") != 130) _exit(kNotInMemory);
        _exit(kFine);
    });
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool DropToNobody() {
    return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

// ---- a store that can be read but not written ----

TEST(StoreReadOnlyTest, OnAReadOnlyMountTheProgressShowsAndTheFileIsLeftAlone) {
    TempFolder temp;
    const fs::path data = temp.Path() / "data";
    const fs::path mount = temp.Path() / "mount";
    WriteProgress(data);
    fs::create_directory(mount);
    if (!Shell("mount --bind '" + data.string() + "' '" + mount.string() + "'")) {
        GTEST_SKIP() << "cannot bind-mount here (needs root with CAP_SYS_ADMIN)";
    }
    const bool readOnly = Shell("mount -o remount,ro,bind '" + mount.string() + "'");
    const std::string before = ReadFile(data / "prefs.sqlite3");
    const std::set<std::string> files = Listing(data);
    const int result = readOnly ? OpenReadOnlyInChild(mount, {}) : kSetupFailed;
    Shell("umount '" + mount.string() + "'");
    ASSERT_TRUE(readOnly) << "cannot remount the bind read-only";
    EXPECT_EQ(result, kFine);
    EXPECT_EQ(ReadFile(data / "prefs.sqlite3"), before);
    EXPECT_EQ(Listing(data), files);
}

TEST(StoreReadOnlyTest, AnImmutableFileShowsItsProgressAndIsLeftAlone) {
    TempFolder temp;
    const fs::path file = temp.Path() / "prefs.sqlite3";
    WriteProgress(temp.Path());
    if (!Shell("chattr +i '" + file.string() + "'")) GTEST_SKIP() << "chattr +i does not work on this file system";
    const std::string before = ReadFile(file);
    const std::set<std::string> files = Listing(temp.Path());
    const int result = OpenReadOnlyInChild(temp.Path(), {});
    Shell("chattr -i '" + file.string() + "'");
    EXPECT_EQ(result, kFine);
    EXPECT_EQ(ReadFile(file), before);
    EXPECT_EQ(Listing(temp.Path()), files);
}

TEST(StoreReadOnlyTest, AnotherUsersReadableStoreShowsItsProgress) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to drop to the user nobody";
    TempFolder temp;
    WriteProgress(temp.Path());
    fs::permissions(temp.Path(), fs::perms(0755));
    fs::permissions(temp.Path() / "prefs.sqlite3", fs::perms(0644));
    const std::string before = ReadFile(temp.Path() / "prefs.sqlite3");
    EXPECT_EQ(OpenReadOnlyInChild(temp.Path(), DropToNobody), kFine);
    EXPECT_EQ(ReadFile(temp.Path() / "prefs.sqlite3"), before);
}

// The old fault: the game moved a healthy store it could not read aside and started an empty one,
// hiding the player's progress behind it.
TEST(StoreReadOnlyTest, AnotherUsersPrivateStoreIsNeverMovedAside) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to drop to the user nobody";
    TempFolder temp;
    WriteProgress(temp.Path());
    fs::permissions(temp.Path(), fs::perms(0777));
    fs::permissions(temp.Path() / "prefs.sqlite3", fs::perms(0600));
    const std::string before = ReadFile(temp.Path() / "prefs.sqlite3");
    const int status = test::RunInChild([&] {
        if (!DropToNobody()) _exit(kSetupFailed);
        Log log = QuietLog();
        Store store(temp.Path(), log);
        if (store.IsPersistent()) _exit(kPersistent);
        if (!Logged(log, LogLevel::Error, "progress will not be saved: ")) _exit(kNoWarning);
        if (LoggedAnywhere(log, "integrity")) _exit(kSaidDamaged);
        _exit(kFine);
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kFine);
    EXPECT_EQ(ReadFile(temp.Path() / "prefs.sqlite3"), before);
    for (const std::string& name : Listing(temp.Path())) {
        EXPECT_FALSE(name.starts_with("prefs.sqlite3.")) << name << " was made beside the healthy store";
    }
}

// ---- a store another program holds ----

// A child holds the store's exclusive lock for `holdMs`; returns its pid once the lock is taken.
pid_t HoldLock(const fs::path& file, int holdMs) {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        // Exclusive locking keeps readers out too, as another program's long write may.
        sqlite3_exec(db, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; "
                         "INSERT OR REPLACE INTO prefs VALUES ('other', 'int', 1); COMMIT; BEGIN EXCLUSIVE;",
                     nullptr, nullptr, nullptr);
        const char byte = 1;
        if (write(ready[1], &byte, 1) != 1) _exit(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
        _exit(0);
    }
    close(ready[1]);
    char byte = 0;
    const bool taken = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    return taken ? child : -1;
}

TEST(StoreBusyTest, AStoreHeldForAMomentIsWaitedFor) {
    TempFolder temp;
    WriteProgress(temp.Path());
    const pid_t holder = HoldLock(temp.Path() / "prefs.sqlite3", 300);
    ASSERT_GT(holder, 0);
    Log log = QuietLog();
    {
        Store store(temp.Path(), log);
        EXPECT_TRUE(store.IsPersistent()) << store.NotSavedReason();
        EXPECT_EQ(store.GetInt("coins"), 65);
        EXPECT_EQ(store.GetInt("other"), 1);
    }
    waitpid(holder, nullptr, 0);
    EXPECT_FALSE(log.HasAtLeast(LogLevel::Warning));
}

TEST(StoreBusyTest, AStoreHeldLongerSaysBusyAndIsLeftAlone) {
    TempFolder temp;
    WriteProgress(temp.Path());
    const std::set<std::string> files = Listing(temp.Path());
    const pid_t holder = HoldLock(temp.Path() / "prefs.sqlite3", 6000);
    ASSERT_GT(holder, 0);
    Log log = QuietLog();
    {
        Store store(temp.Path(), log);
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_NE(store.NotSavedReason().find("busy"), std::string::npos) << store.NotSavedReason();
    }
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_FALSE(LoggedAnywhere(log, "integrity"));
    EXPECT_EQ(Listing(temp.Path()), files);
    EXPECT_EQ(Store(temp.Path(), log).GetInt("coins"), 65);
}

// ---- a second copy of the game ----

TEST(StoreSecondCopyTest, ASecondCopyShowsTheProgressAndSavesNothing) {
    TempFolder temp;
    WriteProgress(temp.Path());
    int go[2];
    int opened[2];
    ASSERT_EQ(pipe(go), 0);
    ASSERT_EQ(pipe(opened), 0);
    // The first copy: holds the folder, then ends a level run that earned 65 coins.
    const pid_t first = fork();
    if (first == 0) {
        Log log = QuietLog();
        Store store(temp.Path(), log);
        char byte = store.IsPersistent() ? 1 : 0;
        if (write(opened[1], &byte, 1) != 1 || read(go[0], &byte, 1) != 1) _exit(1);
        store.SetInt("coins", store.GetInt("coins") + 65);
        _exit(store.Commit() ? 0 : 2);
    }
    char byte = 0;
    ASSERT_EQ(read(opened[0], &byte, 1), 1);
    ASSERT_EQ(byte, 1) << "the first copy could not write its store";

    Log log = QuietLog();
    {
        Store second(temp.Path(), log);
        EXPECT_FALSE(second.IsPersistent());
        EXPECT_EQ(second.GetInt("coins"), 65);
        EXPECT_TRUE(Logged(log, LogLevel::Warning, "another copy of the game is running"));
        second.SetInt("coins", second.GetInt("coins") + 65);
    }
    ASSERT_EQ(write(go[1], &byte, 1), 1);
    int status = 0;
    waitpid(first, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The first copy's run is saved whole; the second said at start that it would not save.
    Store after(temp.Path(), log);
    EXPECT_TRUE(after.IsPersistent()) << "the lock outlived the first copy";
    EXPECT_EQ(after.GetInt("coins"), 130);
}

// ---- a full disk ----

// A store on a full disk, where SQLite cannot make its -shm file: a disk error, said as such, and
// the healthy file stays where it is.
TEST(StoreDiskTest, AFullDiskWhileOpeningIsADiskErrorNotDamage) {
    TempFolder temp;
    const fs::path disk = temp.Path() / "disk";
    fs::create_directory(disk);
    if (!Shell("mount -t tmpfs -o size=128k tmpfs '" + disk.string() + "'")) {
        GTEST_SKIP() << "cannot mount a small tmpfs here (needs root)";
    }
    WriteProgress(disk / "data");
    Shell("dd if=/dev/zero of='" + (disk / "filler").string() + "' bs=4096");
    const std::set<std::string> files = Listing(disk / "data");
    Log log = QuietLog();
    std::string reason;
    bool persistent = true;
    int coins = 0;
    {
        Store store(disk / "data", log);
        persistent = store.IsPersistent();
        reason = store.NotSavedReason();
        coins = store.GetInt("coins");
    }
    const std::set<std::string> after = Listing(disk / "data");
    Shell("umount '" + disk.string() + "'");
    EXPECT_FALSE(persistent);
    EXPECT_NE(reason.find("disk"), std::string::npos) << reason;
    EXPECT_FALSE(LoggedAnywhere(log, "integrity")) << reason;
    EXPECT_EQ(after, files);
    EXPECT_EQ(coins, 65) << reason;
}

// ---- a damaged store ----

TEST(StoreDamagedTest, EveryKeyStillReadableIsKeptAndTheDamagedCopyStays) {
    TempFolder temp;
    const fs::path file = temp.Path() / "prefs.sqlite3";
    {
        Log log = QuietLog();
        Store store(temp.Path(), log);
        store.SetInt("coins", 65);
        store.SetInt("Lv1", 3);
        for (int i = 0; i < 300; ++i) store.SetString("key" + std::to_string(1000 + i), std::string(64, 'v'));
    }
    // 64 bytes flipped at the start of a page in the middle: its header no longer parses.
    std::string bytes = ReadFile(file);
    const std::size_t pages = bytes.size() / 4096;
    ASSERT_GE(pages, 4u);
    const std::size_t at = (pages / 2) * 4096;
    for (std::size_t i = at; i < at + 64; ++i) bytes[i] = static_cast<char>(~bytes[i]);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    ASSERT_NE(IntegrityCheck(file), "ok") << "the fixture did not damage the file";

    Log log = QuietLog();
    std::size_t kept = 0;
    {
        Store store(temp.Path(), log);
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_EQ(store.GetInt("coins"), 65);
        EXPECT_EQ(store.GetInt("Lv1"), 3);
        kept = store.Entries().size();
        EXPECT_GT(kept, 2u);
        EXPECT_LT(kept, 302u);
    }
    fs::path aside;
    for (const std::string& name : Listing(temp.Path())) {
        if (name.starts_with("prefs.sqlite3.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
            aside = temp.Path() / name;
        }
    }
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(ReadFile(aside), bytes) << "the damaged copy was changed";
    EXPECT_TRUE(Logged(log, LogLevel::Error, "kept " + std::to_string(kept) + " keys"));
    EXPECT_TRUE(Logged(log, LogLevel::Error, aside.string()));
    EXPECT_EQ(IntegrityCheck(file), "ok");
    EXPECT_EQ(Store(temp.Path(), log).Entries().size(), kept);
}

}  // namespace
}  // namespace ember
