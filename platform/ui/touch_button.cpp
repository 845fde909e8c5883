/*
 * Turns presses on a widget into a held button action sent to the UiSystem. Send records the state
 * in held_, which release and disabling both check, so whichever comes first ends the action and
 * the other sends nothing.
 */
#include "platform/ui/touch_button.hpp"

#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/ui_system.hpp"

namespace ember {

void TouchButton::Describe(TypeBuilder<TouchButton>& t) { t.Field("action", &TouchButton::action); }
EMBER_REGISTER_COMPONENT(TouchButton);

void TouchButton::Send(bool down) {
    held_ = down;
    if (UiSystem* ui = GetWorld().Find<UiSystem>()) ui->SendActionButton(action, down);
}

void TouchButton::OnPress(const PointerInfo&) { Send(true); }

void TouchButton::OnRelease(const PointerInfo&) {
    if (held_) Send(false);
}

// A button hidden while held must not leave the action held.
void TouchButton::OnDisable() {
    if (held_) Send(false);
}

}  // namespace ember
