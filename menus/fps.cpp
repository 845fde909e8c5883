/*
 * Fills the frame-rate list and keeps the chosen rate both in the store and as the display's
 * target. OnStart applies the stored rate, shows it and only then starts listening; after that a
 * choice reaches OnFPSChanged by its index in the table the list was filled from.
 */
#include "menus/fps.hpp"

#include <string>

#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/render/display.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/dropdown.hpp"
#include "save/store_keys.hpp"
#include "save/stored_settings.hpp"

namespace ember {

void FPS::Describe(TypeBuilder<FPS>& t) {
    t.Field("fpsDropdown", &FPS::fpsDropdown)
        .Field("FPSValue", &FPS::FPSValue)
        .Method("OnFPSChanged", &FPS::OnFPSChanged);
}
EMBER_REGISTER_COMPONENT(FPS);

void FPS::OnStart() {
    if (fpsDropdown) {
        fpsDropdown->ClearOptions();
        for (int rate : settings::kFrameRates) fpsDropdown->AddOption(std::to_string(rate) + " FPS");
    }
    FPSValue = settings::StoredFrameRate(GetWorld().Get<Store>());
    // Applied ahead of the check for a list, so the stored rate also holds where no list is set.
    GetWorld().Get<Display>().SetTargetFrameRate(FPSValue);
    if (!fpsDropdown) return;
    fpsDropdown->SetValueSilently(settings::FrameRateEntry(FPSValue));
    // Listening only now keeps the entry chosen above from being stored as a choice.
    listener_ = fpsDropdown->onChange.Add([this](int index) { OnFPSChanged(index); });
}

void FPS::OnDestroy() {
    // The callback captured this object, so it must not stay in the list after it.
    if (fpsDropdown && listener_ != 0) fpsDropdown->onChange.Remove(listener_);
}

void FPS::OnFPSChanged(int index) {
    if (index < 0 || index >= settings::kFrameRateCount) return;  // not an entry: nothing to apply
    const int fps = settings::kFrameRates[index];
    GetWorld().Get<Store>().SetInt(keys::kFps, fps);
    GetWorld().Get<Display>().SetTargetFrameRate(fps);
}

}  // namespace ember
