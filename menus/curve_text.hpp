#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/system/curve.hpp"
#include "platform/ui/callback_list.hpp"

namespace ember {

class TextLabel;
template <class T>
class TypeBuilder;

/// Bends a text's line of glyphs along a curve: each character is lifted to the curve's height at
/// its centre and tilted along the curve's slope there (curved titles). Warps again after every
/// new layout of the text while enabled.
class curveText final : public Behaviour {
public:
    static void Describe(TypeBuilder<curveText>& t);

    Ref<TextLabel> text;
    /// The shape over the text's width, 0 to 1; held at its end values outside.
    Curve vertexCurve = Curve(std::vector<CurveKey>{{0, 0, 0, 1}, {0.5f, 1, 0, 0}, {1, 0, 1, 0}});
    /// Height of the curve in text units.
    float yCurveScaling = 50;
    /// Set while a warp rebuilds the text, so that the rebuild's own notice is not warped again.
    bool isForceUpdatingMesh = false;

    void WarpText();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTextChanged(TextLabel& changed);

    CallbackId subscription_{};
    bool subscribed_ = false;
};

}  // namespace ember
