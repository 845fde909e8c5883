#pragma once
#include "platform/input/input_events.hpp"

namespace ember {

/// Receives the frame's pointer and widget events from the InputSystem in step 1, after the
/// actions have been updated (the user interface registers one).
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    /// A raw pointer change, in the order they happened.
    virtual void OnPointer(const PointerEvent& event) = 0;
    /// A click or drag of the widget at an object path (input scripts), after the frame's pointer events.
    virtual void OnWidget(const WidgetEvent& event) = 0;
};

}  // namespace ember
