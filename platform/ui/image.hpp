#pragma once
#include "platform/core/asset.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_area.hpp"

namespace ember {

/// How much of an image is shown: all of it, or a fraction cut from one side or swept round the
/// centre. Scene files give the number.
enum class FillMode {
    None = 0,
    Horizontal = 1,  // fillFrom 0: from the left, 1: from the right
    Vertical = 2,    // fillFrom 0: from the bottom, 1: from the top
    Radial = 3,      // a full turn about the centre; fillFrom 0 bottom, 1 right, 2 top, 3 left
};

/// A picture (or a plain colour without one) filling its Rectangle: health bars, icons, panels.
class Image final : public Graphic {
public:
    static void Describe(TypeBuilder<Image>& t);

    /// None draws the colour alone.
    AssetRef<Sprite> sprite;
    FillMode fillMode = FillMode::None;
    /// The edge or the angle the fill starts from (see FillMode).
    int fillFrom = 0;
    /// Radial fills sweep clockwise (else counter-clockwise).
    bool clockwise = true;
    /// Shrinks the drawn area to the picture's proportions, centred on the pivot's blend.
    bool keepAspect = false;

    /// The shown fraction, 0 to 1 (fill modes other than None).
    float FillFraction() const;
    /// Clamped to 0..1.
    void SetFillFraction(float fraction);

    /// Where the picture is drawn, in the Rectangle's own space.
    RectArea DrawArea() const;
    /// The part of DrawArea that a horizontal or vertical fill shows; DrawArea for other modes
    /// (a radial fill is cut by the renderer from fillFraction, fillFrom and clockwise).
    RectArea FilledArea() const;

    void Accept(GraphicVisitor& visitor) const override { visitor.Visit(*this); }

private:
    float fillFraction_ = 1;
};

}  // namespace ember
