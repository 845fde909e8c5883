/*
 * Turns the base64 text of a tile layer into 32-bit gids. The text becomes bytes, the bytes are
 * inflated if a compression is named, and each group of four is joined into one gid. The byte
 * count must match the layer exactly before the output is touched, so a failed call leaves the
 * caller's vector as it was.
 */
#include "platform/scene/detail/tiled_tile_data.hpp"

#include <zlib.h>

namespace ember::detail {
namespace {

// Gives 0 to 63, or -1 for a character outside the alphabet. DecodeBase64 deals with white space
// and "=" before it calls this.
int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// Tiled may wrap the text in white space; "=" pads the end.
std::string DecodeBase64(std::string_view text, std::string& bytes) {
    std::uint32_t buffer = 0;
    int bits = 0;
    bool padded = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (IsSpace(c)) continue;
        if (c == '=') {
            padded = true;
            continue;
        }
        int value = Sextet(c);
        // More "=" or white space may follow the padding, but no further data.
        if (value < 0 || padded)
            return "the base64 text has " +
                   std::string(value < 0 ? "a stray character" : "text after its \"=\"") + " at offset " +
                   std::to_string(i);
        // At most 6 bits are pending before a character is added, so the buffer needs no clearing:
        // older bits move up and the 0xFF mask drops them. "AQAA" yields the bytes 1, 0, 0.
        buffer = (buffer << 6) | static_cast<std::uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<char>((buffer >> bits) & 0xFFu));
        }
    }
    return {};
}

// `packed` and `bytes` must be different strings, since `bytes` is overwritten before the input is
// read.
std::string Inflate(const std::string& packed, int windowBits, std::string& bytes, std::size_t wanted) {
    z_stream stream{};
    if (inflateInit2(&stream, windowBits) != Z_OK) return "the decompressor could not start";
    bytes.assign(wanted + 1, '\0');  // one byte more shows a stream that holds too much
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_out = static_cast<uInt>(bytes.size());
    int result = inflate(&stream, Z_FINISH);
    std::size_t produced = bytes.size() - stream.avail_out;
    inflateEnd(&stream);
    bytes.resize(produced);
    // A full buffer counts as success so that the caller's size check can name the real problem.
    // For 4 cells, 16 bytes are wanted and 17 offered; a 20-byte stream stops at 17 and is
    // reported as too long, not as damaged.
    if (result == Z_STREAM_END || (result == Z_BUF_ERROR && produced > wanted)) return {};
    return "the compressed data is damaged or cut short";
}

}  // namespace

std::string DecodeTiledBase64(std::string_view text, std::string_view compression, std::size_t cells,
                              std::vector<std::uint32_t>& out) {
    std::string bytes;
    std::string problem = DecodeBase64(text, bytes);
    if (!problem.empty()) return problem;
    if (compression == "zlib" || compression == "gzip") {
        // zlib counts in 32 bits. The largest cell count allowed needs 0x3FFFFFFF * 4 + 1 =
        // 0xFFFFFFFD bytes of output, which still fits.
        if (bytes.size() > std::size_t{0xFFFFFFFFu} || cells > std::size_t{0x3FFFFFFFu})
            return "the data is too large";
        std::string packed = std::move(bytes);
        // 15 is zlib's largest window; adding 16 makes it expect a gzip header instead of a zlib
        // one.
        problem = Inflate(packed, compression == "zlib" ? 15 : 15 + 16, bytes, cells * 4);
        if (!problem.empty()) return problem;
    } else if (!compression.empty()) {
        return "compression \"" + std::string(compression) +
               "\" is not read; save the map with zlib, gzip or none";
    }
    if (bytes.size() != cells * 4) {
        return bytes.size() > cells * 4
                   ? "the data holds more than the layer's " + std::to_string(cells) + " cells"
                   : "the data holds " + std::to_string(bytes.size() / 4) + " cells; the layer has " +
                         std::to_string(cells);
    }
    out.resize(cells);
    for (std::size_t i = 0; i < cells; ++i) {
        // Reading through unsigned char keeps bytes of 0x80 and above from being sign-extended.
        // The bytes 01 02 00 80 give 0x80000201 on any host.
        const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + 4 * i);
        out[i] = std::uint32_t(b[0]) | (std::uint32_t(b[1]) << 8) | (std::uint32_t(b[2]) << 16) |
                 (std::uint32_t(b[3]) << 24);
    }
    return {};
}

}  // namespace ember::detail
