#pragma once
#include <array>
#include <bitset>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/input/gamepad_control.hpp"

namespace ember::detail {

/// The held buttons and axis positions of every gamepad seen so far.
class GamepadSet final {
public:
    struct Pad {
        int id = 0;
        std::bitset<kGamepadButtonCount> held;
        std::array<float, kGamepadAxisCount> axes{};
    };

    void SetButton(int id, GamepadButton button, bool down) { PadFor(id).held[button.index] = down; }
    void SetAxis(int id, GamepadAxis axis, float value) { PadFor(id).axes[axis.index] = value; }
    /// Forgets an unplugged pad, so nothing it held stays held.
    void Remove(int id);

    /// Held on any pad.
    bool IsHeld(GamepadButton button) const;
    /// The strongest value of `stick` over all pads, y up; sticks get a radial dead zone of
    /// `deadZone` (0 to 1) and are rescaled so that the edge of the dead zone reads as 0.
    Vector2 Strongest(GamepadStick stick, float deadZone) const;

private:
    Pad& PadFor(int id);

    std::vector<Pad> pads_;  // a handful at most; grows only when a new pad shows up
};

}  // namespace ember::detail
