#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/ui/font_metrics.hpp"
#include "platform/ui/rect_area.hpp"

namespace ember {

/// Where the block of lines sits in its rectangle. Scene files give the number.
enum class TextAlignment {
    TopLeft = 0, Top = 1, TopRight = 2,
    Left = 3, Center = 4, Right = 5,
    BottomLeft = 6, Bottom = 7, BottomRight = 8,
};

/// One corner of a glyph quad: position in the text's own space (its Rectangle's, y up), colour,
/// and the corner's place in the glyph's cell (0..1), which the renderer maps into its font atlas.
struct TextVertex {
    Vector3 position{0, 0, 0};
    Color color;
    Vector2 uv{0, 0};
    friend bool operator==(const TextVertex&, const TextVertex&) = default;
};

/// The four corners of a glyph: bottom-left, top-left, top-right, bottom-right.
using GlyphQuad = std::array<TextVertex, 4>;

/// One decoded character, whether it draws or not.
struct TextCharacter {
    char32_t codePoint = 0;
    int line = 0;
    float x = 0;         // pen position at the character's left edge
    float baseline = 0;  // y of its line's baseline
    float advance = 0;
    int glyph = -1;      // index of its glyph quad, -1 when it draws nothing
};

/// One drawn character.
struct TextGlyph {
    int character = 0;  // index into TextGeometry::characters
    GlyphQuad vertices;
};

struct TextLine {
    int firstCharacter = 0;
    int characterCount = 0;  // the line break itself included
    float x = 0;             // where its first character starts
    float width = 0;         // up to the last character that draws
    float baseline = 0;
};

/// The laid-out text: its characters, the quads of those that draw, its lines, and the box
/// around the glyphs (a zero-sized box at the block's start when nothing draws).
struct TextGeometry {
    std::vector<TextCharacter> characters;
    std::vector<TextGlyph> glyphs;
    std::vector<TextLine> lines;
    RectArea bounds;
};

struct TextStyle {
    float fontSize = 16;  // pixels, the em height
    TextAlignment alignment = TextAlignment::TopLeft;
    /// Break lines at spaces (and around East Asian wide characters) to fit the area's width;
    /// a word wider than the area is broken between characters.
    bool wrap = true;
    float lineSpacing = 1;  // times the font's line height
    Color color;
};

/// Lays `text` out in `area` (the text's own space). Fills `out` anew, reusing its storage.
/// "\n" ends a line; "\r" takes no room.
void LayOutText(std::u32string_view text, const TextStyle& style, const FontMetrics& metrics, RectArea area,
                TextGeometry& out);

}  // namespace ember
