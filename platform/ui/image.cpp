/*
 * Works out where an image is drawn and how much of it a straight fill shows. DrawArea starts from
 * the Rectangle's area and may shrink it to the sprite's proportions. FilledArea then cuts that
 * result, so with keepAspect the fraction is of the fitted picture.
 */
#include "platform/ui/image.hpp"

#include <algorithm>

#include "platform/core/type_registry.hpp"
#include "platform/ui/rectangle.hpp"

namespace ember {

void Image::Describe(TypeBuilder<Image>& t) {
    t.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("fillMode", &Image::fillMode)
        .Field("fillFraction", &Image::fillFraction_)
        .Field("fillFrom", &Image::fillFrom)
        .Field("clockwise", &Image::clockwise)
        .Field("keepAspect", &Image::keepAspect);
}
EMBER_REGISTER_COMPONENT(Image);

// A scene file may hold any number; what is shown is always a fraction.
float Image::FillFraction() const { return std::clamp(fillFraction_, 0.0f, 1.0f); }

void Image::SetFillFraction(float fraction) { fillFraction_ = std::clamp(fraction, 0.0f, 1.0f); }

RectArea Image::DrawArea() const {
    Rectangle* rect = Rect();
    if (!rect) return {};
    RectArea area = rect->Area();
    // The size checks also keep the aspect from being zero or divided by zero.
    if (!keepAspect || !sprite || sprite->Rect().width <= 0 || sprite->Rect().height <= 0) return area;
    float aspect = static_cast<float>(sprite->Rect().width) / static_cast<float>(sprite->Rect().height);
    Vector2 size = area.Size();
    // Only the side that is too long shrinks: 200 by 100 with a square sprite becomes 100 by 100.
    if (size.x > size.y * aspect) {
        size.x = size.y * aspect;
    } else {
        size.y = size.x / aspect;
    }
    Vector2 pivot = rect->Pivot();
    // The pivot shares out the spare room: of 100 spare units, 0.5 leaves 50 on each side and 0
    // leaves all on the right.
    Vector2 corner = area.Min() + (area.Size() - size) * pivot;
    return {corner.x, corner.y, size.x, size.y};
}

RectArea Image::FilledArea() const {
    RectArea area = DrawArea();
    float fraction = FillFraction();
    if (fillMode == FillMode::Horizontal) {
        float shown = area.width * fraction;
        // Filling from the right keeps the right edge fixed: width 200 at 0.25 shows 50, so x
        // moves by 150.
        if (fillFrom == 1) area.x += area.width - shown;
        area.width = shown;
    } else if (fillMode == FillMode::Vertical) {
        float shown = area.height * fraction;
        if (fillFrom == 1) area.y += area.height - shown;
        area.height = shown;
    }
    return area;
}

}  // namespace ember
