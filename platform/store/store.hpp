#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ember {

class Log;
namespace detail {
class FolderLock;
class StoreFile;
}  // namespace detail

/// The type a key is stored with; a read of another type gets the reader's fallback.
enum class StoreType { Int, Float, String };

/// "int", "float" or "string", as the report and the command line spell them.
std::string_view StoreTypeName(StoreType type);
/// The inverse of StoreTypeName; empty for any other name.
std::optional<StoreType> StoreTypeFromName(std::string_view name);

/// A stored value; the alternative it holds is its type, in StoreType order.
using StoreValue = std::variant<int, float, std::string>;
StoreType TypeOf(const StoreValue& value);

/// One key with its value, as Store::Entries lists them.
struct StoreEntry {
    std::string key;
    StoreValue value;

    StoreType Type() const { return TypeOf(value); }
};

/// Exit status of a process stopped by StoreOptions::crashAfterWrites.
inline constexpr int kStoreCrashExitCode = 86;

/// How a store is opened. The game leaves everything at its default.
struct StoreOptions {
    /// Crash-test seam: when > 0, the process ends with std::_Exit(kStoreCrashExitCode) in place of the
    /// N-th write, sync or truncate of the store's database, WAL or journal file, counted from open.
    int crashAfterWrites = 0;
};

/// The persistent key-value store of progress and settings: int, float and string values under
/// string keys, each key kept with its type, in `prefs.sqlite3` in the data folder.
///
/// Reads are served from memory (everything is loaded at open). Writes change memory at once and
/// are queued; Commit, at the end of every frame, writes the frame's queue in one transaction, so a
/// frame's writes land together or not at all. A damaged file is moved aside at open, never
/// deleted, and replaced by a fresh store holding every key that could still be read from it; a
/// failing commit is logged and retried next frame. A store that can be read but not written (a
/// read-only folder, another user's file, another copy of the game on the same folder, a file
/// another program holds) is read and left as it is: the game shows its progress and says once
/// that nothing will be saved. Not thread-safe: use it from the frame loop's thread.
class Store final {
public:
    using Options = StoreOptions;

    /// The file name inside the data folder.
    static constexpr std::string_view kFileName = "prefs.sqlite3";

    /// Opens or creates folder/prefs.sqlite3, creating the folder if missing. Never fails: when no
    /// file can be written the store keeps changes in memory only, and says so once in the log
    /// ("progress will not be saved: <reason>").
    /// The log must outlive the store.
    Store(const std::filesystem::path& folder, Log& log, Options options = {});
    /// Commits what is still queued.
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    /// The value of key, or fallback when the key is missing or stored with another type.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.f) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    /// True when the key is stored, whatever its type.
    bool HasKey(std::string_view key) const;

    /// Stores value under key with that type, replacing any value of any type. Writing the value
    /// already stored queues nothing.
    void SetInt(std::string_view key, int value);
    /// NaN and infinities are refused with a logged error; the stored value stays.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    /// Every key with its type and value, sorted by key (byte order).
    std::vector<StoreEntry> Entries() const;

    /// Writes the queued writes in one transaction; no queue, no transaction. Called by the frame
    /// loop at the end of every frame. On failure the error is logged (once per run of failures),
    /// the writes stay queued for the next call and false is returned; it never throws.
    bool Commit();
    /// True when writes wait for a commit.
    bool HasPendingWrites() const { return !dirty_.empty(); }

    /// False when the store writes no file and keeps changes in memory only.
    bool IsPersistent() const { return file_ != nullptr; }
    /// Why nothing is saved, as the warning at open said; empty for a persistent store.
    const std::string& NotSavedReason() const { return notSaved_; }
    /// folder/prefs.sqlite3.
    const std::filesystem::path& FilePath() const { return path_; }

private:
    struct Slot {
        StoreValue value;
        bool dirty = false;
    };
    using Values = std::map<std::string, Slot, std::less<>>;

    void Set(std::string_view key, StoreValue value);
    bool WriteQueued(std::string& error);
    void ClearQueue();
    void ReportFailedCommit(const std::string& error);

    Log& log_;
    std::filesystem::path path_;
    // The lock outlives the file: no other copy may write between our last commit and the close.
    std::unique_ptr<detail::FolderLock> lock_;
    std::unique_ptr<detail::StoreFile> file_;
    std::string notSaved_;
    Values values_;
    std::vector<Values::iterator> dirty_;
    int failedCommits_ = 0;
};

}  // namespace ember
