#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/asset.hpp"

namespace ember {

/// The container a clip was read from; the device decodes it, the model only needs its length.
enum class AudioFormat { Unknown, Wav, Ogg };

/// A sound or a music track: a file under data/ and what its header says. The samples are not held
/// here; the device backend decodes or streams the file itself.
class AudioClip final : public Asset {
public:
    static constexpr std::string_view kAssetKind = "AudioClip";

    /// A clip made in code (tests, tools). `lengthSeconds` 0 means the length is unknown.
    AudioClip(std::string name, float lengthSeconds, AudioFormat format = AudioFormat::Unknown,
              int sampleRate = 0, int channels = 0);

    /// The file name without folder and extension ("jump"): what the report calls the clip.
    const std::string& Name() const { return name_; }
    /// Seconds at pitch 1; 0 when the header does not tell (an Ogg stream of an unknown codec).
    float Length() const { return length_; }
    AudioFormat Format() const { return format_; }
    /// Frames per second, 0 when unknown.
    int SampleRate() const { return sampleRate_; }
    /// 1 mono, 2 stereo, 0 when unknown.
    int Channels() const { return channels_; }

private:
    std::string name_;
    float length_;
    AudioFormat format_;
    int sampleRate_;
    int channels_;
};

/// Reads the header of a .wav or .ogg file (case of the extension ignored). On failure returns null
/// and sets `error` to a message that starts with the file's path and says what is wrong.
/// The clip's Path() is `file` as given.
AssetRef<AudioClip> LoadAudioClip(const std::filesystem::path& file, std::string& error);

}  // namespace ember
