#pragma once
#include "platform/core/math.hpp"

namespace ember {

class SceneObject;

/// What a pointer call is told. Positions are screen pixels, y up, origin at the lower left.
struct PointerInfo {
    Vector2 position{0, 0};
    /// Drag calls: the movement since the previous drag call (the first one: since the press).
    Vector2 delta{0, 0};
    Vector2 pressPosition{0, 0};
    /// The object of the topmost pointer target under the pointer, or nullptr. Valid during the call.
    SceneObject* hit = nullptr;
    bool dragging = false;
};

/// A component that takes pointer events. The UiSystem hands each event to the nearest object at or
/// above the topmost pointer target under the pointer that has an enabled receiver, and to every
/// receiver on that object. Hover calls go to every object above the target whose hover state
/// changed. A press that turns into a drag (past the UiSystem's drag threshold) does not tap.
class PointerReceiver {
public:
    virtual ~PointerReceiver() = default;
    virtual void OnHoverStart(const PointerInfo&) {}
    virtual void OnHoverEnd(const PointerInfo&) {}
    virtual void OnPress(const PointerInfo&) {}
    /// The end of a press, wherever the pointer is by then.
    virtual void OnRelease(const PointerInfo&) {}
    /// Press and release on this same object, without a drag in between.
    virtual void OnTap(const PointerInfo&) {}
    virtual void OnDragStart(const PointerInfo&) {}
    virtual void OnDragMove(const PointerInfo&) {}
    virtual void OnDragEnd(const PointerInfo&) {}
};

}  // namespace ember
