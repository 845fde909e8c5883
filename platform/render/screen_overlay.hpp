#pragma once
#include <memory>
#include <span>

#include "platform/core/math.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/render/render_backend.hpp"

namespace ember {

class Sprite;

/// What an overlay draws with: the draw list builder's side of the screen layer. Points are the
/// overlay's screen pixels (y up) until ScreenToPicture turns them into the picture's.
class OverlayPainter {
public:
    /// A screen point (pixels, y up) in the picture's pixels (y down).
    virtual Vector2 ScreenToPicture(Vector2 screen) const = 0;
    /// The texture holding `sprite`, with its frame's UVs in `uvMin`/`uvMax` (kept a little inside
    /// the frame where the backend smooths, so sheet neighbours do not bleed in).
    virtual TextureId SpriteTexture(const std::shared_ptr<const Sprite>& sprite, Vector2& uvMin,
                                    Vector2& uvMax) = 0;
    /// The backend's picture of one character at `pixelSize`.
    virtual GlyphImage Glyph(char32_t codePoint, int pixelSize) = 0;
    virtual void AddQuad(TextureId texture, const DrawVertex (&corners)[4]) = 0;
    virtual void AddTriangles(TextureId texture, std::span<const DrawVertex> vertices,
                              std::span<const int> indices) = 0;
    /// The frame's DrawStats count what the overlay drew.
    virtual void CountImage() = 0;
    virtual void CountText() = 0;
    virtual void CountGlyph(bool missing) = 0;

protected:
    ~OverlayPainter() = default;
};

/// What is drawn over every camera's picture: the user interface. Render knows it only through
/// this (the UI module stands above render); the UiSystem provides itself to the world as one.
class ScreenOverlay {
public:
    /// The screen the overlay is laid out for, in pixels; it is stretched over the whole picture.
    virtual Vector2 ScreenSize() const = 0;
    /// Draws the overlay, back to front.
    virtual void DrawOverlay(OverlayPainter& painter) const = 0;

protected:
    ~ScreenOverlay() = default;
};

}  // namespace ember
