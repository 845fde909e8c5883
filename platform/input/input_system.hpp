#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/frame_system.hpp"
#include "platform/core/math.hpp"
#include "platform/input/detail/gamepad_set.hpp"
#include "platform/input/input_action.hpp"
#include "platform/input/input_events.hpp"
#include "platform/input/keyboard.hpp"

namespace ember {

class BindingSet;
class Log;
class PointerHandler;

/// The input module: owns the actions and the keyboard state and, in step 1 of every frame, applies
/// the frame's input, then fires performed callbacks. The input comes either from a source it polls
/// itself (add it to the world as a system) or from whoever polls for it, through ApplyFrame once
/// per frame; not both. Provide it to the world as a service either way.
class InputSystem final : public FrameSystem {
public:
    explicit InputSystem(Log& log);
    ~InputSystem() override;

    /// Where frames come from; not owned. Null: PollInput does nothing and input comes through
    /// ApplyFrame.
    void SetSource(InputSource* source) { source_ = source; }
    /// Who gets pointer and widget events; not owned, may be null (widget events are then logged
    /// as dropped).
    void SetPointerHandler(PointerHandler* handler) { pointerHandler_ = handler; }

    /// A new action without bindings, or the existing one of that name (which must be of `kind`).
    InputAction& AddAction(std::string name, ActionKind kind);
    /// The action called `name`, or nullptr. Resolve once; don't look up every frame.
    InputAction* FindAction(std::string_view name) const;
    const std::vector<std::unique_ptr<InputAction>>& Actions() const { return actions_; }
    /// Gives every action of `bindings` its kind and bindings (making missing ones); actions the set
    /// does not name keep their subscriptions but lose their bindings.
    void ApplyBindings(const BindingSet& bindings);
    /// Gives one button action these keys and gamepad buttons (its other bindings stay); what is
    /// held is worked out again without a performance.
    void RebindButton(InputAction& action, std::vector<Key> keys, std::vector<GamepadButton> buttons);

    const Keyboard& GetKeyboard() const { return keyboard_; }
    /// Held on any gamepad at the end of this frame's input.
    bool GamepadButtonHeld(GamepadButton button) const { return gamepads_.IsHeld(button); }

    /// On-screen stick and buttons: the widget's contribution to an action, combined with the
    /// devices' (the strongest 2D value wins; a button is down while any source holds it). Takes
    /// effect in step 1, after the frame's pointer events: calls made later land in the next frame.
    void SetVirtualValue(InputAction& action, Vector2 value);
    void SetVirtualButton(InputAction& action, bool down);
    /// The same by action name; false (and a log warning) for an unknown action or the wrong kind.
    bool SetVirtualValue(std::string_view action, Vector2 value);
    bool SetVirtualButton(std::string_view action, bool down);

    /// True once a frame asked to quit (the window closed, or a script's quit).
    bool QuitRequested() const { return quitRequested_; }
    /// Frames applied so far; the next poll asks the source for this frame number.
    int FramesPolled() const { return framesPolled_; }
    /// How many times the gamepad in use (the last one that sent a button or stick) was unplugged;
    /// a level pauses when this grows.
    int GamepadInUseLosses() const { return gamepadInUseLosses_; }
    /// A gamepad sent a button or stick and has not been unplugged since: hints show its buttons.
    bool GamepadInUse() const { return gamepadInUse_ >= 0; }

    /// Step 1 of the frame: polls the source, if any, and applies its frame.
    void PollInput() override;
    /// Step 1 of the frame with input polled elsewhere: ends last frame's presses, applies
    /// `frame`, then the on-screen controls' changes, then fires the performed callbacks.
    void ApplyFrame(const InputFrame& frame);

private:
    struct VirtualChange {
        InputAction* action;
        Vector2 value;
        bool down;
    };

    void BeginFrame();
    void RefreshAll();
    void ApplyKeys(const std::vector<KeyEvent>& events);
    void ApplyGamepads(const InputFrame& frame);
    void ApplyActionEvent(const ActionEvent& event);
    void PassPointerEvents(const InputFrame& frame);
    void ApplyVirtualChanges();
    void FirePerformed();
    InputAction* FindOfKind(std::string_view name, ActionKind kind, std::string_view use);
    void WarnOnce(const std::string& what, const std::string& message);

    Log& log_;
    InputSource* source_ = nullptr;
    PointerHandler* pointerHandler_ = nullptr;
    std::vector<std::unique_ptr<InputAction>> actions_;
    Keyboard keyboard_;
    detail::GamepadSet gamepads_;
    std::vector<VirtualChange> virtualChanges_;
    std::vector<VirtualChange> applying_;
    std::vector<InputAction*> performed_;  // in the order they happened this frame
    std::set<std::string> warned_;
    int framesPolled_ = 0;
    bool quitRequested_ = false;
    int gamepadInUse_ = -1;
    int gamepadInUseLosses_ = 0;
};

}  // namespace ember
