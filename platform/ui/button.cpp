/*
 * Routes taps through Click(), which runs scene bindings before code listeners.
 */
#include "platform/ui/button.hpp"

#include "platform/core/type_registry.hpp"

namespace ember {

void Button::Describe(TypeBuilder<Button>& t) {
    t.Base<Selectable>().Field("onClick", &Button::onClickBindings).Method("Click", &Button::Click);
}
EMBER_REGISTER_COMPONENT(Button);

void Button::Click() {
    // Tested once: a binding that disables the button does not stop onClick.
    if (!IsUsable()) return;
    InvokeBindings(onClickBindings);
    onClick.Invoke();
}

void Button::OnTap(const PointerInfo&) { Click(); }

}  // namespace ember
