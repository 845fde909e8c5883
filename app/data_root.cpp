/*
 * Picks the game's data folder: a command-line path is taken unchecked, then the built-in
 * directory if it exists, then "data" beside the executable.
 */
#include "app/data_root.hpp"

#include <SDL.h>

#include <system_error>

#ifndef EMBERLINE_DATA_DIR
#define EMBERLINE_DATA_DIR ""
#endif

namespace ember {

std::filesystem::path DataFolderBesideExecutable() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::string text(base);
    // SDL allocated this string, so it is copied first and released with SDL's own function.
    SDL_free(base);
    return std::filesystem::path(std::u8string(text.begin(), text.end())) / "data";
}

std::filesystem::path ResolveDataRoot(const std::filesystem::path& fromCommandLine) {
    if (!fromCommandLine.empty()) return fromCommandLine;
    std::error_code error;
    std::filesystem::path built(EMBERLINE_DATA_DIR);
    if (!built.empty() && std::filesystem::is_directory(built, error)) return built;
    return DataFolderBesideExecutable();
}

}  // namespace ember
