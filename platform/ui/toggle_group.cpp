#include "platform/ui/toggle_group.hpp"

#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/toggle.hpp"

namespace ember {

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& t) { t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }
EMBER_REGISTER_COMPONENT(ToggleGroup);

// Members are found through their `group` fields, so a scene file has one place to say it.
bool ToggleGroup::AnyOtherOn(const Toggle& toggle) const {
    for (Toggle* member : GetWorld().FindAll<Toggle>(true)) {
        if (member != &toggle && member->group == this && member->IsOn()) return true;
    }
    return false;
}

Toggle* ToggleGroup::FirstOn() const {
    for (Toggle* member : GetWorld().FindAll<Toggle>(true)) {
        if (member->group == this && member->IsOn()) return member;
    }
    return nullptr;
}

void ToggleGroup::SwitchOffOthers(const Toggle& keep, bool notify) {
    for (Toggle* member : GetWorld().FindAll<Toggle>(true)) {
        if (member == &keep || member->group != this || !member->IsOn()) continue;
        // Bypass the group's own refusal: `keep` is on now.
        member->isOn_ = false;
        member->ShowCheck();
        if (!notify) continue;
        InvokeBindings(member->onChangeBindings, false);
        member->onChange.Invoke(false);
    }
}

}  // namespace ember
