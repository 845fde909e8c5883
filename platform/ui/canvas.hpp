#pragma once
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class Rectangle;

/// The root of a screen overlay of widgets. A canvas sizes its own Rectangle to the screen divided
/// by its scale factor and scales its Transform by it, so that the widgets below it lay out in
/// design units and their world corners come out in screen pixels (y up, origin lower-left).
/// A canvas below another canvas only groups widgets: the outermost one lays out and sorts.
/// Canvases are drawn in drawOrder (higher on top), equal orders in the order they were enabled.
class Canvas final : public Component {
public:
    static void Describe(TypeBuilder<Canvas>& t);

    /// The screen size the layout was designed for, in pixels (both > 0).
    Vector2 designSize{1920, 1080};
    /// 0: scale with the screen's width, 1: with its height; in between, a geometric blend.
    float matchHeight = 0;
    /// Canvases with a higher order are drawn over and take the pointer before lower ones.
    int drawOrder = 0;

    /// The scale factor for `screen` pixels: 2^lerp(log2(sw/dw), log2(sh/dh), matchHeight).
    /// 1 for a screen or design size that is not positive.
    static float ScaleFor(Vector2 screen, Vector2 design, float matchHeight);
    /// The factor last applied (1 before the first).
    float ScaleFactor() const { return scaleFactor_; }
    /// Lays the canvas out for a screen of `screen` pixels (the UiSystem calls this on a change).
    void ApplyScreen(Vector2 screen);
    /// True when no canvas is above this one.
    bool IsOutermost() const;
    /// The Rectangle beside it (made on creation when the object had none).
    Rectangle& Rect() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float scaleFactor_ = 1;
};

}  // namespace ember
