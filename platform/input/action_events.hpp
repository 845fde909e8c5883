#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/event_list.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/input/input_action.hpp"
#include "platform/input/input_action_ref.hpp"

namespace ember {

/// Calls the methods bound in level data each time an input action is performed (the pause key
/// opening the pause menu), while the component is enabled and its object active.
class ActionEvents final : public Behaviour {
public:
    InputActionRef action;
    EventList onPerformed;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<ActionEvents>& t);

private:
    InputAction* subscribedTo_ = nullptr;
    InputAction::SubscriptionId subscription_ = 0;
};

}  // namespace ember
