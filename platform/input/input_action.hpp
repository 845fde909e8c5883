#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/input/action_bindings.hpp"

namespace ember {

class Keyboard;
namespace detail {
class GamepadSet;
}

/// A named input action ("move", "jump") that keys, gamepads, touch widgets and input scripts
/// drive alike. Actions belong to the InputSystem, live as long as it does, and change only in
/// step 1 of the frame; reads during the rest of the frame see that frame's state.
class InputAction final {
public:
    /// Called when the action is performed: a button going down, or a 2D value changing to
    /// something other than (0, 0).
    using PerformedCallback = std::function<void(const InputAction&)>;
    /// Names one subscription of this action; 0 is never handed out.
    using SubscriptionId = std::uint64_t;

    /// Made by InputSystem::AddAction.
    InputAction(std::string name, ActionKind kind);
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& Name() const { return name_; }
    ActionKind Kind() const { return kind_; }
    const ActionBindings& Bindings() const { return bindings_; }

    /// A 2D action's value (each component -1 to 1, y up); a button reads (1, 0) while down.
    Vector2 ReadVector2() const {
        return kind_ == ActionKind::Value2D ? value_ : Vector2(down_ ? 1.0f : 0.0f, 0.0f);
    }
    /// A button is down, or a 2D value is not (0, 0).
    bool IsPressed() const { return down_; }
    /// Went down (or away from (0, 0)) during this frame's input, even if it came back since.
    bool WasPressedThisFrame() const { return pressedThisFrame_; }
    /// Went up (or back to (0, 0)) during this frame's input.
    bool WasReleasedThisFrame() const { return releasedThisFrame_; }
    /// Let go this frame by something held (a key, a gamepad or on-screen button, a scripted
    /// hold): a scripted one-frame press coming back up does not count, as it has no length.
    bool WasLetGoThisFrame() const { return releasedThisFrame_ && !pulseEnding_; }

    /// Adds `callback` to the performed callbacks; they run in step 1, in subscription order.
    /// Safe inside a callback: the new one is first called on the next performance.
    SubscriptionId Subscribe(PerformedCallback callback);
    /// The same, but the callback is dropped, never called, once `owner` has been destroyed.
    SubscriptionId Subscribe(Component& owner, PerformedCallback callback);
    /// Removes a subscription (safe inside a callback, also its own); false when `id` is not one
    /// of this action's live subscriptions.
    bool Unsubscribe(SubscriptionId id);
    /// Live subscriptions (those of destroyed owners still count until the next performance).
    std::size_t SubscriberCount() const;

private:
    friend class InputSystem;

    struct Subscription {
        SubscriptionId id = 0;
        PerformedCallback callback;
        Ref<Component> owner;
        bool owned = false;
        bool removed = false;
    };

    SubscriptionId Add(PerformedCallback callback, Component* owner);
    void SettleSubscriptions();

    // The InputSystem's side: devices and scripts change the action only through these.
    void Rebind(ActionKind kind, ActionBindings bindings);
    void BeginFrame();
    /// Recomputes the state from every source; true when that performed the action.
    bool Refresh(const Keyboard& keyboard, const detail::GamepadSet& pads);
    void FirePerformed();
    bool ComputeDown(const Keyboard& keyboard, const detail::GamepadSet& pads) const;
    Vector2 ComputeValue(const Keyboard& keyboard, const detail::GamepadSet& pads) const;
    bool SetDown(bool down);
    bool SetValue(Vector2 value);

    std::string name_;
    ActionKind kind_;
    ActionBindings bindings_;

    Vector2 value_{0, 0};
    bool down_ = false;
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;

    // Sources that are not devices: input scripts and on-screen widgets.
    bool scriptHeld_ = false;
    bool scriptPulse_ = false;  // a scripted press: down this frame, up the next
    bool pulseEnding_ = false;  // last frame's scripted press comes back up this frame
    Vector2 scriptValue_{0, 0};
    bool virtualDown_ = false;
    Vector2 virtualValue_{0, 0};

    std::vector<Subscription> subscriptions_;
    std::vector<Subscription> adding_;  // made during callbacks; joins when they are done
    int firing_ = 0;
    SubscriptionId nextId_ = 1;
};

}  // namespace ember
