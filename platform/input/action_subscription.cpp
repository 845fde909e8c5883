/*
 * Holds at most one subscription to an action, which Listen replaces and Stop drops.
 */
#include "platform/input/action_subscription.hpp"

#include <utility>

#include "platform/core/component.hpp"
#include "platform/input/input_action_ref.hpp"

namespace ember {

void ActionSubscription::Listen(Component& owner, const InputActionRef& action, std::function<void()> onPress) {
    // Dropped first, so that a second Listen does not leave the old subscription running with its
    // id lost.
    Stop();
    action_ = action.Get(owner.GetWorld());
    if (!action_) return;
    id_ = action_->Subscribe(owner, [press = std::move(onPress)](const InputAction&) { press(); });
}

void ActionSubscription::Stop() {
    if (action_) action_->Unsubscribe(id_);
    action_ = nullptr;
    id_ = 0;
}

}  // namespace ember
