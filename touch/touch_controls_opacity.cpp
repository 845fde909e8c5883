/*
 * Fades the graphics below its object by one factor, working each time from the alphas remembered
 * on the first Apply, so repeated calls do not compound.
 */
#include "touch/touch_controls_opacity.hpp"

#include <algorithm>

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/ui/graphic.hpp"
#include "touch/touch_options.hpp"

namespace ember {

void TouchControlsOpacity::Describe(TypeBuilder<TouchControlsOpacity>& t) {
    t.Field("opacity", &TouchControlsOpacity::opacity);
}

void TouchControlsOpacity::OnStart() { Apply(LoadTouchOptions(GetWorld()).opacity); }

void TouchControlsOpacity::TakeGraphics() {
    taken_ = true;
    for (Graphic* graphic : GetObject().GetComponentsInChildren<Graphic>(true)) {
        // Read before the first fade: an alpha of 0.5 shows as 0.4 at opacity 0.8 and returns to
        // 0.5 at 1.
        graphics_.emplace_back(Ref<Graphic>(*graphic), graphic->GetColor().a);
    }
}

void TouchControlsOpacity::Apply(float value) {
    if (!taken_) TakeGraphics();
    opacity = std::clamp(value, TouchOptions::kMinOpacity, TouchOptions::kMaxOpacity);
    for (const auto& [graphic, alpha] : graphics_) {
        // The graphic may have gone since the list was taken.
        if (!graphic) continue;
        Color color = graphic->GetColor();
        color.a = alpha * opacity;
        graphic->SetColor(color);
    }
}

EMBER_REGISTER_COMPONENT(TouchControlsOpacity);

}  // namespace ember
