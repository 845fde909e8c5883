/*
 * Resolves an action by name on first use and keeps the pointer, relying on actions living as long
 * as their InputSystem.
 */
#include "platform/input/input_action_ref.hpp"

#include "platform/core/world.hpp"
#include "platform/input/input_system.hpp"
#include "platform/system/log.hpp"

namespace ember {

InputAction* InputActionRef::Get(World& world) const {
    if (action_) return action_;
    InputSystem* input = world.Find<InputSystem>();
    if (input && !name_.empty()) action_ = input->FindAction(name_);
    // A failed lookup is tried again on later calls, but logged once.
    if (!action_ && !warned_) {
        warned_ = true;
        world.GetLog().Warning("no input action named \"" + name_ + "\"");
    }
    return action_;
}

}  // namespace ember
