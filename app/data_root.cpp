/*
 * Picks the folder the game's data is read from. ResolveDataRoot gathers the command line, the
 * program's folder and the environment, and FindDataRoot ranks the last two. Only folders placed
 * relative to the program are tested on disk; the other answers are returned untested, so a caller
 * can get a folder that does not exist.
 */
#include "app/data_root.hpp"

#include <SDL.h>

#include <cstdlib>
#include <system_error>

// Where `cmake --install` puts the data, relative to the installed program; set by the build from
// the install folders, so an installed copy and a moved prefix both find their data.
#ifndef EMBERLINE_DATA_FROM_PROGRAM
#define EMBERLINE_DATA_FROM_PROGRAM "../share/games/emberline"
#endif

namespace ember {

namespace {

namespace fs = std::filesystem;

bool HoldsGameData(const fs::path& folder) {
    std::error_code error;
    return fs::is_regular_file(folder / "scenes" / "scene_list.json", error);
}

}  // namespace

fs::path ProgramFolder() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::string text(base);
    SDL_free(base);
    // SDL returns UTF-8, and going through std::u8string makes the path read it so on every
    // platform.
    return fs::path(std::u8string(text.begin(), text.end()));
}

// With the default macro, /opt/game/bin/ gives /opt/game/share/games/emberline; the ".." is folded
// as text, without following symbolic links.
fs::path InstalledDataFolder(const fs::path& programFolder) {
    return (programFolder / EMBERLINE_DATA_FROM_PROGRAM).lexically_normal();
}

fs::path FindDataRoot(const fs::path& programFolder, const std::string& fromEnvironment) {
    if (!programFolder.empty()) {
        for (const fs::path& candidate : {programFolder / "data", InstalledDataFolder(programFolder)}) {
            if (HoldsGameData(candidate)) return candidate;
        }
    }
    if (!fromEnvironment.empty()) return fs::path(std::u8string(fromEnvironment.begin(), fromEnvironment.end()));
    return programFolder.empty() ? fs::path("data") : programFolder / "data";
}

fs::path ResolveDataRoot(const fs::path& fromCommandLine) {
    if (!fromCommandLine.empty()) return fromCommandLine;
    // getenv gives null when the variable is unset, which must not reach std::string; unset and
    // empty then count the same.
    const char* environment = std::getenv("EMBERLINE_DATA");
    return FindDataRoot(ProgramFolder(), environment ? environment : "");
}

std::string DataRootSearchHint() {
    return std::string("the game looks for its data in data/ beside the program, then in ") +
           EMBERLINE_DATA_FROM_PROGRAM +
           " from the program's folder, then in $EMBERLINE_DATA; --data-root DIR names the folder";
}

}  // namespace ember
