#pragma once
#include <filesystem>

namespace ember {

/// Where the game's data files are read from: `--data-root` when given (`fromCommandLine`); else the
/// data/ folder of the source tree this binary was built from, while it exists; else data/ beside
/// the executable (an installed game).
std::filesystem::path ResolveDataRoot(const std::filesystem::path& fromCommandLine);

/// data/ in the folder of the running executable; empty when the system cannot say where that is.
std::filesystem::path DataFolderBesideExecutable();

}  // namespace ember
