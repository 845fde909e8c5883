#pragma once
#include <string>
#include <vector>

#include "platform/input/gamepad_control.hpp"
#include "platform/input/key.hpp"

namespace ember {

/// What an action reads as: a button (down or up) or a two-dimensional value (a stick).
enum class ActionKind { Button, Value2D };

/// Four keys that make a 2D value: x = right - left, y = up - down, so opposite keys cancel.
/// A missing key (no key) never counts as held.
struct KeyComposite {
    Key up, down, left, right;
    /// Scales diagonals to length 1 (otherwise they read as (±1, ±1)).
    bool normalize = false;
};

/// The devices that drive one action. Keys and buttons belong to button actions; composites
/// and sticks to 2D actions.
struct ActionBindings {
    std::vector<Key> keys;
    std::vector<GamepadButton> buttons;
    std::vector<KeyComposite> composites;
    std::vector<GamepadStick> sticks;
    /// Radial dead zone of the sticks, 0 to below 1, in units of full deflection.
    float deadZone = 0.2f;
};

/// One action of a bindings file, checked and ready to apply.
struct ActionDefinition {
    std::string name;
    ActionKind kind = ActionKind::Button;
    ActionBindings bindings;
};

}  // namespace ember
