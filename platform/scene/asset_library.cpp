/*
 * Loads assets by kind and path and remembers each outcome, good or bad. Load splits off a
 * "#part", normalizes the path, finds the kind's loader and looks in the cache; only a miss goes
 * on to LoadUncached, which checks the file and runs the loader. Errors travel as text, with an
 * empty string meaning success. Plain loaders are wrapped as part loaders, so there is one path
 * through the code for both.
 */
#include "platform/scene/asset_library.hpp"

#include <cctype>
#include <vector>

namespace ember {
namespace {

bool LooksAbsolute(std::string_view path) {
    if (!path.empty() && path.front() == '/') return true;
    // A drive letter ("C:"): absolute on Windows, where the same data runs.
    return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

std::string Quoted(std::string_view path) {
    return "\"" + std::string(path) + "\"";
}

}  // namespace

// Returns the error, or an empty string on success; `normalized` is written only on success.
// "sprites//old/.././bat.png" becomes "sprites/bat.png", so different spellings of a path end up
// the same.
std::string NormalizeDataPath(std::string_view path, std::string& normalized) {
    if (path.empty()) return "an empty path names no file";
    if (path.find('\0') != std::string_view::npos) return "a path cannot contain a NUL character";
    if (path.find('\\') != std::string_view::npos) return Quoted(path) + " uses \"\\\"; data paths use \"/\"";
    if (LooksAbsolute(path))
        return Quoted(path) + " is an absolute path; data paths are relative to the data folder";
    std::vector<std::string_view> parts;
    // After the last part, start is size + 1, which ends the loop; a trailing "/" only yields one
    // more empty part, which is skipped.
    for (std::size_t start = 0; start <= path.size();) {
        std::size_t end = std::min(path.find('/', start), path.size());
        std::string_view part = path.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".") continue;
        if (part != "..") {
            parts.push_back(part);
        } else if (parts.empty()) {
            // Checked at each step, so "../data/a.json" is refused even if it would lead back
            // inside.
            return Quoted(path) + " leaves the data folder";
        } else {
            parts.pop_back();
        }
    }
    if (parts.empty()) return Quoted(path) + " names the data folder itself, not a file";
    normalized.clear();
    for (std::string_view part : parts) {
        if (!normalized.empty()) normalized += '/';
        normalized += part;
    }
    return {};
}

void AssetLibrary::AddLoader(std::string kind, Loader loader) {
    AddPartLoader(std::move(kind), [loader = std::move(loader)](const std::filesystem::path& file,
                                                                std::string_view part, std::string& error) {
        // A plain loader never sees the part, so it is refused here rather than silently ignored.
        if (!part.empty()) {
            error = "this kind of file has no parts to pick with \"#" + std::string(part) + "\"";
            return std::shared_ptr<Asset>();
        }
        return loader(file, error);
    });
}

// Drops all of the kind's cached entries, loaded assets included, so the next Load uses the new
// loader. The "\n" after the kind keeps "Sprite" from also matching "SpriteSheet".
void AssetLibrary::AddPartLoader(std::string kind, PartLoader loader) {
    // Remembered failures may have been for want of this loader.
    std::erase_if(cache_, [&](const auto& entry) { return entry.first.starts_with(kind + "\n"); });
    loaders_[std::move(kind)] = std::move(loader);
}

bool AssetLibrary::HasLoader(std::string_view kind) const {
    return loaders_.find(kind) != loaders_.end();
}

std::shared_ptr<const Asset> AssetLibrary::Load(std::string_view kind, std::string_view path,
                                                std::string& error) {
    std::string_view part;
    // Split before normalizing, so a "/" or ".." in the part is not read as a folder step.
    if (std::size_t hash = path.find('#'); hash != std::string_view::npos) {
        part = path.substr(hash + 1);
        path = path.substr(0, hash);
        if (part.empty()) {
            error = Quoted(path) + " ends in \"#\" with no part named after it";
            return nullptr;
        }
    }
    std::string normalized;
    error = NormalizeDataPath(path, normalized);
    if (!error.empty()) return nullptr;
    auto loader = loaders_.find(kind);
    if (loader == loaders_.end()) {
        // This failure returns before the cache is touched, so it is not remembered.
        error = "no loader is registered for assets of kind \"" + std::string(kind) + "\"";
        return nullptr;
    }
    // Built from the normalized path, so all spellings share one asset, while each kind and each
    // part gets its own entry.
    std::string key = std::string(kind) + "\n" + normalized;
    if (!part.empty()) key += "#" + std::string(part);
    auto cached = cache_.find(key);
    if (cached == cache_.end())
        cached = cache_.emplace(key, LoadUncached(kind, loader->second, normalized, part)).first;
    // A remembered failure gives the same error again without going back to the disk; a success
    // clears `error`.
    error = cached->second.error;
    return cached->second.asset;
}

AssetLibrary::Entry AssetLibrary::LoadUncached(std::string_view kind, const PartLoader& loader,
                                               const std::string& path, std::string_view part) const {
    const std::string named = part.empty() ? path : path + "#" + std::string(part);
    std::string what = "cannot load " + std::string(kind) + " \"" + named + "\": ";
    std::filesystem::path file = dataRoot_ / path;
    std::error_code ec;
    // The error_code overloads report trouble by returning false instead of throwing, so it ends
    // up as one of these messages.
    if (!std::filesystem::exists(file, ec)) return {nullptr, what + "no such file"};
    if (!std::filesystem::is_regular_file(file, ec)) return {nullptr, what + "not a file"};
    // Comes before the loader runs, so a file refused here is never opened by it.
    if (std::string outside = OutsideDataRoot(dataRoot_, file); !outside.empty()) return {nullptr, what + outside};
    std::string error;
    std::shared_ptr<Asset> asset;
    try {
        asset = loader(file, part, error);
    } catch (const std::exception& e) {
        // A loader is outside code reading outside data; its failure is this file's problem only.
        return {nullptr, what + e.what()};
    }
    if (!asset) return {nullptr, what + (error.empty() ? "the loader made nothing" : error)};
    // The name includes the "#part", so assets cut from one file have different paths.
    asset->SetPath(named);
    return {std::move(asset), {}};
}

}  // namespace ember
