#include "platform/system/user_data_folder.hpp"

#include <SDL.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <system_error>

#if !defined(_WIN32)
#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#endif

namespace ember {

namespace {

namespace fs = std::filesystem;

/// File names and SDL's paths are UTF-8; saying so keeps non-ASCII names right on Windows too.
fs::path PathFromUtf8(std::string_view text) {
    return fs::path(std::u8string(text.begin(), text.end()));
}

std::string_view EnvironmentValue(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? std::string_view(value) : std::string_view();
}

std::optional<fs::path> FileIn(const fs::path& folder, std::string_view name) {
    if (!IsPlainFileName(name)) return std::nullopt;
    return folder / PathFromUtf8(name);
}

#if !defined(_WIN32)

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// A fresh, fully written and flushed file beside target; on failure it is removed again.
std::optional<fs::path> WriteTemporary(const fs::path& target, std::string_view text) {
    // A unique name, so two writers (or a leftover from a crash) never share a temporary.
    std::string pattern = target.string() + ".tmp-XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return std::nullopt;
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (written && closed) return fs::path(pattern);
    ::unlink(pattern.c_str());
    return std::nullopt;
}

/// Makes the rename itself survive a power cut. The new file is complete either way, so a failure
/// here is not reported.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

bool ReplaceAtomically(const fs::path& folder, const fs::path& target, std::string_view text) {
    const std::optional<fs::path> temporary = WriteTemporary(target, text);
    if (!temporary) return false;
    if (::rename(temporary->c_str(), target.c_str()) != 0) {
        ::unlink(temporary->c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

#else

// Windows has no fsync on a stream; the rename still keeps a reader from ever seeing half a file.
bool ReplaceAtomically(const fs::path&, const fs::path& target, std::string_view text) {
    fs::path temporary = target;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    fs::rename(temporary, target, error);
    if (!error) return true;
    fs::remove(temporary, error);
    return false;
}

#endif

}  // namespace

fs::path DefaultUserDataFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> pref(SDL_GetPrefPath("Emberline", "Emberline"),
                                                          &SDL_free);
    if (pref) {
        const fs::path folder = PathFromUtf8(pref.get());
        // SDL ends the path with a separator; without it the folder prints and compares plainly.
        return folder.has_filename() ? folder : folder.parent_path();
    }
    const fs::path fallback =
        FallbackUserDataFolder(EnvironmentValue("XDG_DATA_HOME"), EnvironmentValue("HOME"));
    std::error_code ignored;  // a folder that cannot be made shows up as failed writes later
    fs::create_directories(fallback, ignored);
    return fallback;
}

fs::path FallbackUserDataFolder(std::string_view xdgDataHome, std::string_view home) {
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (!xdgDataHome.empty() && PathFromUtf8(xdgDataHome).is_absolute()) {
        return PathFromUtf8(xdgDataHome) / "emberline";
    }
    if (!home.empty()) return PathFromUtf8(home) / ".local" / "share" / "emberline";
    return "emberline";
}

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == ".") return false;
    if (name.find("..") != std::string_view::npos) return false;
    // '/' and '\\' cover every absolute form; ':' is a drive or stream on Windows; NUL would cut the
    // name short once it reaches the operating system.
    constexpr std::string_view kForbidden("/\\:\0", 4);
    return name.find_first_of(kForbidden) == std::string_view::npos;
}

bool FileExists(const fs::path& folder, std::string_view name) {
    const std::optional<fs::path> path = FileIn(folder, name);
    std::error_code error;
    return path && fs::is_regular_file(*path, error);
}

std::optional<std::string> ReadWholeText(const fs::path& folder, std::string_view name) {
    const std::optional<fs::path> path = FileIn(folder, name);
    std::error_code error;
    if (!path || !fs::is_regular_file(*path, error)) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text;
    char buffer[4096];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) return std::nullopt;
    return text;
}

bool WriteWholeText(const fs::path& folder, std::string_view name, std::string_view text) {
    const std::optional<fs::path> target = FileIn(folder, name);
    if (!target) return false;
    std::error_code error;
    if (!folder.empty()) fs::create_directories(folder, error);
    if (error) return false;
    return ReplaceAtomically(folder, *target, text);
}

std::optional<fs::path> MoveAside(const fs::path& folder, std::string_view name, std::string_view reason) {
    const std::optional<fs::path> source = FileIn(folder, name);
    std::error_code error;
    if (!source || !fs::is_regular_file(*source, error)) return std::nullopt;
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
#ifdef _WIN32
    gmtime_s(&utc, &now);
#else
    gmtime_r(&now, &utc);
#endif
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    const std::string base = std::string(name) + "." + std::string(reason) + "-" + stamp;
    for (int attempt = 1; attempt < 1000; ++attempt) {
        fs::path target = source->parent_path() / (attempt == 1 ? base : base + "-" + std::to_string(attempt));
        if (fs::exists(target, error)) continue;
        fs::rename(*source, target, error);
        if (error) return std::nullopt;
        return target;
    }
    return std::nullopt;
}

}  // namespace ember
