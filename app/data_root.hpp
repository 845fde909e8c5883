#pragma once
#include <filesystem>
#include <string>

namespace ember {

/// Where the game's data files are read from: `--data-root` when given (`fromCommandLine`); else the
/// first data folder found beside the running program (data/ in its folder, as in a build tree or an
/// unpacked folder, then the installed data folder at its place relative to the program); else
/// $EMBERLINE_DATA; else data/ beside the program, where the errors then point. A folder counts as
/// found when it holds scenes/scene_list.json.
std::filesystem::path ResolveDataRoot(const std::filesystem::path& fromCommandLine);

/// The same search with the program's folder and $EMBERLINE_DATA given, so it can be tested.
std::filesystem::path FindDataRoot(const std::filesystem::path& programFolder, const std::string& fromEnvironment);

/// Where `cmake --install` puts the data for a program installed in `programFolder`.
std::filesystem::path InstalledDataFolder(const std::filesystem::path& programFolder);

/// One line for an error about a missing data folder: where the game looked and how to point it elsewhere.
std::string DataRootSearchHint();

/// The folder of the running executable; empty when the system cannot say where that is.
std::filesystem::path ProgramFolder();

}  // namespace ember
