/*
 * Works out a WAV file's length, rate and channel count from its chunk headers. ReadWavHeader
 * checks the RIFF/WAVE start, then steps from chunk to chunk, gathering the format, the data size
 * and an optional frame count in whatever order they come. Finish turns these into frames, by
 * division for formats with fixed-size frames and from the fact chunk for others. Errors travel up
 * as text, with an empty string for success.
 */
#include <array>
#include <cstring>
#include <optional>

#include "platform/audio/detail/audio_file_header.hpp"

namespace ember::detail {
namespace {

// Formats whose frames are all blockAlign bytes: PCM, float, A-law, mu-law, extensible.
constexpr std::uint16_t kPcm = 1, kFloat = 3, kALaw = 6, kMuLaw = 7, kExtensible = 0xFFFE;

// Little-endian whatever the host's byte order: 44 AC 00 00 gives 0xAC44, or 44100. The top byte
// is made unsigned before its shift, since 0x80 or more shifted by 24 does not fit an int.
std::uint32_t Le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }
std::uint16_t Le16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }

bool ReadAt(std::istream& in, std::uint64_t offset, unsigned char* out, std::size_t count) {
    // A read that hit the end leaves the stream failed, and the seek would then do nothing, so the
    // state is cleared first.
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(count));
    return static_cast<std::size_t>(in.gcount()) == count;
}

struct Fmt {
    std::uint16_t format = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t blockAlign = 0;
};

std::string ReadFmt(std::istream& in, std::uint64_t offset, std::uint32_t size, Fmt& fmt) {
    if (size < 16) return "fmt chunk: " + std::to_string(size) + " bytes, expected at least 16";
    std::array<unsigned char, 16> b{};
    if (!ReadAt(in, offset, b.data(), b.size())) return "fmt chunk: cut short";
    fmt = {Le16(&b[0]), Le16(&b[2]), Le32(&b[4]), Le16(&b[12])};
    if (fmt.channels == 0) return "fmt chunk: 0 channels";
    if (fmt.rate == 0) return "fmt chunk: sample rate 0";
    if (fmt.rate > 0x7fffffffu) return "fmt chunk: sample rate " + std::to_string(fmt.rate) + " is too large";
    return "";
}

bool FixedFrameSize(std::uint16_t format) {
    return format == kPcm || format == kFloat || format == kALaw || format == kMuLaw || format == kExtensible;
}

std::string Finish(const Fmt& fmt, std::uint64_t dataBytes, std::optional<std::uint32_t> factFrames,
                   AudioFileInfo& info) {
    info.channels = fmt.channels;
    if (FixedFrameSize(fmt.format)) {
        if (fmt.blockAlign == 0) return "fmt chunk: block align 0";
        info.sampleRate = static_cast<int>(fmt.rate);
        // With a blockAlign of 4 (16-bit stereo), 176400 data bytes are 44100 frames; the division
        // drops a partial frame at the end.
        info.frames = dataBytes / fmt.blockAlign;
    } else if (factFrames) {
        info.sampleRate = static_cast<int>(fmt.rate);
        info.frames = *factFrames;
    }
    // A compressed format without a fact chunk: the device can still play it; the length stays unknown.
    return "";
}

}  // namespace

std::string ReadWavHeader(std::istream& in, std::uint64_t size, AudioFileInfo& info) {
    std::array<unsigned char, 12> riff{};
    if (size < 12 || !ReadAt(in, 0, riff.data(), riff.size()) || std::memcmp(&riff[0], "RIFF", 4) != 0 ||
        std::memcmp(&riff[8], "WAVE", 4) != 0) {
        return "not a WAV file (no RIFF/WAVE header)";
    }
    std::optional<Fmt> fmt;
    std::optional<std::uint64_t> dataBytes;
    std::optional<std::uint32_t> factFrames;
    std::uint64_t offset = 12;
    // A compressed format needs the fact chunk too, which may follow the data, so the search goes
    // on for it. For the other formats it stops once fmt and data are known, and later chunks go
    // unchecked.
    while (offset + 8 <= size && !(fmt && dataBytes && (factFrames || FixedFrameSize(fmt->format)))) {
        std::array<unsigned char, 8> head{};
        if (!ReadAt(in, offset, head.data(), head.size())) break;
        std::string id(reinterpret_cast<const char*>(head.data()), 4);
        std::uint64_t bodySize = Le32(&head[4]);
        std::uint64_t body = offset + 8;
        if (id == "data") {
            // Recorders that stream leave the size at 0xFFFFFFFF, and a cut file is shorter than it
            // says: what is in the file is what plays.
            dataBytes = std::min(bodySize, size - body);
        } else if (body + bodySize > size) {
            return id + " chunk at byte " + std::to_string(offset) + ": runs past the end of the file";
        } else if (id == "fmt ") {
            Fmt read;
            if (std::string error = ReadFmt(in, body, static_cast<std::uint32_t>(bodySize), read); !error.empty()) {
                return error;
            }
            fmt = read;
        } else if (id == "fact" && bodySize >= 4) {
            std::array<unsigned char, 4> frames{};
            if (!ReadAt(in, body, frames.data(), frames.size())) return "fact chunk: cut short";
            factFrames = Le32(frames.data());
        }
        // A 5-byte body at 20 puts the next header at 20 + 5 + 1 = 26. The sum is 64-bit, so a
        // size of 0xFFFFFFFF does not wrap round to an earlier chunk.
        offset = body + bodySize + (bodySize & 1);  // chunks are padded to an even size
    }
    if (!fmt) return "no fmt chunk";
    if (!dataBytes) return "no data chunk";
    return Finish(*fmt, *dataBytes, factFrames, info);
}

}  // namespace ember::detail
