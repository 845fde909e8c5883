/*
 * Links three optional widgets with the stored assist settings. OnStart reads the settings once,
 * puts them into the widgets and then subscribes; from there each change event writes its own key,
 * and a speed change also goes to the world's clock. The ids kept from subscribing let OnDestroy
 * take the same callbacks off again.
 */
#include "menus/assist_options.hpp"

#include <algorithm>

#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/toggle.hpp"
#include "save/assists.hpp"
#include "save/store_keys.hpp"

namespace ember {

void AssistOptions::Describe(TypeBuilder<AssistOptions>& t) {
    t.Field("speedSlider", &AssistOptions::speedSlider)
        .Field("respawnsToggle", &AssistOptions::respawnsToggle)
        .Field("calmToggle", &AssistOptions::calmToggle);
}
EMBER_REGISTER_COMPONENT(AssistOptions);

void AssistOptions::OnStart() {
    Store& store = GetWorld().Get<Store>();
    const Assists assists = Assists::Read(store);
    // Shown first, listened to after, so opening the page stores nothing.
    if (speedSlider) {
        speedSlider->SetValueSilently(assists.gameSpeed);
        speedListener_ = speedSlider->onChange.Add([this](float speed) { SpeedChanged(speed); });
    }
    if (respawnsToggle) {
        respawnsToggle->SetIsOnSilently(assists.unlimitedRespawns);
        respawnsListener_ = respawnsToggle->onChange.Add(
            [&store](bool on) { store.SetInt(keys::kAssistRespawns, on ? 1 : 0); });
    }
    if (calmToggle) {
        calmToggle->SetIsOnSilently(assists.calmScreen);
        calmListener_ = calmToggle->onChange.Add([&store](bool on) { store.SetInt(keys::kAssistCalm, on ? 1 : 0); });
    }
}

void AssistOptions::OnDestroy() {
    // The speed callback captures this component, so it must not stay on a slider that outlives
    // it. An id of 0 means OnStart never subscribed.
    if (speedSlider && speedListener_) speedSlider->onChange.Remove(speedListener_);
    if (respawnsToggle && respawnsListener_) respawnsToggle->onChange.Remove(respawnsListener_);
    if (calmToggle && calmListener_) calmToggle->onChange.Remove(calmListener_);
}

void AssistOptions::SpeedChanged(float speed) {
    // Limits the value whatever range the slider has: 1.5 becomes 1. Store and clock get the same
    // kept value, so they agree.
    const float kept = std::clamp(speed, Assists::kSlowestSpeed, 1.f);
    GetWorld().Get<Store>().SetFloat(keys::kAssistSpeed, kept);
    GetWorld().Clock().SetGameSpeed(kept);
}

}  // namespace ember
