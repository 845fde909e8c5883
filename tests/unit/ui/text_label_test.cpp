/*
 * Checks the way of text from bytes to glyph quads: UTF-8 decoding and encoding, then how a
 * TextLabel counts, measures, breaks and aligns characters, and last how glyph edits, rebuild
 * announcements and materials behave. Reading glyphs brings a stale layout up to date, so the
 * tests set up a label first and read it after. Changes also reach GlyphsRebuilt listeners at the
 * end of a frame, which is why several tests call world.RunFrame between a change and its check.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/text_label.hpp"
#include "platform/ui/text_material.hpp"
#include "platform/ui/unifont_metrics.hpp"
#include "platform/ui/utf8.hpp"
#include "tests/unit/ui/ui_fixture.hpp"

namespace ember::ui_test {
namespace {

using ::testing::ElementsAre;

constexpr char32_t R = kReplacementCharacter;

// ---- UTF-8 ----

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u32string code;
};

// A bad piece is the longest start of a sequence that could still have become valid, and gives one
// U+FFFD. E6 97 before 'a' is one such piece, so it gives one. In E0 80 AF the 80 may not follow
// E0, so the three bytes fail one by one and give three; surrogates and codes beyond U+10FFFF fail
// in the same way.
TEST(Utf8, DecodesWellFormedTextAndReplacesEachBadPiece) {
    const DecodeCase cases[] = {
        {"ascii", "Hi!", U"Hi!"},
        {"cyrillic", "\xD0\x9F\xD1\x80\xD0\xB8", U"При"},
        {"cjk", "\xE6\x97\xA5\xE6\x9C\xAC", U"日本"},
        {"astral", "\xF0\x9F\x90\x89", U"\U0001F409"},
        {"stray continuation", "a\x80" "b", {U'a', R, U'b'}},
        {"invalid lead bytes", "\xFF\xC0\xF5", {R, R, R}},
        {"truncated in the middle", "\xE6\x97" "a", {R, U'a'}},
        {"truncated at the end", "a\xF0\x9F\x90", {U'a', R}},
        {"overlong slash", "\xC0\xAF", {R, R}},
        {"overlong three bytes", "\xE0\x80\xAF", {R, R, R}},
        {"surrogate", "\xED\xA0\x80", {R, R, R}},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"a new lead ends a truncated one", "\xE6\xD0\x9F", {R, U'П'}},
    };
    for (const DecodeCase& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.code) << c.name;
}

TEST(Utf8, EncodingRoundTrips) {
    const std::u32string text = U"Aé Ж 世 \U0001F409";
    std::string bytes;
    for (char32_t c : text) AppendUtf8(c, bytes);
    EXPECT_EQ(bytes, "A\xC3\xA9 \xD0\x96 \xE4\xB8\x96 \xF0\x9F\x90\x89");
    EXPECT_EQ(DecodeUtf8(bytes), text);
    // A lone surrogate has no UTF-8 form, so U+FFFD, the bytes EF BF BD, is written in its place.
    std::string surrogate;
    AppendUtf8(0xD800, surrogate);
    EXPECT_EQ(surrogate, "\xEF\xBF\xBD");
}

// ---- layout ----

class TextTest : public UiTest {
protected:
    /// A label whose rectangle's own space has its origin at the lower-left corner.
    TextLabel& Label(const std::string& text, RectArea area = {0, 0, 400, 100}) {
        // A call creates a new object even when the name repeats, so cases in a loop start from a
        // fresh label with no edits or settings left over.
        TextLabel& label = Place("Label", area).GetObject().AddComponent<TextLabel>();
        label.SetText(text);
        return label;
    }
    // Corner 0 is the bottom-left one and corner 2 the top-right one, so these two are enough to
    // give the edges.
    static float Left(const TextGlyph& glyph) { return glyph.vertices[0].position.x; }
    static float Right(const TextGlyph& glyph) { return glyph.vertices[2].position.x; }
    static float Bottom(const TextGlyph& glyph) { return glyph.vertices[0].position.y; }
};

struct CountCase {
    std::string text;
    int characters;
    int glyphs;
    float width;  // of the one line, at 16 px: 8 per narrow cell, 16 per wide one
};

TEST_F(TextTest, MixedScriptsCountAndMeasureByCodePoint) {
    const CountCase cases[] = {
        {"Start", 5, 5, 40},
        {"Hi мир 世界", 9, 7, 88},
        {"Настройки", 9, 9, 72},
        {"设置 と 설정", 7, 5, 96},
        {"bad\xFF byte", 9, 8, 72},  // the bad byte shows as one narrow U+FFFD
        {"  ", 2, 0, 0},
        {"", 0, 0, 0},
    };
    for (const CountCase& c : cases) {
        TextLabel& label = Label(c.text);
        EXPECT_EQ(label.CharacterCount(), c.characters) << c.text;
        EXPECT_EQ(label.GlyphCount(), c.glyphs) << c.text;
        EXPECT_FLOAT_EQ(label.Line(0).width, c.width) << c.text;
    }
}

TEST_F(TextTest, GlyphQuadsRunCornerWiseFromTheBaseline) {
    TextLabel& label = Label("A世");
    // Read a glyph first, before any count: the read itself must lay the text out.
    const GlyphQuad& a = label.GetGlyphVertices(0);
    // Top-left alignment in a 100-high box: the cell is 14 above and 2 below the baseline.
    EXPECT_EQ(a[0].position, Vector3(0, 84, 0));   // bottom-left
    EXPECT_EQ(a[1].position, Vector3(0, 100, 0));  // top-left
    EXPECT_EQ(a[2].position, Vector3(8, 100, 0));  // top-right
    EXPECT_EQ(a[3].position, Vector3(8, 84, 0));   // bottom-right
    EXPECT_EQ(label.Glyph(1).vertices[2].position, Vector3(24, 100, 0));
    // The baseline is 100 - 14 = 86, and the cell's bottom is 86 - 2 = 84. The wide second glyph
    // runs from 8 to 24.
    EXPECT_FLOAT_EQ(label.Character(1).baseline, 86);
    EXPECT_EQ(label.Bounds(), (RectArea{0, 84, 24, 16}));
}

TEST_F(TextTest, AlignmentPlacesTheBlock) {
    struct Case {
        TextAlignment alignment;
        float left, bottom;
    };
    // "Play" is 32 wide and its cell 16 high, in a 400 x 100 box.
    const Case cases[] = {
        {TextAlignment::TopLeft, 0, 84},  {TextAlignment::Top, 184, 84},    {TextAlignment::TopRight, 368, 84},
        {TextAlignment::Center, 184, 42}, {TextAlignment::BottomLeft, 0, 0}, {TextAlignment::BottomRight, 368, 0},
    };
    for (const Case& c : cases) {
        TextLabel& label = Label("Play", {0, 0, 400, 100});
        label.SetAlignment(c.alignment);
        EXPECT_FLOAT_EQ(Left(label.Glyph(0)), c.left) << static_cast<int>(c.alignment);
        EXPECT_FLOAT_EQ(Bottom(label.Glyph(0)), c.bottom) << static_cast<int>(c.alignment);
    }
}

// The 40 px box holds five narrow cells. "aa bb" fills it exactly and the next space hangs, so the
// first line has 6 characters and "cc dd" is left for the second. Two ideographs take 32 px and a
// third would need 48. A line break belongs to the line it ends, so the empty line in "a\n\nb" has
// one character.
TEST_F(TextTest, LinesBreakAtSpacesBetweenIdeographsAndInsideOverlongWords) {
    struct Case {
        std::string text;
        std::vector<int> lineLengths;  // characters per line
    };
    const Case cases[] = {
        {"aaaa bbbb", {5, 4}},           // the space hangs at the end of the first line
        {"aa bb cc dd", {6, 5}},
        {"日本語です", {2, 2, 1}},         // 16 px each in a 40 px box
        {"abcdefghij", {5, 5}},          // no space to break at
        {"one\r\ntwo", {5, 3}},          // carriage returns take no room
        {"a\n\nb", {2, 1, 1}},
    };
    for (const Case& c : cases) {
        TextLabel& label = Label(c.text, {0, 0, 40, 200});
        std::vector<int> lengths;
        for (int i = 0; i < label.LineCount(); ++i) lengths.push_back(label.Line(i).characterCount);
        EXPECT_EQ(lengths, c.lineLengths) << c.text;
    }
    TextLabel& unwrapped = Label("aaaa bbbb", {0, 0, 40, 200});
    unwrapped.SetWrap(false);
    EXPECT_EQ(unwrapped.LineCount(), 1);
}

TEST_F(TextTest, LaterLinesStepDownByTheLineHeight) {
    TextLabel& label = Label("ab\ncd", {0, 0, 400, 100});
    label.SetLineSpacing(1.5f);
    EXPECT_FLOAT_EQ(label.Line(0).baseline, 86);
    // One step is 16 * 1.5 = 24 px down, from 86 to 62.
    EXPECT_FLOAT_EQ(label.Line(1).baseline, 62);
    EXPECT_FLOAT_EQ(Left(label.Glyph(2)), 0);
    EXPECT_EQ(label.Glyph(2).character, 3);  // the line break is a character without a glyph
}

// ---- editing glyphs ----

TEST_F(TextTest, EditedVerticesStayUntilTheTextChanges) {
    TextLabel& label = Label("Wave");
    // This is a copy, so changing it does not touch the label until SetGlyphVertices hands it
    // back.
    GlyphQuad lifted = label.GetGlyphVertices(1);
    for (TextVertex& v : lifted) v.position.y += 12;
    label.SetGlyphVertices(1, lifted);
    world.RunFrame(1.0 / 60);
    label.SetAlignment(TextAlignment::TopLeft);  // unchanged setting: not a change
    EXPECT_EQ(label.GetGlyphVertices(1), lifted);

    label.SetText("Wave!");
    EXPECT_EQ(label.GlyphCount(), 5);
    // The new text is laid out from nothing: the lifted glyph is back at 84 instead of 96.
    EXPECT_FLOAT_EQ(Bottom(label.Glyph(1)), 84);
}

TEST_F(TextTest, EditedVerticesGoWhenTheRectangleOrColourChanges) {
    TextLabel& label = Label("Wave");
    auto lift = [&] {
        GlyphQuad quad = label.GetGlyphVertices(0);
        for (TextVertex& v : quad) v.position.y += 12;
        label.SetGlyphVertices(0, quad);
    };
    lift();
    label.Rect()->SetSize(RectAxis::Vertical, 50);
    // In a 50-high box the top-aligned cell starts at 50 - 16 = 34; a lift that had survived would
    // show as 46 or more.
    EXPECT_FLOAT_EQ(Bottom(label.Glyph(0)), 34);
    lift();
    label.SetColor({1, 0, 0, 1});
    EXPECT_FLOAT_EQ(Bottom(label.Glyph(0)), 34);
    EXPECT_EQ(label.Glyph(0).vertices[0].color, (Color{1, 0, 0, 1}));
}

TEST_F(TextTest, NewLayoutsAreAnnouncedOnceAtTheEndOfTheFrame) {
    TextLabel& label = Label("a");
    // Lets the first layout be announced before anyone listens, so that the list holds only what
    // the changes below cause.
    world.RunFrame(1.0 / 60);
    std::vector<std::string> heard;
    ui.GlyphsRebuilt().Add([&](TextLabel& text) { heard.push_back(text.Text()); });

    label.SetText("b");
    label.SetText("c");
    EXPECT_TRUE(heard.empty());
    world.RunFrame(1.0 / 60);
    // Two changes in one frame make one announcement, and the listener reads the text as it stands
    // then.
    EXPECT_THAT(heard, ElementsAre("c"));

    // An asked-for rebuild tells at once, and not again at the frame's end.
    label.RebuildGlyphs();
    world.RunFrame(1.0 / 60);
    label.Rect()->SetSize(RectAxis::Horizontal, 100);
    (void)label.GlyphCount();  // the resize is seen when the glyphs are read
    world.RunFrame(1.0 / 60);
    EXPECT_THAT(heard, ElementsAre("c", "c", "c"));
}

TEST_F(TextTest, AListenerRebuildingTheTextItHeardOfDoesNotLoop) {
    TextLabel& label = Label("curve");
    world.RunFrame(1.0 / 60);
    int warps = 0;
    bool warping = false;
    ui.GlyphsRebuilt().Add([&](TextLabel& text) {
        // RebuildGlyphs announces at once and so calls this listener again from within itself. The
        // flag makes that inner call return; without it the calls would nest without end.
        if (warping) return;
        warping = true;
        text.RebuildGlyphs();
        GlyphQuad quad = text.GetGlyphVertices(0);
        quad[0].position.y += 5;
        text.SetGlyphVertices(0, quad);
        ++warps;
        warping = false;
    });
    label.SetText("curved");
    world.RunFrame(1.0 / 60);
    world.RunFrame(1.0 / 60);
    EXPECT_EQ(warps, 1);
    // The untouched corner would be at 84; the 5 added by the single warp are still there after a
    // second frame.
    EXPECT_FLOAT_EQ(label.GetGlyphVertices(0)[0].position.y, 89);
}

// ---- material ----

TEST_F(TextTest, AMaterialCopyGivesOneTextItsOwnShadow) {
    TextLabel& title = Label("Title");
    TextLabel& other = Label("Other");
    ASSERT_EQ(title.SharedMaterial(), other.SharedMaterial());

    // Both labels point at one material, so a change made through it would show on both. Copying
    // it and giving the copy to the title first keeps the shadow off the other label.
    auto own = std::make_shared<TextMaterial>(*title.SharedMaterial());
    title.SetSharedMaterial(own);
    own->SetColor(TextMaterial::kUnderlayColor, {0, 0, 0, 1});
    own->SetFloat(TextMaterial::kUnderlayOffsetX, 2);
    own->SetFloat(TextMaterial::kUnderlayOffsetY, -2);

    EXPECT_EQ(title.SharedMaterial()->GetColor("_UnderlayColor"), (Color{0, 0, 0, 1}));
    EXPECT_FLOAT_EQ(title.SharedMaterial()->GetFloat("_UnderlayOffsetY"), -2);
    EXPECT_FALSE(other.SharedMaterial()->HasColor("_UnderlayColor"));
    // The property is not set on the shared material, so the fallback passed in, 7, comes back.
    EXPECT_FLOAT_EQ(other.SharedMaterial()->GetFloat("_UnderlayOffsetX", 7), 7);
}

}  // namespace
}  // namespace ember::ui_test
