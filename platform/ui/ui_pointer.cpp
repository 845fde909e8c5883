// The pointer half of UiSystem: hover, press, tap and drag dispatch.
#include <algorithm>
#include <string>

#include "platform/core/scene_object.hpp"
#include "platform/core/world.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/rectangle.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/system/quoted_text.hpp"
#include "platform/ui/ui_system.hpp"

namespace ember {

namespace {

// A switched-off receiver does not count, so the search in ReceiverAt goes past its object to a
// parent that can still take the event.
bool HasReceiver(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (component->IsAlive() && component->IsActiveAndEnabled() &&
            dynamic_cast<PointerReceiver*>(component.get())) {
            return true;
        }
    }
    return false;
}

bool Contains(const std::vector<Ref<SceneObject>>& chain, const SceneObject* object) {
    return std::any_of(chain.begin(), chain.end(), [&](const Ref<SceneObject>& entry) { return entry == object; });
}

// Counts an object as above itself. Either pointer may be null, and the answer is then false.
bool IsAtOrAbove(const SceneObject* upper, const SceneObject* lower) {
    for (const SceneObject* o = lower; o; o = o->Parent()) {
        if (o == upper) return true;
    }
    return false;
}

std::string Describe(const WidgetEvent& event) {
    if (event.kind == WidgetEvent::Kind::Click) return "click " + ShortPrefix(event.path);
    return "drag " + ShortPrefix(event.path) + " " + std::to_string(event.offset.x) + " " + std::to_string(event.offset.y);
}

// Fingers 0 and 1 share the press record primary_, which alone drives hover and focus. From 2 up,
// each finger gets its own record in PressOf.
bool IsPrimary(int finger) { return finger <= 1; }

}  // namespace

// Climbs from the hit graphic's object to the nearest object with a live, enabled receiver, so
// pressing a picture inside a button reaches the button. A null hit gives null.
SceneObject* UiSystem::ReceiverAt(SceneObject* hit) const {
    for (SceneObject* object = hit; object; object = object->Parent()) {
        if (HasReceiver(*object)) return object;
    }
    return nullptr;
}

// Calls every enabled receiver on this one object and does not climb to its parents. The enabled
// check is made just before each call, so an earlier receiver can switch off a later one, and a
// component appended during the loop is still reached.
template <class Call>
void UiSystem::Send(SceneObject* object, const PointerInfo& info, Call call) {
    if (!object) return;
    Ref<SceneObject> alive(object);
    // Index loop, checked after every call: a handler may add components or destroy the object.
    for (std::size_t i = 0; alive && i < object->Components().size(); ++i) {
        Component* component = object->Components()[i].get();
        if (!component->IsAlive() || !component->IsActiveAndEnabled()) continue;
        if (auto* receiver = dynamic_cast<PointerReceiver*>(component)) call(*receiver, info);
    }
}

// Copies the press as it stands now, so the moment of the call matters: Move sets dragging before
// building the info for OnDragStart, and PointerUp builds its info before clearing the flags. Move
// fills in delta afterwards.
PointerInfo UiSystem::Info(const Press& press, Vector2 screen, SceneObject* hit) const {
    PointerInfo info;
    info.position = screen;
    info.pressPosition = press.pressPosition;
    info.hit = hit;
    info.dragging = press.dragging;
    return info;
}

SceneObject* UiSystem::Hovered() const { return hoverChain_.empty() ? nullptr : hoverChain_.front().Get(); }

// Compares the old and new chains from the hit object up to the root and tells just the
// differences. Going from child A to its sibling B under parent P sends OnHoverEnd to A and
// OnHoverStart to B, while P hears nothing. Ends go out before starts, and Hovered() keeps giving
// the old object until the swap at the end.
void UiSystem::UpdateHover(Vector2 screen) {
    SceneObject* hit = Raycast(screen);
    newChain_.clear();
    for (SceneObject* object = hit; object; object = object->Parent()) newChain_.emplace_back(object);
    PointerInfo info = Info(primary_, screen, hit);
    for (const Ref<SceneObject>& old : hoverChain_) {
        if (old && !Contains(newChain_, old.Get())) {
            Send(old.Get(), info, [](PointerReceiver& r, const PointerInfo& i) { r.OnHoverEnd(i); });
        }
    }
    for (const Ref<SceneObject>& now : newChain_) {
        if (now && !Contains(hoverChain_, now.Get())) {
            Send(now.Get(), info, [](PointerReceiver& r, const PointerInfo& i) { r.OnHoverStart(i); });
        }
    }
    hoverChain_.swap(newChain_);
}

// For the primary pointer the hit is read back from the hover chain, not kept from the raycast: a
// hover handler may have destroyed the object, and the Ref then yields null. Other fingers raycast
// without touching hover.
SceneObject* UiSystem::HitFor(int finger, Vector2 screen) {
    if (!IsPrimary(finger)) return Raycast(screen);
    UpdateHover(screen);
    return Hovered();
}

UiSystem::Press& UiSystem::PressOf(int finger) {
    if (IsPrimary(finger)) return primary_;
    for (FingerPress& entry : otherFingers_) {
        if (entry.finger == finger) return entry.press;
    }
    return otherFingers_.emplace_back(FingerPress{finger, Press{}}).press;
}

// Records the press before telling anyone, so an OnPress handler that asks Pressed() or moves the
// pointer finds it in place. The target stays fixed until release, wherever the pointer goes.
void UiSystem::PointerDown(Vector2 screen, int finger) {
    // A release that never came (a lost window focus): finish that press first.
    if (PressOf(finger).down) PointerUp(screen, finger);
    SceneObject* hit = HitFor(finger, screen);
    SceneObject* target = ReceiverAt(hit);
    Press& press = PressOf(finger);
    press.down = true;
    press.dragging = false;
    press.tapAllowed = true;
    press.pressPosition = press.dragFrom = screen;
    press.target.Reset(target);
    // A primary press on anything without a Selectable, empty space included, clears the focus.
    if (IsPrimary(finger)) SetFocus(target && target->GetComponent<Selectable>() ? target : nullptr);
    Send(target, Info(press, screen, hit), [](PointerReceiver& r, const PointerInfo& i) { r.OnPress(i); });
}

void UiSystem::PointerMove(Vector2 screen, int finger) { Move(screen, finger, false); }

void UiSystem::Move(Vector2 screen, int finger, bool forceDrag) {
    SceneObject* hit = HitFor(finger, screen);
    Press& press = PressOf(finger);
    SceneObject* target = press.target.Get();
    // Hover has been updated by now; without a held press, or once its target is gone, that is all
    // a move does.
    if (!press.down || !target) return;
    if (!press.dragging) {
        float moved = glm::distance(screen, press.pressPosition);
        // With a threshold of 5, a move of 3 stays a possible tap and a move of exactly 5 starts
        // the drag. A forced drag skips the threshold, but a zero move never starts one.
        if (moved == 0 || (!forceDrag && moved < dragThreshold_)) return;
        press.dragging = true;
        // Final for this press: bringing the pointer back to where it started does not make it a
        // tap again.
        press.tapAllowed = false;
        Send(target, Info(press, screen, hit), [](PointerReceiver& r, const PointerInfo& i) { r.OnDragStart(i); });
        // The OnDragStart handler may have destroyed the target or ended the press.
        if (!press.target) return;
    }
    // The first drag call carries the whole way from the press: nothing below the threshold is lost.
    PointerInfo info = Info(press, screen, hit);
    // Pressed at x = 0 and moved to 6, then 8, the target gets deltas of 6 and 2, since dragFrom
    // starts at the press position.
    info.delta = screen - press.dragFrom;
    press.dragFrom = screen;
    Send(target, info, [](PointerReceiver& r, const PointerInfo& i) { r.OnDragMove(i); });
}

// Sends OnRelease first, then OnTap or OnDragEnd; the two exclude each other because starting a
// drag withdraws the tap. A tap also needs the release to land on the same receiver as the press.
void UiSystem::PointerUp(Vector2 screen, int finger) {
    SceneObject* hit = HitFor(finger, screen);
    Press& press = PressOf(finger);
    if (!press.down) return;
    SceneObject* target = press.target.Get();
    PointerInfo info = Info(press, screen, hit);
    bool tap = press.tapAllowed && target && ReceiverAt(hit) == target;
    bool dragged = press.dragging;
    // The press is cleared before the handlers run, so one that starts a new press or asks
    // Pressed() does not meet the old one. The values they need are already in info, tap and
    // dragged.
    press.down = press.dragging = press.tapAllowed = false;
    press.target.Reset();
    Ref<SceneObject> alive(target);
    Send(target, info, [](PointerReceiver& r, const PointerInfo& i) { r.OnRelease(i); });
    if (tap && alive) Send(target, info, [](PointerReceiver& r, const PointerInfo& i) { r.OnTap(i); });
    if (dragged && alive) Send(target, info, [](PointerReceiver& r, const PointerInfo& i) { r.OnDragEnd(i); });
}

void UiSystem::OnPointer(const PointerEvent& event) {
    // Flips window y (down) to screen y (up): at a height of 720, an event at y = 20 becomes 700.
    Vector2 screen{event.position.x, screenSize_.y - event.position.y};
    switch (event.kind) {
        case PointerEvent::Kind::Down: PointerDown(screen, event.finger); break;
        case PointerEvent::Kind::Up: PointerUp(screen, event.finger); break;
        case PointerEvent::Kind::Move: PointerMove(screen, event.finger); break;
    }
}

SceneObject* UiSystem::WidgetAt(const WidgetEvent& event) {
    SceneObject* object = world_.FindByPath(event.path);
    // The order of the tests matters: the object is used only once it is known to exist.
    const char* problem = !object                             ? "no object at that path"
                          : !object->ActiveInScene()          ? "the object is switched off"
                          : !object->GetComponent<Rectangle>() ? "the object has no rectangle"
                                                              : nullptr;
    if (!problem) return object;
    world_.GetLog().Warning("ui: " + Describe(event) + ": " + problem);
    return nullptr;
}

// Plays the script's event through the ordinary pointer path, so whatever covers the widget takes
// the press, as it would from a real pointer. The centre is worked out once, before any handler
// can move the widget.
void UiSystem::OnWidget(const WidgetEvent& event) {
    SceneObject* object = WidgetAt(event);
    if (!object) return;
    Rectangle& rect = *object->GetComponent<Rectangle>();
    Vector2 centre = rect.LocalToScreen(rect.Area().Center());
    PointerDown(centre);
    SceneObject* pressed = Pressed();
    // The receiver may be above the named object (a label in a button) or below it (a panel whose
    // child takes the press). Anything else is logged, yet the event still runs to its release, so
    // no press is left held.
    if (!pressed || !(IsAtOrAbove(pressed, object) || IsAtOrAbove(object, pressed))) {
        SceneObject* hit = Hovered();
        world_.GetLog().Warning("ui: " + Describe(event) + ": the pointer landed on " +
                                (hit ? "\"" + hit->Path() + "\"" : std::string("nothing that takes it")));
    }
    if (event.kind == WidgetEvent::Kind::Click) {
        PointerUp(centre);
        return;
    }
    // Forced, so that a scripted offset shorter than the drag threshold still drags.
    Move(centre + event.offset, 0, true);
    PointerUp(centre + event.offset);
}

}  // namespace ember
