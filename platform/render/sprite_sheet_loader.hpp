#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/render/load_result.hpp"
#include "platform/render/sprite_sheet.hpp"

namespace ember {

/// The pixel size of an image, or why it could not be read.
struct ImageSize {
    int width = 0;
    int height = 0;
    /// Empty on success ("cannot be read", "is not a PNG image").
    std::string error;
};

/// Finds the size of the image at a path relative to the data root.
using ImageSizeReader = std::function<ImageSize(std::string_view imagePath)>;

/// Reads a sprite sheet description (format at the top of sprite_sheet_loader.cpp and in
/// docs/animation_format.md). `path` is the file's path relative to the data root; it names the
/// file in errors and, with "#<frame>", each frame's sprite.
LoadResult<SpriteSheet> ParseSpriteSheet(std::string_view path, std::string_view text,
                                         const ImageSizeReader& images);

/// Loads `path` (relative to `dataRoot`, "sprites/bat.json"), reading the image size from the
/// PNG's header.
LoadResult<SpriteSheet> LoadSpriteSheet(const std::filesystem::path& dataRoot, std::string_view path);

}  // namespace ember
