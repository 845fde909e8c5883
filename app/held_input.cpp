/*
 * Boils a stream of input frames down to what is still held, and turns that back into events. Fold
 * must see the frames in order, since a release only undoes an earlier press. StartingWith then
 * builds a first frame that presses everything still held, ahead of the given frame's own events.
 */
#include "app/held_input.hpp"

namespace ember {

void HeldInput::Fold(const InputFrame& frame) {
    for (const KeyEvent& key : frame.keys) {
        if (key.kind == KeyEvent::Kind::Down) keys_.insert(key.key);
        else keys_.erase(key.key);
    }
    for (const PointerEvent& pointer : frame.pointer) {
        // A move counts only for a finger that is already down; a hovering pointer is not added.
        if (pointer.kind == PointerEvent::Kind::Down) pointers_[pointer.finger] = pointer.position;
        else if (pointer.kind == PointerEvent::Kind::Up) pointers_.erase(pointer.finger);
        else if (auto held = pointers_.find(pointer.finger); held != pointers_.end()) held->second = pointer.position;
    }
    for (const GamepadButtonEvent& button : frame.gamepadButtons) {
        if (button.kind == GamepadButtonEvent::Kind::Down) buttons_.insert({button.gamepad, button.button});
        else buttons_.erase({button.gamepad, button.button});
    }
    for (const GamepadAxisEvent& axis : frame.gamepadAxes) {
        // Zero is rest, so the entry goes and StartingWith sends no event for it.
        if (axis.value == 0) axes_.erase({axis.gamepad, axis.axis});
        else axes_[{axis.gamepad, axis.axis}] = axis.value;
    }
    // Runs after the buttons and axes above, so what an unplugged gamepad sent in this same frame
    // is dropped too.
    for (int gamepad : frame.gamepadsRemoved) {
        std::erase_if(buttons_, [&](const auto& held) { return held.first == gamepad; });
        std::erase_if(axes_, [&](const auto& held) { return held.first.first == gamepad; });
    }
    for (const ActionEvent& action : frame.actions) {
        switch (action.kind) {
            case ActionEvent::Kind::Hold: actions_.insert(action.action); break;
            case ActionEvent::Kind::Release: actions_.erase(action.action); break;
            case ActionEvent::Kind::Axis:
                if (action.value == Vector2(0, 0)) actionAxes_.erase(action.action);
                else actionAxes_[action.action] = action.value;
                break;
            // A press is over at once and leaves nothing held.
            case ActionEvent::Kind::Press: break;
        }
    }
}

// `frame` must not be folded in yet, or its own presses would appear twice. Held events go first:
// if a held key is released in `frame`, the result has its Down and then the release, ending
// released.
InputFrame HeldInput::StartingWith(const InputFrame& frame) const {
    InputFrame start;
    for (const std::string& key : keys_) start.keys.push_back({key, KeyEvent::Kind::Down});
    for (const auto& [finger, where] : pointers_) {
        start.pointer.push_back({PointerEvent::Kind::Down, where, finger});
    }
    for (const auto& [gamepad, button] : buttons_) {
        start.gamepadButtons.push_back({gamepad, button, GamepadButtonEvent::Kind::Down});
    }
    for (const auto& [axis, value] : axes_) start.gamepadAxes.push_back({axis.first, axis.second, value});
    for (const std::string& action : actions_) start.actions.push_back({ActionEvent::Kind::Hold, action, {0, 0}});
    for (const auto& [action, value] : actionAxes_) start.actions.push_back({ActionEvent::Kind::Axis, action, value});
    auto append = [](auto& to, const auto& from) { to.insert(to.end(), from.begin(), from.end()); };
    append(start.keys, frame.keys);
    append(start.pointer, frame.pointer);
    append(start.actions, frame.actions);
    append(start.widgets, frame.widgets);
    append(start.gamepadButtons, frame.gamepadButtons);
    append(start.gamepadAxes, frame.gamepadAxes);
    append(start.gamepadsRemoved, frame.gamepadsRemoved);
    start.quit = frame.quit;
    return start;
}

}  // namespace ember
