/*
 * Reads a picture's pixel size from the first 24 bytes of a PNG file. Each failure returns early
 * with an error text and both sizes still 0, so a caller can tell success by the error alone.
 */
#include "platform/render/detail/png_header.hpp"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace ember::detail {
namespace {

constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::uint32_t BigEndian(const unsigned char* bytes) {
    return (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) |
           (std::uint32_t(bytes[2]) << 8) | std::uint32_t(bytes[3]);
}

}  // namespace

PngSize ReadPngSize(const std::filesystem::path& file) {
    PngSize size;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        size.error = "cannot be read";
        return size;
    }
    // Signature, then the IHDR chunk: length, type, width, height (big-endian).
    std::array<unsigned char, 24> header{};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    // A file shorter than 24 bytes already fails on the count. The chunk type sits at offset 12,
    // after the 8 signature bytes and the 4-byte chunk length.
    if (in.gcount() != static_cast<std::streamsize>(header.size()) ||
        std::memcmp(header.data(), kSignature.data(), kSignature.size()) != 0 ||
        std::memcmp(header.data() + 12, "IHDR", 4) != 0) {
        size.error = "is not a PNG image";
        return size;
    }
    std::uint32_t width = BigEndian(header.data() + 16);
    std::uint32_t height = BigEndian(header.data() + 20);
    // The format allows up to 2^31 - 1; zero is invalid.
    if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu) {
        size.error = "has an invalid image size in its header";
        return size;
    }
    // The range check above makes both casts to int lossless.
    size.width = static_cast<int>(width);
    size.height = static_cast<int>(height);
    return size;
}

}  // namespace ember::detail
