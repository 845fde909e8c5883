#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ember {

/// The per-user folder for the store and save.json: SDL's preference path for "Emberline"/"Emberline"
/// (SDL creates it), else FallbackUserDataFolder of $XDG_DATA_HOME and $HOME, created here when it
/// can be. Without a trailing separator.
std::filesystem::path DefaultUserDataFolder();

/// Where the data goes when SDL cannot say: <xdgDataHome>/emberline when that is an absolute path,
/// else <home>/.local/share/emberline, else "emberline" under the working folder. Empty means unset.
std::filesystem::path FallbackUserDataFolder(std::string_view xdgDataHome, std::string_view home);

/// True for a bare file name that stays inside its folder: not empty, not absolute, without "..",
/// '/', '\\', ':' or NUL. The file helpers below refuse every other name and touch nothing.
bool IsPlainFileName(std::string_view name);

/// True when folder/name is a regular file (a folder of that name does not count).
bool FileExists(const std::filesystem::path& folder, std::string_view name);

/// The whole file, byte for byte; nullopt when it is missing, not a regular file, unreadable or refused.
std::optional<std::string> ReadWholeText(const std::filesystem::path& folder, std::string_view name);

/// Replaces folder/name with text atomically: a temporary file beside it is written, flushed to disk
/// and renamed over it, so a crash leaves the old file or the new one, never half of either.
/// Creates the folder when missing. False (and the old file untouched) on any failure or a refused name.
bool WriteWholeText(const std::filesystem::path& folder, std::string_view name, std::string_view text);

/// Renames folder/name to "<name>.<reason>-<UTC stamp>" (with "-2", "-3", ... when that is taken),
/// so a file the game cannot use is kept for a person to look at instead of being overwritten.
/// The new path, or nullopt when the file is missing, the name is refused or the rename fails.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& folder, std::string_view name,
                                               std::string_view reason);

/// The run's user data folder as a service, so components reach the folder the run was given
/// (`--data-dir`, a test's temporary folder) and never the default behind its back.
class UserDataFolder final {
public:
    explicit UserDataFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}
    const std::filesystem::path& Path() const { return folder_; }

private:
    std::filesystem::path folder_;
};

}  // namespace ember
