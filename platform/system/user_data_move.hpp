#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace ember {

/// The user data folder of earlier versions, two levels deep (<base>/Emberline/Emberline), for the
/// folder `current` (<base>/emberline) the game uses now.
std::filesystem::path OldUserDataFolder(const std::filesystem::path& current);

/// What MoveOldUserDataFolder did.
struct UserDataMove {
    std::vector<std::string> moved;  ///< names of the entries now in the current folder
    std::string problem;             ///< why the old folder was left (partly) where it is; empty when it was not
};

/// Moves everything in `oldFolder` into `current` once, so progress saved by an earlier version is
/// kept: entry by entry, by renaming, never copying or overwriting. When `current` already holds a
/// name the old folder also holds, nothing is moved (a store and its journal must stay together)
/// and the old folder stays as it is. The emptied old folder and its emptied parent are removed.
/// A missing old folder is no move at all. Safe to call on every start; a move cut short by a
/// crash goes on at the next one.
UserDataMove MoveOldUserDataFolder(const std::filesystem::path& oldFolder, const std::filesystem::path& current);

}  // namespace ember
