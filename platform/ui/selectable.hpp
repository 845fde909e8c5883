#pragma once
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/pointer_receiver.hpp"
#include "platform/ui/widget_event.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class Graphic;
class UiSystem;

/// What a widget the player works shows: its target graphic is tinted by the colour of its state.
enum class WidgetState { Normal, Highlighted, Pressed, Focused, Disabled };

/// Base of the widgets the player works (button, slider, toggle, drop-down): whether it takes
/// input, its hover, press and focus state, and the tint that shows it.
class Selectable : public Component, public PointerReceiver {
public:
    static void Describe(TypeBuilder<Selectable>& t);

    /// Tinted by the state colours; unset: the graphic on the same object, if any.
    Ref<Graphic> targetGraphic;
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color focusedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    /// The calls the scene file binds to the pointer coming over the widget ("onHover"), e.g. a
    /// hover sound; not made while the widget is not usable.
    WidgetEventBindings onHoverBindings;

    bool Interactive() const { return interactive_; }
    void SetInteractive(bool interactive);
    /// Active, enabled and interactive: it takes the player's input.
    bool IsUsable() const;
    bool IsHovered() const { return hovered_; }
    bool IsPressed() const { return pressed_; }
    /// The UiSystem's focus is on this object.
    bool IsFocused() const;
    WidgetState State() const;
    /// Re-tints the target graphic for the current state.
    void RefreshLook();
    /// What the focused widget does on a keyboard or gamepad "submit".
    virtual void Submit() {}

    void OnHoverStart(const PointerInfo& info) override;
    void OnHoverEnd(const PointerInfo& info) override;
    void OnPress(const PointerInfo& info) override;
    void OnRelease(const PointerInfo& info) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    Selectable() = default;
    UiSystem* Ui() const;

private:
    Graphic* TintTarget() const;
    bool interactive_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace ember
