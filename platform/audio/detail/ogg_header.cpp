#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "platform/audio/detail/audio_file_header.hpp"

namespace ember::detail {
namespace {

constexpr std::size_t kPageHeader = 27;
// The largest page there can be (header, 255 lacing values, 255 segments of 255 bytes): the last
// page starts within this many bytes of the end.
constexpr std::uint64_t kMaxPage = kPageHeader + 255 + 255 * 255;
constexpr std::uint64_t kNoGranule = ~std::uint64_t(0);
constexpr int kOpusRate = 48000;  // Opus granule positions always count 48 kHz samples

std::uint64_t Le(const unsigned char* p, int bytes) {
    std::uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | p[i];
    return value;
}

std::vector<unsigned char> ReadRange(std::istream& in, std::uint64_t offset, std::uint64_t count) {
    std::vector<unsigned char> bytes(count);
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

// The size of the page that starts at `at`, or 0 when no whole page starts there.
std::size_t PageSize(const std::vector<unsigned char>& b, std::size_t at) {
    if (at + kPageHeader > b.size() || std::memcmp(&b[at], "OggS", 4) != 0 || b[at + 4] != 0) return 0;
    std::size_t segments = b[at + 26];
    if (at + kPageHeader + segments > b.size()) return 0;
    std::size_t body = 0;
    for (std::size_t i = 0; i < segments; ++i) body += b[at + kPageHeader + i];
    std::size_t total = kPageHeader + segments + body;
    return at + total <= b.size() ? total : 0;
}

// Sample rate and pre-skip from the first packet; false for a codec whose header we do not read.
bool ReadIdentification(const unsigned char* packet, std::size_t size, AudioFileInfo& info, std::uint64_t& preSkip) {
    if (size >= 16 && packet[0] == 1 && std::memcmp(packet + 1, "vorbis", 6) == 0) {
        info.channels = packet[11];
        info.sampleRate = static_cast<int>(Le(packet + 12, 4));
        return info.sampleRate > 0;
    }
    if (size >= 19 && std::memcmp(packet, "OpusHead", 8) == 0) {
        info.channels = packet[9];
        preSkip = Le(packet + 10, 2);
        info.sampleRate = kOpusRate;
        return true;
    }
    return false;
}

// The granule position of the last whole page of stream `serial`, or kNoGranule.
std::uint64_t LastGranule(std::istream& in, std::uint64_t size, std::uint64_t serial) {
    std::uint64_t start = size > kMaxPage ? size - kMaxPage : 0;
    std::vector<unsigned char> tail = ReadRange(in, start, size - start);
    for (std::size_t at = tail.size() >= kPageHeader ? tail.size() - kPageHeader + 1 : 0; at-- > 0;) {
        if (PageSize(tail, at) == 0 || Le(&tail[at + 14], 4) != serial) continue;
        std::uint64_t granule = Le(&tail[at + 6], 8);
        if (granule != kNoGranule) return granule;
    }
    return kNoGranule;
}

}  // namespace

std::string ReadOggHeader(std::istream& in, std::uint64_t size, AudioFileInfo& info) {
    std::vector<unsigned char> head = ReadRange(in, 0, std::min(size, kMaxPage));
    std::size_t firstPage = PageSize(head, 0);
    if (head.size() < 4 || std::memcmp(head.data(), "OggS", 4) != 0) return "not an Ogg file (no OggS page)";
    if (firstPage == 0) return "first Ogg page is cut short";
    std::size_t segments = head[26];
    std::size_t packetSize = 0;
    for (std::size_t i = 0; i < segments; ++i) packetSize += head[kPageHeader + i];
    std::uint64_t preSkip = 0;
    if (!ReadIdentification(&head[kPageHeader + segments], packetSize, info, preSkip)) {
        info = {};  // another codec: playable perhaps, length unknown
        return "";
    }
    std::uint64_t granule = LastGranule(in, size, Le(&head[14], 4));
    if (granule == kNoGranule) {
        info.sampleRate = 0;  // no finished page: length unknown
        return "";
    }
    info.frames = granule > preSkip ? granule - preSkip : 0;
    return "";
}

}  // namespace ember::detail
