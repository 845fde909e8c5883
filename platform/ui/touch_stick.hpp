#pragma once
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/ui/pointer_receiver.hpp"

namespace ember {

template <class T>
class TypeBuilder;

/// An on-screen stick: put it on the knob. Dragging moves the knob from where it was pressed by
/// the pointer's movement, at most `range` away, and sends the offset divided by `range` (length
/// up to 1) to the 2D action `action` through the UiSystem's action hook; letting go puts the knob
/// back and sends (0, 0).
class TouchStick final : public Component, public PointerReceiver {
public:
    static void Describe(TypeBuilder<TouchStick>& t);

    std::string action = "move";
    /// How far the knob may leave its place, in the parent's units (> 0).
    float range = 50;

    /// The value last sent.
    Vector2 Value() const { return value_; }
    bool IsHeld() const { return held_; }

    void OnPress(const PointerInfo& info) override;
    void OnDragMove(const PointerInfo& info) override;
    void OnRelease(const PointerInfo& info) override;
    void OnDisable() override;

private:
    Vector2 PointerInParent(Vector2 screen) const;
    void Send(Vector2 value);
    void LetGo();

    bool held_ = false;
    Vector2 home_{0, 0};       // the knob's anchored position when pressed
    Vector2 pressPoint_{0, 0};  // the pointer then, in the parent's space
    Vector2 value_{0, 0};
};

}  // namespace ember
