#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/scene/scene_definition.hpp"

namespace ember::detail {

/// The deepest nesting of lists and objects a data file may use.
inline constexpr int kMaxJsonDepth = 64;
/// The largest data file read, in bytes.
inline constexpr std::uintmax_t kMaxJsonBytes = std::uintmax_t{64} << 20;

/// Parses JSON `text` into `out`. Returns "" or why it is not valid: the line and column, the reason
/// and the key it was reading. Repeated keys are not an error here; they are listed in the map.
std::string ParseJson(std::string_view text, DataValue& out);

/// Reads and parses a whole file. Returns "" or why (cannot be read, too large, not valid JSON).
std::string ReadJsonFile(const std::filesystem::path& file, DataValue& out);

}  // namespace ember::detail
