#pragma once
#include <string>
#include <string_view>

#include "platform/core/asset.hpp"
#include "platform/core/math.hpp"

namespace ember {

/// A rectangle of whole pixels in an image: x to the right and y down from the top-left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// One picture cut from a texture; what a sprite renderer shows. Only the texture's path is kept:
/// the windowed front loads the pixels, so headless runs need no image decoder.
class Sprite final : public Asset {
public:
    static constexpr std::string_view kAssetKind = "Sprite";

    /// `pixelsPerUnit` must be > 0 (the loaders check it).
    Sprite(std::string texturePath, PixelRect rect, Vector2 pivot, float pixelsPerUnit);

    /// The PNG, relative to the data root ("sprites/bat.png").
    const std::string& TexturePath() const { return texturePath_; }
    const PixelRect& Rect() const { return rect_; }
    /// The point the sprite is placed by, as a fraction of its rect: x from the left, y from the
    /// bottom, so (0.5, 0) is the bottom centre. Values outside 0..1 are allowed.
    Vector2 Pivot() const { return pivot_; }
    /// Pixels per world unit, > 0.
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    /// Width and height in world units.
    Vector2 Size() const;

private:
    std::string texturePath_;
    PixelRect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
};

}  // namespace ember
