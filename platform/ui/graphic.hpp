#pragma once
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class Image;
class Rectangle;
class TextLabel;

/// What a renderer does with each kind of graphic (so it needs no casts).
class GraphicVisitor {
public:
    virtual ~GraphicVisitor() = default;
    virtual void Visit(const Image& image) = 0;
    virtual void Visit(const TextLabel& text) = 0;
};

/// Something drawn on a canvas inside its object's Rectangle: an image or a text. A disabled
/// graphic is neither drawn nor hit by the pointer.
class Graphic : public Component {
public:
    static void Describe(TypeBuilder<Graphic>& t);

    /// Whether the pointer stops at this graphic (and its object and those above it get the events).
    bool pointerTarget = true;

    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color);
    /// A multiplier that widgets set to show their state (pressed, disabled...); white by default.
    const Color& Tint() const { return tint_; }
    void SetTint(const Color& tint) { tint_ = tint; }
    /// The colour to draw with: the colour times the tint.
    Color DrawColor() const;

    /// The Rectangle beside it, or nullptr when the object has none (then it is not drawn).
    Rectangle* Rect() const;
    virtual void Accept(GraphicVisitor& visitor) const = 0;

protected:
    Graphic() = default;
    virtual void ColorChanged() {}

private:
    Color color_{1, 1, 1, 1};
    Color tint_{1, 1, 1, 1};
    mutable Ref<Rectangle> rect_;
};

}  // namespace ember
