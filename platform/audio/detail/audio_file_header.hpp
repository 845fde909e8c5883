#pragma once
#include <cstdint>
#include <istream>
#include <string>

namespace ember::detail {

/// What a sound file's header tells. frames 0 with a known rate means an empty clip; rate 0 means
/// the length could not be learned (kept as unknown, not an error).
struct AudioFileInfo {
    std::uint64_t frames = 0;
    int sampleRate = 0;
    int channels = 0;

    /// Seconds, or 0 when unknown.
    double Seconds() const { return sampleRate > 0 ? double(frames) / sampleRate : 0.0; }
};

/// Reads the RIFF chunks of a WAV file of `size` bytes from a seekable stream, without reading the
/// samples. Returns "" or what is wrong ("no fmt chunk", "fmt chunk: 0 channels", ...).
std::string ReadWavHeader(std::istream& in, std::uint64_t size, AudioFileInfo& info);

/// Reads the first page of an Ogg file (Vorbis or Opus identification header) and the granule
/// position of its last page. An Ogg stream of another codec gives an unknown length, not an error.
std::string ReadOggHeader(std::istream& in, std::uint64_t size, AudioFileInfo& info);

}  // namespace ember::detail
