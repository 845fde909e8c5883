/*
 * Serves clips by data-relative path and remembers both outcomes, the clip or the error text,
 * under the normalised path. Only a path found in neither map goes on to the path checks and the
 * file read.
 */
#include "platform/audio/audio_clip_cache.hpp"

#include <algorithm>

#include "platform/system/data_root_check.hpp"

namespace ember {
namespace {

// Level data names clips; a name must not reach files outside the game's data.
bool StaysInside(const std::filesystem::path& relative) {
    // On Windows "C:x" and "/x" are not absolute, yet joining them to a folder can discard part of
    // it, hence the root tests.
    if (relative.empty() || relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) {
        return false;
    }
    return std::none_of(relative.begin(), relative.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

}  // namespace

AssetRef<AudioClip> AudioClipCache::Get(std::string_view relativePath, std::string& error) {
    // Normalising lets "audio/x/../a.wav" and "audio/a.wav" share one entry, and leaves ".." only
    // in a path that climbs above its start.
    std::filesystem::path relative = std::filesystem::path(relativePath).lexically_normal();
    std::string key = relative.generic_string();
    if (auto it = clips_.find(key); it != clips_.end()) return it->second;
    if (auto it = failures_.find(key); it != failures_.end()) {
        error = it->second;
        return nullptr;
    }
    AssetRef<AudioClip> clip;
    if (!StaysInside(relative)) {
        error = "\"" + std::string(relativePath) + "\": a sound's path must stay inside the data folder";
    } else if (std::string outside = OutsideDataRoot(dataRoot_, dataRoot_ / relative); !outside.empty()) {
        error = "\"" + key + "\" " + outside;
    } else if (auto loaded = LoadAudioClip(dataRoot_ / relative, error)) {
        // The loaded clip is read-only and carries the path it was opened with, so a copy takes
        // the new one.
        auto named = std::make_shared<AudioClip>(*loaded);
        named->SetPath(key);  // the data-relative path, as scenes and the report name it
        clip = std::move(named);
    }
    if (!clip) {
        failures_.emplace(key, error);
        return nullptr;
    }
    clips_.emplace(key, clip);
    return clip;
}

}  // namespace ember
