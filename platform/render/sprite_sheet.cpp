/*
 * Holds a sheet's image path, size and frames, and hands out single frames by number.
 */
#include "platform/render/sprite_sheet.hpp"

#include "platform/system/assertion.hpp"

namespace ember {

SpriteSheet::SpriteSheet(std::string imagePath, int imageWidth, int imageHeight,
                         std::vector<AssetRef<Sprite>> frames)
    : imagePath_(std::move(imagePath)),
      imageWidth_(imageWidth),
      imageHeight_(imageHeight),
      frames_(std::move(frames)) {}

const AssetRef<Sprite>& SpriteSheet::Frame(int index) const {
    // Checked while still signed: cast to size_t, -1 would become a huge index.
    EMBER_ASSERT(index >= 0 && index < FrameCount(), "sprite sheet frame out of range");
    return frames_[static_cast<std::size_t>(index)];
}

}  // namespace ember
