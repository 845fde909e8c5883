#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.hpp"

namespace ember {

/// Every clip the game has loaded, by its path under the data root, so that a clip that many
/// objects name is read once and shared. Use it from the frame loop's thread.
class AudioClipCache final {
public:
    /// `dataRoot` is the folder that holds audio/ ("data", or --data-root).
    explicit AudioClipCache(std::filesystem::path dataRoot) : dataRoot_(std::move(dataRoot)) {}

    /// The clip at `relativePath` ("audio/sfx/jump.wav"), loaded on first use. On failure returns
    /// null and sets `error` (naming the file); a failure is remembered, so a bad file is read once.
    /// Paths that leave the data root (absolute, or with "..") are refused.
    AssetRef<AudioClip> Get(std::string_view relativePath, std::string& error);

    /// Clips loaded so far (failures not counted).
    std::size_t Size() const { return clips_.size(); }

private:
    std::filesystem::path dataRoot_;
    std::map<std::string, AssetRef<AudioClip>, std::less<>> clips_;
    std::map<std::string, std::string, std::less<>> failures_;
};

}  // namespace ember
