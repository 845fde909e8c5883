#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene_definition.hpp"

namespace ember::detail {

/// The most cells a tile layer's "data" list may hold (4096 x 4096).
inline constexpr std::size_t kMaxTiledCells = std::size_t{4096} * 4096;

/// A Tiled JSON file (.tmj, .tsj) as values. Lists under a "data" key that hold only whole
/// numbers from 0 to 4294967295 (tile layers' gids) are kept packed beside the tree, four bytes
/// a cell instead of a whole value each, so a large map stays small in memory.
struct TiledDocument {
    DataValue root;
    std::vector<std::vector<std::uint32_t>> packed;

    /// The gids of a packed "data" list, or nullptr when `value` is not one.
    const std::vector<std::uint32_t>* Packed(const DataValue& value) const;
};

/// Parses Tiled JSON. Returns "" or why it is not valid JSON (line, column, the key being read),
/// with the same limits as scene files (64 levels deep) and at most kMaxTiledCells in a list.
std::string ParseTiledJson(std::string_view text, TiledDocument& out);
/// Reads and parses a file (at most 64 MiB).
std::string ReadTiledJsonFile(const std::filesystem::path& file, TiledDocument& out);

}  // namespace ember::detail
