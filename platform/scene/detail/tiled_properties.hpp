#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/detail/tiled_map.hpp"

namespace ember::detail {

/// A path as a Tiled file wrote it (relative to the file's own folder, `folder`, itself relative
/// to the data root: "levels") made relative to the data root. Returns "" and sets `out`, or why
/// the path cannot be used (absolute, leaves the data folder).
std::string ResolveTiledPath(std::string_view folder, std::string_view written, std::string& out);

/// Reads a "properties" list (of a map, layer, object or tile) into properties whose values
/// read like scene-file values; `place` names the owner in messages, `folder` is the file's
/// folder (for "file" properties). A property with a problem is reported and left out.
std::vector<TiledProperty> ReadTiledProperties(const DataValue* list, const std::string& place,
                                               std::string_view folder, std::vector<std::string>& errors);

}  // namespace ember::detail
