#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <sqlite3.h>

#include "platform/store/detail/folder_lock.hpp"
#include "platform/store/store.hpp"

namespace ember {
class Log;
}

namespace ember::detail {

class CrashVfs;
class FolderLock;
class StoreFile;

struct SqliteCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct SqliteFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using SqliteDb = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteFinalizer>;

/// What StoreFile::Open hands back: the file, or null when none can be written, and its rows.
struct OpenedStoreFile {
    std::unique_ptr<StoreFile> file;
    std::vector<StoreEntry> entries;
    /// Why nothing will be saved, when file is null.
    std::string notSaved;
    /// With a null file: true when the store was read (or there was none to read) and the game
    /// can go on with what it holds; false when its progress could not be read at all.
    bool readOnly = false;
    /// The data folder's lock, held while the file is written.
    std::unique_ptr<FolderLock> lock;
};

/// The SQLite side of the store: one table `prefs(key, type, value)` in a WAL-mode database.
class StoreFile final {
public:
    /// Opens folder/prefs.sqlite3 (creating the folder and a fresh file when missing). A damaged
    /// file is moved aside under a time-stamped name and replaced by a fresh one that holds every
    /// row still readable from it. A file that cannot be written (read-only folder or disk, another
    /// user's file, another copy of the game holding the folder's lock, another program holding
    /// the file) is read but left alone; the file is then null and notSaved says why.
    static OpenedStoreFile Open(const std::filesystem::path& folder, Log& log, int crashAfterWrites);
    /// Takes an open, checked connection; Prepare must succeed before use.
    StoreFile(std::unique_ptr<CrashVfs> vfs, SqliteDb db);
    ~StoreFile();
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    /// Starts the frame's transaction.
    bool Begin(std::string& error);
    /// Inserts or replaces one key inside the transaction.
    bool Put(std::string_view key, const StoreValue& value, std::string& error);
    /// Commits; on failure the transaction is rolled back.
    bool End(std::string& error);
    /// Abandons the transaction, if one is open.
    void Rollback();

    /// Prepares the statements of a commit.
    bool Prepare(std::string& error);

private:
    bool Run(sqlite3_stmt* statement, std::string& error);

    // Member order matters: statements go before the connection, the connection before its VFS.
    std::unique_ptr<CrashVfs> vfs_;
    SqliteDb db_;
    SqliteStatement begin_;
    SqliteStatement upsert_;
    SqliteStatement commit_;
    SqliteStatement rollback_;
};

}  // namespace ember::detail
