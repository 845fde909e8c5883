/*
 * Turns a frame's raw events into the state of named actions, then runs the callbacks of those
 * that were performed. ApplyFrame sets the order: last frame's presses end, then keys, gamepads,
 * scripted events, pointer events and on-screen changes are applied, and callbacks run last.
 * Events update the keyboard, the gamepads or an action's own fields, and the actions concerned
 * are then refreshed; one whose Refresh returns true is queued in performed_. On-screen controls
 * go through a queue of their own, emptied after the pointer events, so calls the pointer handler
 * makes while receiving them still count in the same frame.
 */
#include "platform/input/input_system.hpp"


#include "platform/input/binding_set.hpp"
#include "platform/input/pointer_handler.hpp"
#include "platform/system/assertion.hpp"
#include "platform/system/log.hpp"
#include "platform/system/quoted_text.hpp"

namespace ember {
namespace {

// Whatever is not Button reads as "2D value", so a third kind would need its own text here.
std::string_view KindName(ActionKind kind) {
    return kind == ActionKind::Button ? "button" : "2D value";
}

std::string_view EventUse(ActionEvent::Kind kind) {
    switch (kind) {
        case ActionEvent::Kind::Axis:
            return "a scripted axis";
        case ActionEvent::Kind::Press:
            return "a scripted press";
        case ActionEvent::Kind::Hold:
            return "a scripted hold";
        case ActionEvent::Kind::Release:
            return "a scripted release";
    }
    // Reached only when `kind` holds none of the values above; with no default case, compilers can
    // warn about an enumerator left out.
    return "a scripted change";
}

std::string WidgetText(const WidgetEvent& event) {
    return (event.kind == WidgetEvent::Kind::Click ? "click " : "drag ") + ShortPrefix(event.path);
}

}  // namespace

InputSystem::InputSystem(Log& log) : log_(log) {
    // Room for a busy frame, so that steady play does not allocate.
    performed_.reserve(32);
    // Both lists get the same room because ApplyVirtualChanges swaps them, and each takes over the
    // other's storage.
    virtualChanges_.reserve(16);
    applying_.reserve(16);
}

InputSystem::~InputSystem() = default;

InputAction& InputSystem::AddAction(std::string name, ActionKind kind) {
    if (InputAction* existing = FindAction(name)) {
        EMBER_ASSERT(existing->Kind() == kind, "an action of this name exists with another kind");
        return *existing;
    }
    // Growing actions_ moves only the owning pointers, so references and pointers to actions
    // handed out earlier stay valid.
    actions_.push_back(std::make_unique<InputAction>(std::move(name), kind));
    return *actions_.back();
}

InputAction* InputSystem::FindAction(std::string_view name) const {
    for (const auto& action : actions_) {
        if (action->Name() == name) return action.get();
    }
    return nullptr;
}

void InputSystem::ApplyBindings(const BindingSet& bindings) {
    for (const auto& action : actions_) action->Rebind(action->Kind(), {});
    for (const ActionDefinition& definition : bindings.Actions()) {
        // Looked up before AddAction because the set may give an existing action another kind,
        // which AddAction would refuse with its assertion.
        InputAction* action = FindAction(definition.name);
        if (!action) action = &AddAction(definition.name, definition.kind);
        action->Rebind(definition.kind, definition.bindings);
    }
    // New bindings change what is held, but nobody pressed anything: no performances.
    RefreshAll();
    // Empties the whole list, so performances queued earlier in the same frame go too;
    // RebindButton leaves them in place.
    performed_.clear();
}

void InputSystem::RebindButton(InputAction& action, std::vector<Key> keys, std::vector<GamepadButton> buttons) {
    EMBER_ASSERT(action.Kind() == ActionKind::Button, "keys and buttons are rebound on a button action");
    // Starts from a copy of the current bindings, so whatever is not a key or gamepad button
    // survives the Rebind.
    ActionBindings bindings = action.Bindings();
    bindings.keys = std::move(keys);
    bindings.buttons = std::move(buttons);
    action.Rebind(ActionKind::Button, std::move(bindings));
    // Only this action's state moves; a performance another action had this frame stays.
    action.Refresh(keyboard_, gamepads_);
}

void InputSystem::SetVirtualValue(InputAction& action, Vector2 value) {
    EMBER_ASSERT(action.Kind() == ActionKind::Value2D, "a virtual stick drives a 2D action");
    virtualChanges_.push_back({&action, value, false});
}

// Changes queue up instead of overwriting each other: true then false within one frame are applied
// as two steps, each with its own Refresh, so a quick tap still goes down and up.
void InputSystem::SetVirtualButton(InputAction& action, bool down) {
    EMBER_ASSERT(action.Kind() == ActionKind::Button, "a virtual button drives a button action");
    virtualChanges_.push_back({&action, {0, 0}, down});
}

bool InputSystem::SetVirtualValue(std::string_view action, Vector2 value) {
    InputAction* found = FindOfKind(action, ActionKind::Value2D, "an on-screen stick");
    if (found) SetVirtualValue(*found, value);
    return found != nullptr;
}

bool InputSystem::SetVirtualButton(std::string_view action, bool down) {
    InputAction* found = FindOfKind(action, ActionKind::Button, "an on-screen button");
    if (found) SetVirtualButton(*found, down);
    return found != nullptr;
}

// ApplyFrame advances the counter after the poll, so the first poll asks for frame 0 and the
// second for frame 1.
void InputSystem::PollInput() {
    if (source_) ApplyFrame(source_->Poll(framesPolled_));
}

void InputSystem::ApplyFrame(const InputFrame& frame) {
    BeginFrame();
    ApplyKeys(frame.keys);
    ApplyGamepads(frame);
    for (const ActionEvent& event : frame.actions) ApplyActionEvent(event);
    PassPointerEvents(frame);
    if (frame.quit) quitRequested_ = true;
    // Counted before the callbacks run, so a callback during the first frame already reads
    // FramesPolled() as 1.
    ++framesPolled_;
    ApplyVirtualChanges();
    FirePerformed();
}

void InputSystem::BeginFrame() {
    keyboard_.BeginFrame();
    // Every action begins the frame before the first is refreshed. What the refresh queues fires
    // at the end of this frame, ahead of performances from its events.
    for (const auto& action : actions_) action->BeginFrame();
    // Last frame's scripted presses end here, before this frame's input.
    RefreshAll();
}

// Every change is applied on its own, in order, so that a key pressed and released within one
// frame still performs its action and still counts as pressed this frame.
void InputSystem::RefreshAll() {
    // The list keeps duplicates: an action performed twice in one frame is queued twice and fires
    // twice.
    for (const auto& action : actions_) {
        if (action->Refresh(keyboard_, gamepads_)) performed_.push_back(action.get());
    }
}

void InputSystem::ApplyKeys(const std::vector<KeyEvent>& events) {
    for (const KeyEvent& event : events) {
        std::optional<Key> key = FindKey(event.key);
        if (!key) {
            WarnOnce("key " + event.key, "input: unknown key " + QuotedPrefix(event.key) + " ignored");
            continue;
        }
        if (keyboard_.Apply(*key, event.kind == KeyEvent::Kind::Down)) RefreshAll();
    }
}

// Buttons come first, then axes, then removals. If gamepad 0 sends a button and is removed in the
// same frame, it becomes the one in use and then counts as a loss.
void InputSystem::ApplyGamepads(const InputFrame& frame) {
    for (const GamepadButtonEvent& event : frame.gamepadButtons) {
        std::optional<GamepadButton> button = FindGamepadButton(event.button);
        if (!button) {
            WarnOnce("button " + event.button,
                     "input: unknown gamepad button " + QuotedPrefix(event.button) + " ignored");
            continue;
        }
        gamepads_.SetButton(event.gamepad, *button, event.kind == GamepadButtonEvent::Kind::Down);
        // Any recognised button event claims the gamepad, a release included; an unknown name has
        // already been skipped and changes nothing.
        gamepadInUse_ = event.gamepad;
        RefreshAll();
    }
    for (const GamepadAxisEvent& event : frame.gamepadAxes) {
        std::optional<GamepadAxis> axis = FindGamepadAxis(event.axis);
        if (!axis) {
            WarnOnce("axis " + event.axis, "input: unknown gamepad axis " + QuotedPrefix(event.axis) + " ignored");
            continue;
        }
        gamepads_.SetAxis(event.gamepad, *axis, event.value);
        gamepadInUse_ = event.gamepad;
        RefreshAll();
    }
    for (int gamepad : frame.gamepadsRemoved) {
        if (gamepad == gamepadInUse_) {
            ++gamepadInUseLosses_;
            // Back to no gamepad, so a second removal of the same one is not counted again until
            // it sends something.
            gamepadInUse_ = -1;
        }
        gamepads_.Remove(gamepad);
        RefreshAll();
    }
}

void InputSystem::ApplyActionEvent(const ActionEvent& event) {
    bool isAxis = event.kind == ActionEvent::Kind::Axis;
    InputAction* action =
        FindOfKind(event.action, isAxis ? ActionKind::Value2D : ActionKind::Button, EventUse(event.kind));
    if (!action) return;
    switch (event.kind) {
        case ActionEvent::Kind::Axis:
            action->scriptValue_ = event.value;
            break;
        // Press sets a flag of its own, so a Release later in the same frame clears only what Hold
        // set.
        case ActionEvent::Kind::Press:
            action->scriptPulse_ = true;
            break;
        case ActionEvent::Kind::Hold:
            action->scriptHeld_ = true;
            break;
        case ActionEvent::Kind::Release:
            action->scriptHeld_ = false;
            break;
    }
    if (action->Refresh(keyboard_, gamepads_)) performed_.push_back(action);
}

void InputSystem::PassPointerEvents(const InputFrame& frame) {
    // Without a handler, pointer events are dropped silently, while each widget event is logged
    // every time, not through WarnOnce.
    if (!pointerHandler_) {
        for (const WidgetEvent& event : frame.widgets) {
            log_.Warning("input: no pointer handler; " + WidgetText(event) + " dropped");
        }
        return;
    }
    for (const PointerEvent& event : frame.pointer) pointerHandler_->OnPointer(event);
    for (const WidgetEvent& event : frame.widgets) pointerHandler_->OnWidget(event);
}

void InputSystem::ApplyVirtualChanges() {
    // Swapped out first: a change made while these apply belongs to the next frame.
    applying_.swap(virtualChanges_);
    for (const VirtualChange& change : applying_) {
        InputAction& action = *change.action;
        // Both fields are written whatever the kind; the one that does not apply carries the zero
        // or false its setter put there.
        action.virtualValue_ = change.value;
        action.virtualDown_ = change.down;
        if (action.Refresh(keyboard_, gamepads_)) performed_.push_back(&action);
    }
    applying_.clear();
}

// Callbacks run in queue order once all input is applied, so for a key tapped within the frame
// they find it already up.
void InputSystem::FirePerformed() {
    // Index loop: nothing adds to the list while callbacks run, but it keeps that a non-issue.
    for (std::size_t i = 0; i < performed_.size(); ++i) performed_[i]->FirePerformed();
    performed_.clear();
}

// The warning is keyed by name, not by `use`: a scripted press and an on-screen button asking for
// the same missing action give one warning, worded for whichever came first. A press on a 2D
// action reads "is a 2D value; a scripted press needs a button".
InputAction* InputSystem::FindOfKind(std::string_view name, ActionKind kind, std::string_view use) {
    InputAction* action = FindAction(name);
    if (action && action->Kind() == kind) return action;
    const std::string shown(name);
    if (!action) {
        WarnOnce("action " + shown, "input: no action " + QuotedPrefix(shown) + " for " + std::string(use));
    } else {
        WarnOnce("kind " + shown, "input: action " + QuotedPrefix(shown) + " is a " +
                                      std::string(KindName(action->Kind())) + "; " + std::string(use) +
                                      " needs a " + std::string(KindName(kind)));
    }
    return nullptr;
}

// `what` is the identity, not the message. Its prefix keeps an unknown key and an unknown axis of
// the same name apart, so each is told once.
void InputSystem::WarnOnce(const std::string& what, const std::string& message) {
    if (warned_.insert(what).second) log_.Warning(message);
}

}  // namespace ember
