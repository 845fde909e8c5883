#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/json_reader.hpp"

namespace ember::detail {

/// The most cells a tile layer's "data" list may hold (4096 x 4096).
inline constexpr std::size_t kMaxTiledCells = std::size_t{4096} * 4096;

/// A Tiled JSON file (.tmj, .tsj) as values. Lists under a "data" key that hold only whole
/// numbers from 0 to 4294967295 (tile layers' gids) are kept packed beside the tree, so a large
/// map stays small in memory.
using TiledDocument = DataDocument;

/// Parses Tiled JSON with the data files' reader. Returns "" or why it is not valid JSON (line,
/// column, the key being read); at most kMaxTiledCells in a list.
std::string ParseTiledJson(std::string_view text, TiledDocument& out);
/// Reads and parses a file (at most 64 MiB).
std::string ReadTiledJsonFile(const std::filesystem::path& file, TiledDocument& out);

}  // namespace ember::detail
