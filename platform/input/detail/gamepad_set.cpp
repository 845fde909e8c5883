/*
 * Keeps the last reported state of each pad and answers for all of them together, so whichever pad
 * is used drives the game. A pad is created by its first button or axis event; axis values are
 * stored raw, and the dead zone is applied when a stick is read.
 */
#include "platform/input/detail/gamepad_set.hpp"

#include <algorithm>
#include <cmath>

namespace ember::detail {
namespace {

float Held(const GamepadSet::Pad& pad, GamepadButton button) {
    return pad.held[button.index] ? 1.0f : 0.0f;
}

// Opposite directions cancel; diagonals read as (±1, ±1), and no dead zone applies.
Vector2 DpadValue(const GamepadSet::Pad& pad) {
    return {Held(pad, kDpadRight) - Held(pad, kDpadLeft), Held(pad, kDpadUp) - Held(pad, kDpadDown)};
}

Vector2 StickValue(const GamepadSet::Pad& pad, GamepadAxis x, GamepadAxis y, float deadZone) {
    // Devices report y down; the game's 2D values point up.
    Vector2 raw{pad.axes[x.index], -pad.axes[y.index]};
    float length = std::sqrt(raw.x * raw.x + raw.y * raw.y);
    if (length <= deadZone || length <= 0) return {0, 0};
    // With a dead zone of 0.2, a push of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5. A corner can be longer
    // than 1, hence the cap.
    float scaled = std::min(1.0f, (length - deadZone) / (1.0f - deadZone));
    return raw * (scaled / length);
}

Vector2 ValueOf(const GamepadSet::Pad& pad, GamepadStick stick, float deadZone) {
    switch (stick) {
        case GamepadStick::Left:
            return StickValue(pad, kLeftX, kLeftY, deadZone);
        case GamepadStick::Right:
            return StickValue(pad, kRightX, kRightY, deadZone);
        case GamepadStick::Dpad:
            return DpadValue(pad);
    }
    return {0, 0};
}

float LengthSquared(Vector2 v) {
    return v.x * v.x + v.y * v.y;
}

}  // namespace

void GamepadSet::Remove(int id) {
    std::erase_if(pads_, [id](const Pad& pad) { return pad.id == id; });
}

bool GamepadSet::IsHeld(GamepadButton button) const {
    return std::any_of(pads_.begin(), pads_.end(),
                       [button](const Pad& pad) { return pad.held[button.index]; });
}

Vector2 GamepadSet::Strongest(GamepadStick stick, float deadZone) const {
    Vector2 best{0, 0};
    for (const Pad& pad : pads_) {
        Vector2 value = ValueOf(pad, stick, deadZone);
        // Squared lengths compare the same way as lengths; on a tie the earlier pad stays.
        if (LengthSquared(value) > LengthSquared(best)) best = value;
    }
    return best;
}

// The reference holds only until a pad is added or removed.
GamepadSet::Pad& GamepadSet::PadFor(int id) {
    for (Pad& pad : pads_) {
        if (pad.id == id) return pad;
    }
    pads_.push_back(Pad{id, {}, {}});
    return pads_.back();
}

}  // namespace ember::detail
