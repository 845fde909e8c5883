/*
 * Holds an on/off state, shows it by enabling the check graphic, and keeps to the rules of an
 * optional group. Taps and submits flip the state through SetIsOn, and both setters end in Set,
 * which changes the state, switches the rest of the group off, then tells the listeners.
 */
#include "platform/ui/toggle.hpp"

#include "platform/core/type_registry.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/toggle_group.hpp"

namespace ember {

void Toggle::Describe(TypeBuilder<Toggle>& t) {
    t.Base<Selectable>()
        .Field("isOn", &Toggle::isOn_)
        .Field("checkGraphic", &Toggle::checkGraphic)
        .Field("group", &Toggle::group)
        .Field("onChange", &Toggle::onChangeBindings)
        .Method("SetIsOn", &Toggle::SetIsOn);
}
EMBER_REGISTER_COMPONENT(Toggle);

void Toggle::OnCreate() { ShowCheck(); }

void Toggle::ShowCheck() {
    if (Graphic* check = checkGraphic.Get()) check->SetEnabled(isOn_);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* toggles = group.Get();
    // In such a group, tapping the only toggle that is on changes nothing and tells nobody.
    if (!on && toggles && !toggles->allowSwitchOff && !toggles->AnyOtherOn(*this)) return;
    // Stored before the others switch off, so their listeners already see this one on.
    isOn_ = on;
    ShowCheck();
    // The others switch off (and tell their listeners) before this one tells its own.
    if (on && toggles) toggles->SwitchOffOthers(*this, notify);
    if (!notify) return;
    InvokeBindings(onChangeBindings, isOn_);
    onChange.Invoke(isOn_);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnSilently(bool on) { Set(on, false); }

void Toggle::OnTap(const PointerInfo&) { Submit(); }

void Toggle::Submit() {
    if (IsUsable()) SetIsOn(!isOn_);
}

}  // namespace ember
