#pragma once
#include <filesystem>
#include <string>

namespace ember::detail {

/// The lock that lets one game at a time write a data folder: an exclusive flock on
/// folder/emberline.lock, held while the object lives. The system drops it when the process ends,
/// however it ends, so a crash never leaves a stale lock behind.
class FolderLock final {
public:
    enum class State {
        Held,      // this process may write the folder
        Taken,     // another process holds the lock: another copy of the game is running
        Unusable,  // the lock file cannot be made (read-only folder or disk); see Reason
    };

    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State GetState() const { return state_; }
    /// Why the lock is not usable, e.g. "Read-only file system"; empty otherwise.
    const std::string& Reason() const { return reason_; }

    /// The lock file's name inside the data folder.
    static constexpr const char* kFileName = "emberline.lock";

private:
    int fd_ = -1;
    State state_ = State::Unusable;
    std::string reason_;
};

}  // namespace ember::detail
