/*
 * Keeps a slider, its stored value and an overlay's colour in step. OnStart goes from the store to
 * the slider, without raising the change event; ChangeSlider goes from the slider to the store.
 * Both leave the value in sliderValue and finish through UpdateBrightness, which colours the
 * overlay from it.
 */
#include "menus/brightness.hpp"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/store/store.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/slider.hpp"
#include "save/store_keys.hpp"

namespace ember {
namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.f, 1.f); }

}  // namespace

void Brightness::Describe(TypeBuilder<Brightness>& t) {
    t.Field("slider", &Brightness::slider)
        .Field("sliderValue", &Brightness::sliderValue)
        .Field("panelBrillo", &Brightness::panelBrillo)
        .Method("ChangeSlider", &Brightness::ChangeSlider);
}
EMBER_REGISTER_COMPONENT(Brightness);

Color Brightness::PreviewColor(float s) {
    // A value of 0.25 gives black at alpha 0.5, and 0.75 gives white at 0.525. Lerp clamps its t,
    // so values outside 0 to 1 stay at full black or full white.
    if (s < 0.5f) return Color{0, 0, 0, Lerp(1, 0, 2 * s)};
    return Color{1, 1, 1, Lerp(0.05f, 1, 2 * (s - 0.5f))};
}

void Brightness::OnStart() {
    if (slider) slider->SetValueSilently(GetWorld().Get<Store>().GetFloat(keys::kBrillo, defaults::kBrillo));
    // Read back from the slider, so the preview matches what the widget holds; without a slider
    // the default is used, whatever is stored.
    sliderValue = slider ? slider->Value() : defaults::kBrillo;
    UpdateBrightness();
}

void Brightness::UpdateBrightness() {
    if (panelBrillo) panelBrillo->SetColor(PreviewColor(sliderValue));
}

void Brightness::ChangeSlider() {
    if (!slider) return;
    sliderValue = slider->Value();
    GetWorld().Get<Store>().SetFloat(keys::kBrillo, sliderValue);
    UpdateBrightness();
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(sliderValue));
    GetWorld().GetLog().Info(std::string("Slider Value: ") + text);
}

}  // namespace ember
