#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_area.hpp"
#include "platform/ui/text_layout.hpp"

namespace ember {

class FontMetrics;
class TextMaterial;

/// A text widget: UTF-8 text laid out in its Rectangle as glyph quads that other components may
/// read and move (curved or wavy text). Edited vertices stay as they are until the glyphs are
/// laid out again, which happens when the text, its size, alignment, wrapping, line spacing,
/// colour or rectangle change, or on RebuildGlyphs. Each new layout (other than one asked for by
/// RebuildGlyphs, which tells at once) is announced through UiSystem::GlyphsRebuilt at the end of
/// the frame. Vertex colours are the text's colour; the renderer multiplies them by Tint().
class TextLabel final : public Graphic {
public:
    static void Describe(TypeBuilder<TextLabel>& t);

    /// UTF-8; malformed bytes show as U+FFFD.
    const std::string& Text() const { return text_; }
    /// Shows `text` as it stands, dropping any text id (a number, a name, a key).
    void SetText(std::string text);

    /// Shows the text of `id` in the selected language, with "{0}", "{1}", ... replaced by `args`,
    /// and shows it again in the new language whenever the language changes. Without a
    /// Localization in the world the text is left as it is.
    void SetTextId(std::string id, std::vector<std::string> args = {});
    /// The id the text comes from; empty when the text is set directly.
    const std::string& TextId() const { return textId_; }
    const std::vector<std::string>& TextArgs() const { return textArgs_; }
    /// Fills the text from its id again (the UiSystem calls it when the language changes).
    void RefreshLocalizedText();
    /// Pixels (the em height) in the canvas's design units, > 0.
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment);
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap);
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);

    /// Every decoded character, drawn or not (spaces, line breaks).
    int CharacterCount() const;
    const TextCharacter& Character(int index) const;
    /// The characters that draw, in text order.
    int GlyphCount() const;
    const TextGlyph& Glyph(int index) const;
    const GlyphQuad& GetGlyphVertices(int glyph) const;
    /// Replaces the four vertices of glyph `glyph` (0 <= glyph < GlyphCount()).
    void SetGlyphVertices(int glyph, const GlyphQuad& vertices);
    int LineCount() const;
    const TextLine& Line(int index) const;
    /// The box around the laid-out glyphs (before any edit), in the text's own space.
    RectArea Bounds() const;
    const TextGeometry& Geometry() const;

    /// Lays the glyphs out again now, dropping edits, and tells the GlyphsRebuilt listeners at once.
    void RebuildGlyphs();
    /// Grows whenever the glyphs change (a layout or an edit): the renderer re-reads them then.
    std::uint64_t GeometryVersion() const;

    /// The material the renderer draws with; texts share the UiSystem's default one until given
    /// their own.
    std::shared_ptr<TextMaterial> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<TextMaterial> material);

    /// Lays out what changed and sends the pending notice (the UiSystem calls it at frame end).
    void FlushChanges();

    void Accept(GraphicVisitor& visitor) const override { visitor.Visit(*this); }
    void OnEnable() override;

protected:
    void ColorChanged() override { MarkChanged(); }

private:
    void MarkChanged();
    void ShowText(std::string text);
    void Queue() const;
    void EnsureBuilt() const;
    void Build() const;
    const FontMetrics& Metrics() const;
    RectArea CurrentArea() const;

    std::string text_;
    std::string textId_;
    std::vector<std::string> textArgs_;
    float fontSize_ = 16;
    TextAlignment alignment_ = TextAlignment::TopLeft;
    bool wrap_ = true;
    float lineSpacing_ = 1;

    // Laid out on demand, so a const view (the renderer's) sees current glyphs.
    mutable TextGeometry geometry_;
    mutable std::u32string decoded_;
    mutable bool dirty_ = true;
    mutable RectArea builtArea_;
    mutable const FontMetrics* builtMetrics_ = nullptr;
    mutable std::uint64_t version_ = 0;
    mutable bool noticePending_ = false;
    mutable bool queued_ = false;
    mutable std::shared_ptr<TextMaterial> material_;
    bool localeWatched_ = false;
    friend class UiSystem;
};

}  // namespace ember
