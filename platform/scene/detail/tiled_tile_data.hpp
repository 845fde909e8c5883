#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ember::detail {

/// Decodes a tile layer's "data" written as base64 text of little-endian 32-bit gids, compressed
/// with `compression` ("" for none, "zlib" or "gzip"), into exactly `cells` gids. Returns "" or
/// why it cannot be read; never reads or writes more than `cells` gids whatever the text holds.
std::string DecodeTiledBase64(std::string_view text, std::string_view compression, std::size_t cells,
                              std::vector<std::uint32_t>& out);

}  // namespace ember::detail
