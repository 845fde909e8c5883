#pragma once
#include "platform/core/object.hpp"
#include "platform/ui/callback_list.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/widget_event.hpp"

namespace ember {

class Rectangle;

/// Which way a slider grows. Scene files give the number.
enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

/// A value between a minimum and a maximum, set by dragging along the widget. The fill rectangle
/// stretches from the start edge to the value, the handle's anchors sit at the value.
class Slider final : public Selectable {
public:
    static void Describe(TypeBuilder<Slider>& t);

    /// Its anchors along the slider span from the start to the value.
    Ref<Rectangle> fillRect;
    /// Its anchors along the slider both sit at the value.
    Ref<Rectangle> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;

    /// Code listeners of a change; they get the new value.
    CallbackList<float> onChange;
    /// The calls the scene file binds to a change ("onChange"); a binding to a method that takes a
    /// number and names no argument gets the value.
    WidgetEventBindings onChangeBindings;

    float MinValue() const { return minValue_; }
    float MaxValue() const { return maxValue_; }
    /// Changing the range clamps the value into it, which tells the listeners when it moves.
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool WholeSteps() const { return wholeSteps_; }
    /// Whole values only (rounded to the nearest, halves to even).
    void SetWholeSteps(bool whole);

    /// Always within the range (and whole with WholeSteps).
    float Value() const;
    /// Clamps (and rounds); tells the listeners only when the value changes.
    void SetValue(float value);
    /// The same without telling anyone (a screen showing a stored setting).
    void SetValueSilently(float value);
    /// The value as a fraction of the range, 0 to 1 (0 for an empty range).
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    void OnPress(const PointerInfo& info) override;
    void OnDragMove(const PointerInfo& info) override;
    void OnCreate() override;

private:
    float Settle(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    bool Reversed() const;
    int AxisIndex() const;
    Rectangle* Track() const;
    void FollowPointer(Vector2 screen);

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeSteps_ = false;
    float value_ = 0;
    Vector2 grabOffset_{0, 0};  // where on the handle it was grabbed, so it does not jump
};

}  // namespace ember
