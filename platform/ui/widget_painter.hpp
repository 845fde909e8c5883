#pragma once
#include <vector>

#include "platform/render/draw_list.hpp"
#include "platform/ui/graphic.hpp"

namespace ember {

class OverlayPainter;

/// Draws the canvases' graphics through the draw list builder's OverlayPainter: pictures (plain,
/// cut by a fill, or swept round) and texts with their underlay. Kept by the UiSystem between
/// frames, so a steady frame allocates nothing.
class WidgetPainter final : private GraphicVisitor {
public:
    /// Draws `graphics` back to front.
    void Paint(const std::vector<Graphic*>& graphics, OverlayPainter& painter);

private:
    void Visit(const Image& image) override;
    void Visit(const TextLabel& text) override;
    void DrawRadial(const Image& image, TextureId texture, Vector2 uvMin, Vector2 uvMax, DrawColor color);
    void DrawUnderlay(const TextLabel& text, int pixelSize);
    void DrawGlyphs(const TextLabel& text, int pixelSize, Vector2 offset, const DrawColor* only);

    OverlayPainter* painter_ = nullptr;
    std::vector<DrawVertex> scratch_;
    std::vector<int> scratchIndices_;
};

}  // namespace ember
