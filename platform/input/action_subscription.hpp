#pragma once
#include <functional>

#include "platform/input/input_action.hpp"

namespace ember {

class Component;
class InputActionRef;

/// One component's subscription to an action's performed event, made when the component is
/// enabled and dropped when it is disabled, so a switched-off lever or chest ignores presses.
class ActionSubscription final {
public:
    /// Subscribes `onPress` to `action`'s performed event on behalf of `owner`; a missing
    /// action (empty or unknown name, warned about by the lookup) subscribes nothing.
    void Listen(Component& owner, const InputActionRef& action, std::function<void()> onPress);
    /// Drops the subscription, if any.
    void Stop();

private:
    InputAction* action_ = nullptr;
    InputAction::SubscriptionId id_ = 0;
};

}  // namespace ember
