/*
 * Bends a label's laid-out glyphs by rewriting their corner positions. WarpText rebuilds the flat
 * layout first and bends that, so repeated warps never add up. OnEnable warps once and subscribes
 * to the UI system's rebuild notice; OnTextChanged passes on only notices about its own label.
 * isForceUpdatingMesh stops the rebuild inside WarpText from calling WarpText again.
 */
#include "menus/curve_text.hpp"

#include <cmath>

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/text_label.hpp"
#include "platform/ui/ui_system.hpp"

namespace ember {

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

// Rotates (x, y) by `degrees` about the origin, then moves it up by `lift`.
Vector3 RotateAndLift(const Vector3& v, float degrees, float lift) {
    const float radians = degrees / kDegreesPerRadian;
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c + lift, v.z};
}

}  // namespace

void curveText::Describe(TypeBuilder<curveText>& t) {
    t.Field("text", &curveText::text)
        .Field("vertexCurve", &curveText::vertexCurve)
        .Field("yCurveScaling", &curveText::yCurveScaling)
        .Field("isForceUpdatingMesh", &curveText::isForceUpdatingMesh)
        .Method("WarpText", &curveText::WarpText);
}

void curveText::OnCreate() {
    text = GetObject().GetComponent<TextLabel>();
}

void curveText::OnEnable() {
    WarpText();
    // The flag keeps a repeated enable from adding a second callback. The callback captures this
    // component, so OnDisable has to remove it.
    if (UiSystem* ui = GetWorld().Find<UiSystem>(); ui && !subscribed_) {
        subscription_ = ui->GlyphsRebuilt().Add([this](TextLabel& changed) { OnTextChanged(changed); });
        subscribed_ = true;
    }
}

void curveText::OnDisable() {
    // Unsubscribing comes before the rebuild below; otherwise that rebuild's notice would reach
    // OnTextChanged and bend the text again.
    if (UiSystem* ui = GetWorld().Find<UiSystem>(); ui && subscribed_)
        ui->GlyphsRebuilt().Remove(subscription_);
    subscribed_ = false;
    // A fresh layout drops the warp.
    if (TextLabel* label = text.Get()) label->RebuildGlyphs();
}

void curveText::OnTextChanged(TextLabel& changed) {
    if (&changed == text.Get() && !isForceUpdatingMesh) WarpText();
}

void curveText::WarpText() {
    TextLabel* label = text.Get();
    if (!label) return;
    isForceUpdatingMesh = true;
    label->RebuildGlyphs();
    if (label->CharacterCount() == 0) {
        // Must be cleared on this way out too: left set, it would make OnTextChanged ignore every
        // later layout.
        isForceUpdatingMesh = false;
        return;
    }
    const RectArea bounds = label->Bounds();
    const float minX = bounds.x, maxX = bounds.x + bounds.width;
    // A text with no width (spaces only) has nothing to bend; dividing by it would put NaNs in the glyphs.
    const float width = maxX - minX;
    for (int g = 0; g < label->GlyphCount(); ++g) {
        GlyphQuad quad = label->GetGlyphVertices(g);
        const float baseline = label->Character(label->Glyph(g).character).baseline;
        const float midX = (quad[0].position.x + quad[2].position.x) / 2;
        // Puts the glyph's pivot, the middle of its baseline, at the origin, because RotateAndLift
        // turns about the origin. The same offset is added back afterwards.
        for (TextVertex& v : quad) v.position -= Vector3(midX, baseline, 0);
        // The glyph's centre as a share of the text's width: with minX -100 and width 200, a
        // centre at 0 gives 0.5. A curve value of 1 there, scaled by 50, lifts the glyph by 50.
        const float x0 = width > 0 ? (midX - minX) / width : 0;
        const float x1 = x0 + 0.0001f;
        const float y0 = vertexCurve.Evaluate(x0) * yCurveScaling;
        const float y1 = vertexCurve.Evaluate(x1) * yCurveScaling;
        // A tiny step along the curve in text units, from this glyph's centre to x1: for a width
        // of 200 its x is about 0.02. A rise of 0.02 over that step means a tilt of 45 degrees.
        Vector2 tangent(minX + width * x1 - midX, y1 - y0);
        const float length = std::hypot(tangent.x, tangent.y);
        // Rounding can push the ratio slightly past 1, where acos gives NaN, hence the clamp; a
        // zero-length tangent counts as no tilt.
        const float d =
            length > 0 ? std::acos(std::clamp(tangent.x / length, -1.0f, 1.0f)) * kDegreesPerRadian : 0;
        // The z of (1, 0, 0) x tangent is the tangent's y: positive when it points upward.
        const float angle = tangent.y > 0 ? d : 360 - d;
        for (TextVertex& v : quad)
            v.position = RotateAndLift(v.position, angle, y0) + Vector3(midX, baseline, 0);
        label->SetGlyphVertices(g, quad);
    }
    isForceUpdatingMesh = false;
}

EMBER_REGISTER_COMPONENT(curveText);

}  // namespace ember
