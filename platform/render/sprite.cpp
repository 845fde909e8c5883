/*
 * Keeps what a sprite renderer needs of one picture and derives its world size.
 */
#include "platform/render/sprite.hpp"

#include "platform/system/assertion.hpp"

namespace ember {

Sprite::Sprite(std::string texturePath, PixelRect rect, Vector2 pivot, float pixelsPerUnit)
    : texturePath_(std::move(texturePath)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {
    EMBER_ASSERT(pixelsPerUnit > 0, "a sprite needs a positive pixels-per-unit");
}

Vector2 Sprite::Size() const {
    // A 32 x 16 pixel rect at 16 pixels per unit gives 2 x 1.
    return Vector2(static_cast<float>(rect_.width), static_cast<float>(rect_.height)) / pixelsPerUnit_;
}

}  // namespace ember
