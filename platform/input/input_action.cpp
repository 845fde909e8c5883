/*
 * Works out an action's state from its bindings, scripted input and on-screen input, and runs its
 * callbacks. In a frame, BeginFrame clears the edge flags, Refresh recomputes the state and
 * reports whether the action was performed, and FirePerformed then calls the subscribers.
 * Subscribing and unsubscribing may happen inside those callbacks, so while `firing_` is above 0
 * changes are parked and SettleSubscriptions applies them at the end.
 */
#include "platform/input/input_action.hpp"

#include <algorithm>
#include <cmath>

#include "platform/input/detail/gamepad_set.hpp"
#include "platform/input/keyboard.hpp"

namespace ember {
namespace {

float LengthSquared(Vector2 v) {
    return v.x * v.x + v.y * v.y;
}

void KeepStronger(Vector2& best, Vector2 candidate) {
    // A tie keeps `best`, so of two equally strong sources the one looked at first wins.
    if (LengthSquared(candidate) > LengthSquared(best)) best = candidate;
}

Vector2 CompositeValue(const KeyComposite& composite, const Keyboard& keyboard) {
    auto held = [&keyboard](Key key) { return keyboard.IsHeld(key) ? 1.0f : 0.0f; };
    // Opposite keys cancel: left and right held together give 0.
    Vector2 value{held(composite.right) - held(composite.left), held(composite.up) - held(composite.down)};
    // A diagonal (1, 1) is about 1.41 long; scaled it becomes about (0.71, 0.71), as long as one
    // key alone gives.
    if (composite.normalize && value.x != 0 && value.y != 0) value *= 1.0f / std::sqrt(2.0f);
    return value;
}

}  // namespace

InputAction::InputAction(std::string name, ActionKind kind) : name_(std::move(name)), kind_(kind) {}

InputAction::SubscriptionId InputAction::Subscribe(PerformedCallback callback) {
    return Add(std::move(callback), nullptr);
}

InputAction::SubscriptionId InputAction::Subscribe(Component& owner, PerformedCallback callback) {
    return Add(std::move(callback), &owner);
}

InputAction::SubscriptionId InputAction::Add(PerformedCallback callback, Component* owner) {
    SubscriptionId id = nextId_++;
    // While callbacks run, the list they walk must not grow (it would move the running callback).
    (firing_ > 0 ? adding_ : subscriptions_)
        .push_back(Subscription{id, std::move(callback), Ref<Component>(owner), owner != nullptr, false});
    return id;
}

bool InputAction::Unsubscribe(SubscriptionId id) {
    auto matches = [id](const Subscription& s) { return s.id == id && !s.removed; };
    // Entries still waiting in `adding_` are not being walked, so they can be erased at once even
    // during a callback.
    if (std::erase_if(adding_, matches) > 0) return true;
    auto it = std::find_if(subscriptions_.begin(), subscriptions_.end(), matches);
    if (it == subscriptions_.end()) return false;
    // Mid-callback the entry may be the one running; it is only marked and swept afterwards.
    if (firing_ > 0)
        it->removed = true;
    else
        subscriptions_.erase(it);
    return true;
}

std::size_t InputAction::SubscriberCount() const {
    auto live = std::count_if(subscriptions_.begin(), subscriptions_.end(),
                              [](const Subscription& s) { return !s.removed; });
    return static_cast<std::size_t>(live) + adding_.size();
}

void InputAction::FirePerformed() {
    // A count rather than a flag, so a nested call does not settle the list that the outer one is
    // still walking.
    ++firing_;
    for (Subscription& subscription : subscriptions_) {
        if (subscription.removed) continue;
        // `owned` tells a destroyed owner from none at all: in both cases `owner` is empty, but
        // only the first ends the subscription.
        if (subscription.owned && !subscription.owner) {
            subscription.removed = true;
            continue;
        }
        subscription.callback(*this);
    }
    if (--firing_ == 0) SettleSubscriptions();
}

void InputAction::SettleSubscriptions() {
    // Sweeping first and appending after keeps the remaining entries in subscription order.
    std::erase_if(subscriptions_, [](const Subscription& s) { return s.removed; });
    for (Subscription& added : adding_) subscriptions_.push_back(std::move(added));
    adding_.clear();
}

void InputAction::Rebind(ActionKind kind, ActionBindings bindings) {
    // With the same kind the state carries over to the new bindings; a value of the other kind
    // would mean nothing, so it is dropped.
    if (kind != kind_) {
        kind_ = kind;
        value_ = scriptValue_ = virtualValue_ = Vector2(0, 0);
        down_ = scriptHeld_ = virtualDown_ = false;
    }
    bindings_ = std::move(bindings);
}

void InputAction::BeginFrame() {
    pressedThisFrame_ = false;
    releasedThisFrame_ = false;
    // A scripted press during frame 5 is down in that frame; frame 6 moves it to `pulseEnding_`,
    // so its release is not taken for a held control being let go.
    pulseEnding_ = scriptPulse_;
    scriptPulse_ = false;
}

bool InputAction::Refresh(const Keyboard& keyboard, const detail::GamepadSet& pads) {
    if (kind_ == ActionKind::Button) return SetDown(ComputeDown(keyboard, pads));
    return SetValue(ComputeValue(keyboard, pads));
}

bool InputAction::ComputeDown(const Keyboard& keyboard, const detail::GamepadSet& pads) const {
    if (scriptHeld_ || scriptPulse_ || virtualDown_) return true;
    auto keyHeld = [&keyboard](Key key) { return keyboard.IsHeld(key); };
    auto buttonHeld = [&pads](GamepadButton button) { return pads.IsHeld(button); };
    return std::any_of(bindings_.keys.begin(), bindings_.keys.end(), keyHeld) ||
           std::any_of(bindings_.buttons.begin(), bindings_.buttons.end(), buttonHeld);
}

Vector2 InputAction::ComputeValue(const Keyboard& keyboard, const detail::GamepadSet& pads) const {
    Vector2 best = scriptValue_;
    KeepStronger(best, virtualValue_);
    for (const KeyComposite& composite : bindings_.composites)
        KeepStronger(best, CompositeValue(composite, keyboard));
    for (GamepadStick stick : bindings_.sticks) KeepStronger(best, pads.Strongest(stick, bindings_.deadZone));
    return best;
}

bool InputAction::SetDown(bool down) {
    // No change means no edge and no callback, so a button held for many frames performs once.
    if (down == down_) return false;
    down_ = down;
    (down ? pressedThisFrame_ : releasedThisFrame_) = true;
    return down;
}

bool InputAction::SetValue(Vector2 value) {
    if (value == value_) return false;
    value_ = value;
    bool nonZero = value.x != 0 || value.y != 0;
    // The flags mark only leaving or reaching (0, 0). Going from (0.5, 0) to (0.7, 0) sets
    // neither, yet still returns true and so performs the action.
    if (nonZero != down_) {
        down_ = nonZero;
        (nonZero ? pressedThisFrame_ : releasedThisFrame_) = true;
    }
    return nonZero;
}

}  // namespace ember
