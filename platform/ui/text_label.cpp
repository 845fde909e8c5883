/*
 * Lays text out into glyph quads on demand and announces new layouts later, in one notice. A
 * changed setting only marks the label dirty and queues it with the UiSystem; the glyphs are built
 * when something reads them or when FlushChanges runs. Reads go through EnsureBuilt, which also
 * notices a changed rectangle or font. Edited vertices live in the same geometry, so the next
 * build overwrites them. Text set by id is looked up again on enabling and on
 * RefreshLocalizedText.
 */
#include "platform/ui/text_label.hpp"

#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/locale/localization.hpp"
#include "platform/system/assertion.hpp"
#include "platform/ui/rectangle.hpp"
#include "platform/ui/text_material.hpp"
#include "platform/ui/ui_system.hpp"
#include "platform/ui/unifont_metrics.hpp"
#include "platform/ui/utf8.hpp"

namespace ember {

namespace {
// Without a UiSystem (tools, tests of one widget) texts measure with the game font's model.
const UnifontMetrics kBuiltinMetrics;
}  // namespace

void TextLabel::Describe(TypeBuilder<TextLabel>& t) {
    t.Base<Graphic>()
        .Field("text", &TextLabel::text_)
        // Where the text comes from; the report shows the text itself.
        .Field("textId", &TextLabel::textId_)
        .Unreported()
        .Field("textArgs", &TextLabel::textArgs_)
        .Unreported()
        .Field("fontSize", &TextLabel::fontSize_)
        .Field("alignment", &TextLabel::alignment_)
        .Field("wrap", &TextLabel::wrap_)
        .Field("lineSpacing", &TextLabel::lineSpacing_);
}
EMBER_REGISTER_COMPONENT(TextLabel);

// ---- settings ----

void TextLabel::SetText(std::string text) {
    // The id goes even when the text is the same, or a later refresh would replace the text set
    // here.
    textId_.clear();
    textArgs_.clear();
    ShowText(std::move(text));
}

void TextLabel::ShowText(std::string text) {
    // An equal text causes no new layout, so edited vertices survive it.
    if (text == text_) return;
    text_ = std::move(text);
    MarkChanged();
}

void TextLabel::SetTextId(std::string id, std::vector<std::string> args) {
    textId_ = std::move(id);
    textArgs_ = std::move(args);
    RefreshLocalizedText();
}

void TextLabel::RefreshLocalizedText() {
    // The id stays stored on a label that is not alive yet, and OnEnable comes back here to look
    // it up.
    if (textId_.empty() || !IsAlive()) return;
    UiSystem* ui = GetWorld().Find<UiSystem>();
    // Registered before the lookup, so the label is watched even while the world has no
    // Localization.
    if (ui) ui->WatchLocalizedText(*this);
    if (Localization* localization = GetWorld().Find<Localization>()) ShowText(localization->Format(textId_, textArgs_));
}

void TextLabel::SetFontSize(float size) {
    EMBER_ASSERT(size > 0, "a font size is a positive number of pixels");
    if (size == fontSize_) return;
    fontSize_ = size;
    MarkChanged();
}

void TextLabel::SetAlignment(TextAlignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    MarkChanged();
}

void TextLabel::SetWrap(bool wrap) {
    if (wrap == wrap_) return;
    wrap_ = wrap;
    MarkChanged();
}

void TextLabel::SetLineSpacing(float spacing) {
    if (spacing == lineSpacing_) return;
    lineSpacing_ = spacing;
    MarkChanged();
}

void TextLabel::OnEnable() {
    // A screen shown after a change of language shows the new one.
    RefreshLocalizedText();
    // Changes made before the label was alive could not be queued, so it is marked again here even
    // if the text stayed the same.
    MarkChanged();
}

// ---- layout ----

void TextLabel::MarkChanged() {
    dirty_ = true;
    noticePending_ = true;
    Queue();
}

void TextLabel::Queue() const {
    // One place in the queue covers any number of changes until FlushChanges clears the flag.
    // Without a UiSystem the flag stays false, so a later change tries again.
    if (queued_ || !IsAlive()) return;
    UiSystem* ui = GetWorld().Find<UiSystem>();
    if (!ui) return;
    queued_ = true;
    // Only the view is const: the label itself is an ordinary component.
    ui->QueueText(const_cast<TextLabel&>(*this));
}

const FontMetrics& TextLabel::Metrics() const {
    UiSystem* ui = GetWorld().Find<UiSystem>();
    return ui ? ui->Metrics() : kBuiltinMetrics;
}

RectArea TextLabel::CurrentArea() const {
    Rectangle* rect = Rect();
    return rect ? rect->Area() : RectArea{};
}

void TextLabel::EnsureBuilt() const {
    // Nothing reports a moved rectangle or a replaced font to the label, so each read compares
    // them with those of the last build. The font is compared by address.
    if (!dirty_ && builtArea_ == CurrentArea() && builtMetrics_ == &Metrics()) return;
    if (!dirty_) {
        // The rectangle or the font changed under the text: a new layout like any other.
        noticePending_ = true;
        Queue();
    }
    Build();
}

void TextLabel::Build() const {
    decoded_.clear();
    DecodeUtf8(text_, decoded_);
    builtArea_ = CurrentArea();
    builtMetrics_ = &Metrics();
    // The colour is written into the vertices, which is why a change of colour needs a new layout.
    TextStyle style{fontSize_, alignment_, wrap_, lineSpacing_, GetColor()};
    LayOutText(decoded_, style, *builtMetrics_, builtArea_, geometry_);
    dirty_ = false;
    // Raised on each build, even if the glyphs come out the same, since edits may have been
    // dropped.
    ++version_;
}

void TextLabel::RebuildGlyphs() {
    Build();
    // This layout is announced right below; a label still queued then finds nothing pending in
    // FlushChanges and stays quiet.
    noticePending_ = false;
    if (UiSystem* ui = GetWorld().Find<UiSystem>()) ui->GlyphsRebuilt().Invoke(*this);
}

void TextLabel::FlushChanges() {
    // Both flags are cleared before the listeners run, so a listener that changes this label can
    // queue it and leave a new notice pending.
    queued_ = false;
    EnsureBuilt();
    if (!noticePending_) return;
    noticePending_ = false;
    if (UiSystem* ui = GetWorld().Find<UiSystem>()) ui->GlyphsRebuilt().Invoke(*this);
}

// ---- glyph access ----

const TextGeometry& TextLabel::Geometry() const {
    EnsureBuilt();
    return geometry_;
}

int TextLabel::CharacterCount() const { return static_cast<int>(Geometry().characters.size()); }

// Each accessor lays out first, so an index is checked against the current layout.
const TextCharacter& TextLabel::Character(int index) const {
    const TextGeometry& geometry = Geometry();
    EMBER_ASSERT(index >= 0 && index < static_cast<int>(geometry.characters.size()), "a character index of this text's layout");
    return geometry.characters[index];
}

int TextLabel::GlyphCount() const { return static_cast<int>(Geometry().glyphs.size()); }

const TextGlyph& TextLabel::Glyph(int index) const {
    const TextGeometry& geometry = Geometry();
    EMBER_ASSERT(index >= 0 && index < static_cast<int>(geometry.glyphs.size()), "a glyph index of this text's layout");
    return geometry.glyphs[index];
}

const GlyphQuad& TextLabel::GetGlyphVertices(int glyph) const { return Glyph(glyph).vertices; }

void TextLabel::SetGlyphVertices(int glyph, const GlyphQuad& vertices) {
    // A pending layout has to run before the edit, or the next read would build over it. The
    // bounds keep their laid-out size.
    EnsureBuilt();
    EMBER_ASSERT(glyph >= 0 && glyph < static_cast<int>(geometry_.glyphs.size()), "a glyph index of this text's layout");
    geometry_.glyphs[glyph].vertices = vertices;
    ++version_;
}

int TextLabel::LineCount() const { return static_cast<int>(Geometry().lines.size()); }

const TextLine& TextLabel::Line(int index) const {
    const TextGeometry& geometry = Geometry();
    EMBER_ASSERT(index >= 0 && index < static_cast<int>(geometry.lines.size()), "a line index of this text's layout");
    return geometry.lines[index];
}

RectArea TextLabel::Bounds() const { return Geometry().bounds; }

std::uint64_t TextLabel::GeometryVersion() const {
    // Builds first, so the number returned already counts a pending change.
    EnsureBuilt();
    return version_;
}

// ---- material ----

std::shared_ptr<TextMaterial> TextLabel::SharedMaterial() const {
    // Chosen on first use and then kept. The default one is shared, so settings changed through
    // the returned pointer show on the other texts that hold it.
    if (!material_) {
        UiSystem* ui = GetWorld().Find<UiSystem>();
        material_ = ui ? ui->DefaultTextMaterial() : std::make_shared<TextMaterial>();
    }
    return material_;
}

void TextLabel::SetSharedMaterial(std::shared_ptr<TextMaterial> material) {
    EMBER_ASSERT(material, "a text always has a material");
    material_ = std::move(material);
}

}  // namespace ember
