#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/detail/tiled_map.hpp"

namespace ember::detail {

/// The most map pixels an object may lie from the map's corner, either way.
inline constexpr double kMaxTiledCoordinate = 1e7;

/// Reads the Tiled map at data-relative `path` with its tile sets, checking the images they use.
/// Every problem goes to `errors`, each naming the file, the place in it and the field. The map
/// comes back even with problems, holding what could be read, so that what is built from it can
/// report the rest; layers and objects with problems are marked unusable.
std::shared_ptr<TiledMap> ReadTiledMap(const std::filesystem::path& dataRoot, const std::string& path,
                                       std::vector<std::string>& errors);
/// The same from the map's text.
std::shared_ptr<TiledMap> ParseTiledMap(const std::filesystem::path& dataRoot, const std::string& path,
                                        std::string_view text, std::vector<std::string>& errors);

}  // namespace ember::detail
