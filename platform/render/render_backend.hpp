#pragma once
#include <string_view>

#include "platform/core/math.hpp"
#include "platform/render/draw_list.hpp"

namespace ember {

/// How textures are sampled when drawn larger or smaller than their pixels.
enum class TextureFilter { Nearest, Linear };

/// A loaded texture: its id and size in pixels (id 0 and size 0 when it could not be loaded).
struct TextureInfo {
    TextureId id = 0;
    int width = 0;
    int height = 0;
};

/// Where a glyph's picture lies: a texture and the glyph's cell in it, in fractions of the
/// texture (v down). The cell is the font's whole cell, advance wide and line high, so it maps
/// onto a laid-out glyph quad corner to corner.
struct GlyphImage {
    TextureId texture = 0;
    Vector2 uvMin{0, 0};
    Vector2 uvMax{0, 0};
    /// No font has the character: the picture is the font's "missing" box.
    bool missing = false;
};

/// What draws a DrawList: the SDL renderer on a window or on an offscreen picture, or a test's
/// stand-in. The drawing code (DrawPass) is the same for all of them.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    /// The picture's size in pixels.
    virtual Vector2 OutputSize() const = 0;
    /// The PNG at a data-root-relative path, loaded once and shared by everything that draws it.
    /// A file that cannot be loaded gives id 0 (and one logged error).
    virtual TextureInfo Texture(std::string_view dataPath) = 0;
    /// The glyph of `codePoint` for text `pixelSize` pixels high (the em), drawn once.
    virtual GlyphImage Glyph(char32_t codePoint, int pixelSize) = 0;
    /// How every texture is sampled from now on.
    virtual void SetTextureFilter(TextureFilter filter) = 0;
    /// Draws the list onto the picture.
    virtual void Render(const DrawList& list) = 0;
};

}  // namespace ember
