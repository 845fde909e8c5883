/*
 * Brings the contents of an older folder into the current one by renaming. All entries are listed
 * first, then each name is checked against the target, and only then does the first rename run, so
 * a clash leaves both folders unchanged. A rename that fails midway keeps what has already moved
 * and reports the entry it stopped at.
 */
#include "platform/system/user_data_move.hpp"

#include <system_error>

namespace ember {

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Entries(const fs::path& folder, std::error_code& error) {
    std::vector<fs::path> entries;
    // An error ends the loop with a partial list, so the caller must check error before using the
    // result.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        entries.push_back(it->path());
    }
    return entries;
}

// Also false when the comparison fails, for example because one path does not exist.
bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code error;
    return fs::equivalent(a, b, error);
}

/// Removes the old folder and its parent once they are empty. On a file system that ignores case
/// the parent ("Emberline") is the current folder itself ("emberline"), and must stay.
void RemoveEmptyOldFolders(const fs::path& oldFolder, const fs::path& current) {
    std::error_code ignored;  // a folder that is not empty or cannot go simply stays
    const fs::path parent = oldFolder.parent_path();
    // The old folder goes first, since its parent cannot be empty while it exists.
    if (fs::is_empty(oldFolder, ignored)) fs::remove(oldFolder, ignored);
    if (!SameFolder(parent, current) && fs::is_empty(parent, ignored)) fs::remove(parent, ignored);
}

}  // namespace

fs::path OldUserDataFolder(const fs::path& current) {
    // "/data/emberline" gives "/data/Emberline/Emberline".
    return current.parent_path() / "Emberline" / "Emberline";
}

UserDataMove MoveOldUserDataFolder(const fs::path& oldFolder, const fs::path& current) {
    UserDataMove result;
    std::error_code error;
    if (!fs::is_directory(oldFolder, error) || SameFolder(oldFolder, current)) return result;
    const std::vector<fs::path> entries = Entries(oldFolder, error);
    if (error) {
        result.problem = oldFolder.string() + ": the saves of an earlier version cannot be read (" +
                         error.message() + "); they stay there";
        return result;
    }
    for (const fs::path& entry : entries) {
        // symlink_status does not follow links, so even a dangling link counts as taken and is not
        // replaced by the rename.
        if (fs::exists(fs::symlink_status(current / entry.filename(), error))) {
            result.problem = oldFolder.string() + ": saves of an earlier version were left there, because " +
                             (current / entry.filename()).string() +
                             " already exists; move them by hand to keep them";
            return result;
        }
    }
    fs::create_directories(current, error);
    for (const fs::path& entry : entries) {
        fs::rename(entry, current / entry.filename(), error);
        if (error) {
            result.problem = entry.string() + ": cannot be moved to " + current.string() + " (" + error.message() +
                             "); it stays where it is";
            return result;
        }
        // Recorded only after the rename succeeded, so the list is right on an early return too.
        result.moved.push_back(entry.filename().string());
    }
    RemoveEmptyOldFolders(oldFolder, current);
    return result;
}

}  // namespace ember
