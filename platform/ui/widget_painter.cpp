/*
 * Turns a back-to-front list of graphics into textured quads and triangles for an OverlayPainter.
 * Paint lends the painter to the Visit methods for one pass, and each graphic's Accept picks the
 * Visit for its kind. An image becomes one quad, or a triangle fan when its fill is radial; a text
 * becomes one quad per drawn glyph, after an optional underlay pass. Positions go from the
 * rectangle's local space to the screen and then to the picture, through an affine map sampled
 * once per image or text pass.
 */
#include "platform/ui/widget_painter.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/affine.hpp"
#include "platform/render/screen_overlay.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rectangle.hpp"
#include "platform/ui/text_label.hpp"
#include "platform/ui/text_material.hpp"

namespace ember {
namespace {

constexpr float kPi = 3.14159265358979f;
// Caps the size glyph images are asked for. Larger text still fills its layout quads, with the
// image stretched.
constexpr int kMaxGlyphPixels = 512;

DrawVertex Vertex(Vector2 position, DrawColor color, Vector2 uv) {
    return {position, color, uv};
}

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The point of the unit square's edge in direction `degrees` (the square's corners at 45 + 90k).
Vector2 SquareEdge(float degrees) {
    float c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
    // Dividing by the larger part pushes the unit circle out to the square: 0 degrees gives (1, 0)
    // and 45 gives (1, 1). That part is never below about 0.707, so there is no division by zero.
    return Vector2(c, s) / std::max(std::abs(c), std::abs(s));
}

}  // namespace

void WidgetPainter::Paint(const std::vector<Graphic*>& graphics, OverlayPainter& painter) {
    // Set only during this call; the Visit methods rely on it and must not be run outside Paint.
    painter_ = &painter;
    for (const Graphic* graphic : graphics) graphic->Accept(*this);
    painter_ = nullptr;
}

void WidgetPainter::Visit(const Image& image) {
    const Rectangle& rect = *image.Rect();
    TextureId texture = 0;
    Vector2 uvMin{0, 0}, uvMax{1, 1};
    if (image.sprite) texture = painter_->SpriteTexture(image.sprite, uvMin, uvMax);
    const DrawColor color = ToDrawColor(image.DrawColor());
    // Counted before the early returns, so an image with nothing to show is still in the count.
    painter_->CountImage();
    // Nothing to show (a brightness overlay at neutral, a clear click area): a software frame
    // would still blend every pixel under it.
    if (color.a == 0) return;
    if (image.fillMode == FillMode::Radial) {
        DrawRadial(image, texture, uvMin, uvMax, color);
        return;
    }
    const RectArea area = image.DrawArea();
    const RectArea shown = image.FilledArea();
    if (shown.width <= 0 || shown.height <= 0 || area.width <= 0 || area.height <= 0) return;
    const Affine map =
        Affine::Sample([&](Vector2 p) { return painter_->ScreenToPicture(rect.LocalToScreen(p)); });
    // Texture coordinates are measured against the whole area, not the filled part, so a partial
    // fill crops the sprite instead of squeezing it: 30 shown of 100 wide ends at t.x = 0.3. The v
    // axis is flipped because local y runs up.
    auto uvAt = [&](Vector2 p) {
        Vector2 t = (p - area.Min()) / area.Size();
        return Vector2(uvMin.x + t.x * (uvMax.x - uvMin.x), uvMax.y - t.y * (uvMax.y - uvMin.y));
    };
    const Vector2 corners[4] = {
        shown.Min(), {shown.x, shown.y + shown.height}, shown.Max(), {shown.x + shown.width, shown.y}};
    DrawVertex quad[4];
    for (int i = 0; i < 4; ++i) quad[i] = Vertex(map(corners[i]), color, uvAt(corners[i]));
    painter_->AddQuad(texture, quad);
}

// Draws the fill as a fan around the centre whose rim follows the rectangle's edge. Rim points are
// the sweep's two ends and each corner between them; without the corners the fan would cut
// straight across.
void WidgetPainter::DrawRadial(const Image& image, TextureId texture, Vector2 uvMin, Vector2 uvMax,
                               DrawColor color) {
    const float fraction = image.FillFraction();
    const RectArea area = image.DrawArea();
    if (fraction <= 0 || area.width <= 0 || area.height <= 0) return;
    const Rectangle& rect = *image.Rect();
    const Affine map =
        Affine::Sample([&](Vector2 p) { return painter_->ScreenToPicture(rect.LocalToScreen(p)); });
    const float starts[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    // The double remainder brings negative values into range as well: -1 becomes 3 (left) and 5
    // becomes 1 (right).
    const float start = starts[((image.fillFrom % 4) + 4) % 4];
    const float sweep = fraction * 360;
    const float turn = image.clockwise ? -1.0f : 1.0f;
    // Angles along the sweep: its start, the square's corners it passes, its end.
    float offsets[6];
    int count = 0;
    offsets[count++] = 0;
    float corners[4];
    // Each corner's distance from the start in the turning direction, as 0 to 360. Adding 720
    // keeps fmod's input positive, as its result takes the sign of the input. Starting at the
    // bottom and turning counter-clockwise, the corners lie at 45, 135, 225 and 315.
    for (int k = 0; k < 4; ++k) corners[k] = std::fmod(((45.0f + 90.0f * k) - start) * turn + 720.0f, 360.0f);
    std::sort(corners, corners + 4);
    for (float offset : corners) {
        // Strict on both sides, so a corner on either end of the sweep is not added twice. Half a
        // fill from the bottom gives 0, 45, 135, 180.
        if (offset > 0 && offset < sweep) offsets[count++] = offset;
    }
    offsets[count++] = sweep;
    const Vector2 centre = area.Center(), half = area.Size() * 0.5f;
    auto vertexAt = [&](Vector2 local) {
        Vector2 t = (local - area.Min()) / area.Size();
        return Vertex(map(local), color,
                      {uvMin.x + t.x * (uvMax.x - uvMin.x), uvMax.y - t.y * (uvMax.y - uvMin.y)});
    };
    scratch_.clear();
    scratchIndices_.clear();
    scratch_.push_back(vertexAt(centre));
    for (int i = 0; i < count; ++i)
        scratch_.push_back(vertexAt(centre + SquareEdge(start + turn * offsets[i]) * half));
    // Vertex 0 is the centre. Four rim points make five vertices and three triangles: 0 1 2, 0 2
    // 3, 0 3 4.
    for (int i = 1; i + 1 < static_cast<int>(scratch_.size()); ++i) {
        for (int index : {0, i, i + 1}) scratchIndices_.push_back(index);
    }
    painter_->AddTriangles(texture, scratch_, scratchIndices_);
}

void WidgetPainter::Visit(const TextLabel& text) {
    painter_->CountText();
    if (text.GlyphCount() == 0) return;
    const Rectangle& rect = *text.Rect();
    // The length in picture pixels of one local unit upwards. A font size of 16 at scale 2 asks
    // for 32-pixel glyphs, which keeps scaled text sharp.
    const float scale = glm::length(painter_->ScreenToPicture(rect.LocalToScreen({0, 1})) -
                                    painter_->ScreenToPicture(rect.LocalToScreen({0, 0})));
    const int pixelSize =
        std::clamp(static_cast<int>(std::lround(text.FontSize() * scale)), 1, kMaxGlyphPixels);
    // The underlay goes first so that the glyphs cover it.
    DrawUnderlay(text, pixelSize);
    DrawGlyphs(text, pixelSize, {0, 0}, nullptr);
}

void WidgetPainter::DrawUnderlay(const TextLabel& text, int pixelSize) {
    const std::shared_ptr<TextMaterial> material = text.SharedMaterial();
    if (!material || !material->HasColor(TextMaterial::kUnderlayColor)) return;
    // The tint is multiplied in so that fading the text fades its underlay too.
    const Color underlay = Multiply(material->GetColor(TextMaterial::kUnderlayColor), text.Tint());
    const DrawColor color = ToDrawColor(underlay);
    const Vector2 offset{material->GetFloat(TextMaterial::kUnderlayOffsetX),
                         material->GetFloat(TextMaterial::kUnderlayOffsetY)};
    DrawGlyphs(text, pixelSize, offset, &color);
}

// Serves both passes: with `only` null each vertex takes its own colour times the tint, otherwise
// the given colour. The offset is in the text's local units, so it scales and turns with the text.
void WidgetPainter::DrawGlyphs(const TextLabel& text, int pixelSize, Vector2 offset, const DrawColor* only) {
    const Rectangle& rect = *text.Rect();
    const Affine map =
        Affine::Sample([&](Vector2 p) { return painter_->ScreenToPicture(rect.LocalToScreen(p)); });
    const Color tint = text.Tint();
    // Only the main pass counts, or glyphs with an underlay would be counted twice.
    const bool counting = only == nullptr;
    for (int g = 0; g < text.GlyphCount(); ++g) {
        const char32_t codePoint = text.Character(text.Glyph(g).character).codePoint;
        const GlyphImage glyph = painter_->Glyph(codePoint, pixelSize);
        if (counting) painter_->CountGlyph(glyph.missing);
        if (glyph.texture == 0) continue;
        const GlyphQuad& vertices = text.GetGlyphVertices(g);
        DrawVertex quad[4];
        for (int k = 0; k < 4; ++k) {
            const TextVertex& v = vertices[k];
            // The layout's v runs up the glyph's cell; the texture's runs down.
            Vector2 uv{glyph.uvMin.x + v.uv.x * (glyph.uvMax.x - glyph.uvMin.x),
                       glyph.uvMax.y - v.uv.y * (glyph.uvMax.y - glyph.uvMin.y)};
            DrawColor color = only ? *only : ToDrawColor(Multiply(v.color, tint));
            // The vertex's alpha still applies, so a glyph hidden that way loses its underlay as
            // well. The 0.5 rounds to nearest: 255 at half alpha gives 128.
            if (only) color.a = static_cast<std::uint8_t>(color.a * std::clamp(v.color.a, 0.0f, 1.0f) + 0.5f);
            quad[k] = Vertex(map(ToVector2(v.position) + offset), color, uv);
        }
        painter_->AddQuad(glyph.texture, quad);
    }
}

}  // namespace ember
