/*
 * Tracks whether a widget takes input and whether it is hovered or pressed, and tints a graphic to
 * match. Pointer calls change the flags and then call RefreshLook, which asks State for the one
 * state to show and applies its colour. Focus is not stored here but read from the UiSystem, so a
 * focus change shows only once RefreshLook runs again.
 */
#include "platform/ui/selectable.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/ui_system.hpp"

namespace ember {

void Selectable::Describe(TypeBuilder<Selectable>& t) {
    t.Field("interactive", &Selectable::interactive_)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("normalColor", &Selectable::normalColor)
        .Field("highlightedColor", &Selectable::highlightedColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("focusedColor", &Selectable::focusedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Field("onHover", &Selectable::onHoverBindings);
}

UiSystem* Selectable::Ui() const { return GetWorld().Find<UiSystem>(); }

void Selectable::SetInteractive(bool interactive) {
    // The hover and press flags stay as they are, so a widget made interactive again while still
    // under the pointer shows highlighted at once.
    interactive_ = interactive;
    RefreshLook();
}

bool Selectable::IsUsable() const { return interactive_ && IsActiveAndEnabled(); }

bool Selectable::IsFocused() const {
    UiSystem* ui = Ui();
    return ui && ui->Focused() == &GetObject();
}

// The order of the checks is the priority: a widget both focused and hovered shows as focused, and
// one that is not interactive shows as disabled even while pressed.
WidgetState Selectable::State() const {
    if (!interactive_) return WidgetState::Disabled;
    if (pressed_) return WidgetState::Pressed;
    if (IsFocused()) return WidgetState::Focused;
    if (hovered_) return WidgetState::Highlighted;
    return WidgetState::Normal;
}

Graphic* Selectable::TintTarget() const {
    if (Graphic* target = targetGraphic.Get()) return target;
    // The lookup is by the base type, so an image or a text on the same object can take the tint.
    return GetObject().GetComponent<Graphic>();
}

void Selectable::RefreshLook() {
    Graphic* target = TintTarget();
    if (!target) return;
    switch (State()) {
        case WidgetState::Normal: target->SetTint(normalColor); break;
        case WidgetState::Highlighted: target->SetTint(highlightedColor); break;
        case WidgetState::Pressed: target->SetTint(pressedColor); break;
        case WidgetState::Focused: target->SetTint(focusedColor); break;
        case WidgetState::Disabled: target->SetTint(disabledColor); break;
    }
}

void Selectable::OnHoverStart(const PointerInfo&) {
    // Recorded even while the widget is not usable, so the look is right once it becomes usable;
    // only the bindings need a usable widget.
    hovered_ = true;
    RefreshLook();
    if (IsUsable()) InvokeBindings(onHoverBindings);
}

void Selectable::OnHoverEnd(const PointerInfo&) {
    hovered_ = false;
    RefreshLook();
}

void Selectable::OnPress(const PointerInfo&) {
    if (!IsUsable()) return;
    pressed_ = true;
    RefreshLook();
}

void Selectable::OnRelease(const PointerInfo&) {
    // Unlike OnPress this does not ask IsUsable: a widget switched off in the middle of a press
    // must still lose its pressed flag.
    pressed_ = false;
    RefreshLook();
}

void Selectable::OnEnable() { RefreshLook(); }

// Overrides need to call this one, as Dropdown does, or the flags outlive the disabling.
void Selectable::OnDisable() {
    // A hidden widget keeps no hover or press: it shows normal when it comes back.
    hovered_ = false;
    pressed_ = false;
    RefreshLook();
}

}  // namespace ember
