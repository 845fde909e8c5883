#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/asset.hpp"
#include "platform/render/sprite.hpp"

namespace ember {

/// A PNG cut into numbered frames (data/sprites/<name>.json); clips pick frames by number.
class SpriteSheet final : public Asset {
public:
    static constexpr std::string_view kAssetKind = "SpriteSheet";

    SpriteSheet(std::string imagePath, int imageWidth, int imageHeight, std::vector<AssetRef<Sprite>> frames);

    /// The PNG, relative to the data root.
    const std::string& ImagePath() const { return imagePath_; }
    /// Size of the PNG in pixels.
    int ImageWidth() const { return imageWidth_; }
    int ImageHeight() const { return imageHeight_; }
    int FrameCount() const { return static_cast<int>(frames_.size()); }
    /// Frame `index`, 0 to FrameCount() - 1 (out of range is a programming error).
    const AssetRef<Sprite>& Frame(int index) const;
    const std::vector<AssetRef<Sprite>>& Frames() const { return frames_; }

private:
    std::string imagePath_;
    int imageWidth_;
    int imageHeight_;
    std::vector<AssetRef<Sprite>> frames_;
};

}  // namespace ember
