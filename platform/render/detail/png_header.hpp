#pragma once
#include <filesystem>
#include <string>

namespace ember::detail {

struct PngSize {
    int width = 0;
    int height = 0;
    /// Empty on success.
    std::string error;
};

/// The pixel size from a PNG file's header (its first chunk); the pixels are not read.
PngSize ReadPngSize(const std::filesystem::path& file);

}  // namespace ember::detail
