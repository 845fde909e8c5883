/*
 * Holds a graphic's colour and a separate state tint, multiplies them channel by channel for
 * drawing, and finds the Rectangle that places it.
 */
#include "platform/ui/graphic.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/ui/rectangle.hpp"

namespace ember {

void Graphic::Describe(TypeBuilder<Graphic>& t) {
    t.Field("color", &Graphic::color_).Field("pointerTarget", &Graphic::pointerTarget);
}
EMBER_REGISTER_COMPONENT(Graphic);

void Graphic::SetColor(const Color& color) {
    if (color == color_) return;
    color_ = color;
    ColorChanged();
}

Color Graphic::DrawColor() const {
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
}

Rectangle* Graphic::Rect() const {
    // Looked up again for as long as the reference is empty, so a Rectangle added later is still
    // found.
    if (!rect_) rect_ = GetObject().GetComponent<Rectangle>();
    return rect_.Get();
}

}  // namespace ember
