/*
 * Passes an action's performed event on to onPerformed, holding one subscription from OnEnable to
 * OnDisable.
 */
#include "platform/input/action_events.hpp"

namespace ember {

void ActionEvents::OnEnable() {
    subscribedTo_ = action.Get(GetWorld());
    if (!subscribedTo_) return;
    subscription_ = subscribedTo_->Subscribe(*this, [this](const InputAction&) { onPerformed.Invoke(); });
}

void ActionEvents::OnDisable() {
    // Uses the action kept from OnEnable, not a new lookup, because the id belongs to it.
    if (subscribedTo_) subscribedTo_->Unsubscribe(subscription_);
    subscribedTo_ = nullptr;
    subscription_ = 0;
}

void ActionEvents::Describe(TypeBuilder<ActionEvents>& t) {
    t.Field("action", &ActionEvents::action).Field("onPerformed", &ActionEvents::onPerformed);
}

EMBER_REGISTER_COMPONENT(ActionEvents);

}  // namespace ember
