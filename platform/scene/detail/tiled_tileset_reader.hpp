#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/detail/tiled_map.hpp"

namespace ember::detail {

/// Reads a tile set's keys: one embedded in a map, or the root of a .tsj file. `place` names it
/// in messages, `folder` is the data-relative folder of the file that wrote it (its image path is
/// relative to that). The image must be a PNG under `dataRoot` that holds every tile; only its
/// header is read. The asset's Path() becomes `assetPath`. Returns false, every problem in
/// `errors`, when the set cannot be used.
bool ReadTiledTileSet(const DataValue& value, const std::string& place, std::string_view folder,
                      const std::filesystem::path& dataRoot, const std::string& assetPath, TiledTileSet& out,
                      std::vector<std::string>& errors);

/// Reads the .tsj file at data-relative `path` (messages name it by `label`).
bool ReadTiledTileSetFile(const std::filesystem::path& dataRoot, const std::string& path,
                          const std::string& label, TiledTileSet& out, std::vector<std::string>& errors);

}  // namespace ember::detail
