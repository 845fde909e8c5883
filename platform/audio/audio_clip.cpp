/*
 * Builds a clip description from a sound file by choosing the format from the extension and
 * reading the header for length, sample rate and channels. Failures return null with a message
 * naming the file in `error`; success leaves `error` untouched.
 */
#include "platform/audio/audio_clip.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>

#include "platform/audio/detail/audio_file_header.hpp"

namespace ember {
namespace {

std::string LowerExtension(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    // The unsigned char parameter matters: std::tolower is undefined for negative char values.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

}  // namespace

// A negative or NaN length fails the comparison and becomes 0.
AudioClip::AudioClip(std::string name, float lengthSeconds, AudioFormat format, int sampleRate, int channels)
    : name_(std::move(name)),
      length_(lengthSeconds > 0 ? lengthSeconds : 0),
      format_(format),
      sampleRate_(sampleRate),
      channels_(channels) {}

AssetRef<AudioClip> LoadAudioClip(const std::filesystem::path& file, std::string& error) {
    std::string extension = LowerExtension(file);
    AudioFormat format = extension == ".wav" ? AudioFormat::Wav : extension == ".ogg" ? AudioFormat::Ogg : AudioFormat::Unknown;
    if (format == AudioFormat::Unknown) {
        error = file.string() + ": not a sound file the game plays (expected .wav or .ogg)";
        return nullptr;
    }
    std::error_code code;
    // The error_code overload reports a missing file through `code` instead of throwing.
    std::uintmax_t size = std::filesystem::file_size(file, code);
    std::ifstream in(file, std::ios::binary);
    if (code || !in) {
        error = file.string() + ": cannot be read";
        return nullptr;
    }
    detail::AudioFileInfo info;
    std::string problem = format == AudioFormat::Wav ? detail::ReadWavHeader(in, size, info)
                                                      : detail::ReadOggHeader(in, size, info);
    if (!problem.empty()) {
        error = file.string() + ": " + problem;
        return nullptr;
    }
    // The clip is named after the file without folder or extension: "sfx/Hit.OGG" becomes "Hit",
    // with format Ogg.
    auto clip = std::make_shared<AudioClip>(file.stem().string(), static_cast<float>(info.Seconds()), format,
                                            info.sampleRate, info.channels);
    // generic_string writes forward slashes on each platform, so the stored path looks the same
    // everywhere.
    clip->SetPath(file.generic_string());
    return clip;
}

}  // namespace ember
