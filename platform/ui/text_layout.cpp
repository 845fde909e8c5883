/*
 * Turns decoded text into characters with pen positions, lines, glyph quads and a bounding box.
 * LayOutText stores the characters with their advances, Breaker cuts them into lines, PlaceLines
 * aligns the lines and makes the quads, and Bound measures those. All the steps share one
 * TextGeometry and must run in that order, since each reads what the ones before it wrote.
 */
#include "platform/ui/text_layout.hpp"

#include <algorithm>

#include "platform/ui/unifont_metrics.hpp"

namespace ember {

namespace {

// Ideographs and kana may be broken before and after, with no space between them.
bool BreaksAround(char32_t c) { return UnifontMetrics::IsWide(c); }

// Splits the characters into lines. A maxWidth of 0 or less turns wrapping off, so lines then end
// at line breaks alone.
struct Breaker {
    const TextStyle& style;
    const FontMetrics& metrics;
    float maxWidth;
    TextGeometry& out;

    // Adds the characters from begin up to, but not including, end; the zeros are filled in later
    // by PlaceLines.
    void Close(int begin, int end) {
        out.lines.push_back({begin, end - begin, 0, 0, 0});
    }

    // Greedy line filling: remember the last place a line may end, go back to it on overflow.
    void Run() {
        const auto& chars = out.characters;
        const int count = static_cast<int>(chars.size());
        int begin = 0;
        int lastBreak = 0;
        float width = 0;
        for (int i = 0; i < count; ++i) {
            char32_t c = chars[i].codePoint;
            if (c == U'\n') {
                // The break stays with the line it ends, so the lines together cover the
                // characters without gaps.
                Close(begin, i + 1);
                begin = lastBreak = i + 1;
                width = 0;
                continue;
            }
            bool draws = metrics.Draws(c);
            if (BreaksAround(c) && i > begin) lastBreak = i;
            // Characters that don't draw never overflow, so spaces may hang past the edge. Since i
            // > begin, a line keeps at least one character however narrow the area is; the small
            // tolerance absorbs rounding. With advances of 8 and a width of 40, "abc defg"
            // overflows at "e" (40 + 8) and is cut after the space, at index 4.
            if (maxWidth > 0 && draws && i > begin && width + chars[i].advance > maxWidth + 1e-4f) {
                // With no break place since the line began, the word itself is split before this
                // character.
                int cut = lastBreak > begin ? lastBreak : i;
                Close(begin, cut);
                begin = lastBreak = cut;
                width = 0;
                // The characters between the cut and i move to the new line, so their advances
                // count again there.
                for (int k = cut; k < i; ++k) width += chars[k].advance;
            }
            width += chars[i].advance;
            if (!draws || BreaksAround(c)) lastBreak = i + 1;
        }
        // Runs even for empty text or after a final line break, so there is at least one line;
        // PlaceLines and Bound rely on that.
        Close(begin, count);
    }
};

// Trailing spaces are left out so that they don't shift centred or right-aligned text: "ab " with
// advances of 8 measures 16, not 24.
float LineWidth(const TextGeometry& geometry, const TextLine& line, const FontMetrics& metrics) {
    float width = 0;
    float pen = 0;
    for (int i = line.firstCharacter; i < line.firstCharacter + line.characterCount; ++i) {
        const TextCharacter& c = geometry.characters[i];
        pen += c.advance;
        if (metrics.Draws(c.codePoint)) width = pen;
    }
    return width;
}

// The alignment numbers run in rows of three, so Center (4) is row 1 and column 1. In an area from
// y 0 to 100, a block 40 high has its top at 100, 70 or 40.
float BlockTop(const TextStyle& style, RectArea area, float blockHeight) {
    int row = static_cast<int>(style.alignment) / 3;
    if (row == 0) return area.y + area.height;
    if (row == 1) return area.y + area.height * 0.5f + blockHeight * 0.5f;
    return area.y + blockHeight;
}

// A line of 60 in an area 100 wide starts 0, 20 or 40 from the left. A line wider than the area
// starts left of it when centred or right-aligned.
float LineStart(const TextStyle& style, RectArea area, float lineWidth) {
    int column = static_cast<int>(style.alignment) % 3;
    if (column == 0) return area.x;
    if (column == 1) return area.x + (area.width - lineWidth) * 0.5f;
    return area.x + area.width - lineWidth;
}

// Bound depends on this corner order: it takes vertex 0 as the lowest corner and vertex 2 as the
// highest.
GlyphQuad Quad(float left, float right, float bottom, float top, const Color& color) {
    return {TextVertex{{left, bottom, 0}, color, {0, 0}}, TextVertex{{left, top, 0}, color, {0, 1}},
            TextVertex{{right, top, 0}, color, {1, 1}}, TextVertex{{right, bottom, 0}, color, {1, 0}}};
}

void PlaceLines(const TextStyle& style, const FontMetrics& metrics, RectArea area, TextGeometry& out) {
    const float size = style.fontSize;
    const float ascent = metrics.Ascent(size);
    const float descent = metrics.Descent(size);
    const float step = metrics.LineHeight(size) * style.lineSpacing;
    // The step counts between baselines only: three lines with ascent 14, descent 2 and step 16
    // make 16 + 32 = 48. The size is unsigned, so an empty list would wrap round here.
    const float blockHeight = ascent + descent + step * static_cast<float>(out.lines.size() - 1);
    const float firstBaseline = BlockTop(style, area, blockHeight) - ascent;
    for (std::size_t n = 0; n < out.lines.size(); ++n) {
        TextLine& line = out.lines[n];
        line.width = LineWidth(out, line, metrics);
        line.baseline = firstBaseline - step * static_cast<float>(n);
        line.x = LineStart(style, area, line.width);
        float pen = line.x;
        for (int i = line.firstCharacter; i < line.firstCharacter + line.characterCount; ++i) {
            TextCharacter& c = out.characters[i];
            c.line = static_cast<int>(n);
            c.x = pen;
            c.baseline = line.baseline;
            pen += c.advance;
            // Characters that draw nothing still get a line and a pen position, but keep glyph at
            // -1.
            if (!metrics.Draws(c.codePoint)) continue;
            c.glyph = static_cast<int>(out.glyphs.size());
            out.glyphs.push_back(
                {i, Quad(c.x, c.x + c.advance, c.baseline - descent, c.baseline + ascent, style.color)});
        }
    }
}

void Bound(TextGeometry& out) {
    if (out.glyphs.empty()) {
        const TextLine& first = out.lines.front();
        out.bounds = {first.x, first.baseline, 0, 0};
        return;
    }
    Vector2 min = ToVector2(out.glyphs.front().vertices[0].position);
    Vector2 max = min;
    for (const TextGlyph& glyph : out.glyphs) {
        min = glm::min(min, ToVector2(glyph.vertices[0].position));
        max = glm::max(max, ToVector2(glyph.vertices[2].position));
    }
    out.bounds = {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace

void LayOutText(std::u32string_view text, const TextStyle& style, const FontMetrics& metrics, RectArea area,
                TextGeometry& out) {
    out.characters.clear();
    out.glyphs.clear();
    out.lines.clear();
    for (char32_t c : text) {
        float advance = c == U'\n' ? 0 : metrics.Advance(c, style.fontSize);
        out.characters.push_back({c, 0, 0, 0, advance, -1});
    }
    // A width of 0 means no limit to Breaker, so a zero-width area doesn't wrap even when wrapping
    // is on.
    Breaker{style, metrics, style.wrap ? area.width : 0, out}.Run();
    PlaceLines(style, metrics, area, out);
    Bound(out);
}

}  // namespace ember
