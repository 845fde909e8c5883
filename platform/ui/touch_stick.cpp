#include "platform/ui/touch_stick.hpp"

#include <optional>

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/rectangle.hpp"
#include "platform/ui/ui_system.hpp"

namespace ember {

void TouchStick::Describe(TypeBuilder<TouchStick>& t) {
    t.Field("action", &TouchStick::action).Field("range", &TouchStick::range);
}
EMBER_REGISTER_COMPONENT(TouchStick);

// When the conversion fails, the stored press point stands in, so a drag sees an offset of zero.
Vector2 TouchStick::PointerInParent(Vector2 screen) const {
    Rectangle* rect = GetObject().GetComponent<Rectangle>();
    Rectangle* parent = rect ? rect->ParentRect() : nullptr;
    if (!parent) return screen;
    // The anchored position moves in the parent's space, without the parent's own pivot offset
    // mattering: only differences of this point are used.
    return parent->ScreenToLocal(screen).value_or(pressPoint_);
}

void TouchStick::Send(Vector2 value) {
    value_ = value;
    if (UiSystem* ui = GetWorld().Find<UiSystem>()) ui->SendActionValue(action, value);
}

// Sends nothing yet: the first value goes out with the first drag.
void TouchStick::OnPress(const PointerInfo& info) {
    Rectangle* rect = GetObject().GetComponent<Rectangle>();
    if (!rect) return;
    held_ = true;
    home_ = rect->AnchoredPosition();
    pressPoint_ = PointerInParent(info.position);
}

void TouchStick::OnDragMove(const PointerInfo& info) {
    Rectangle* rect = GetObject().GetComponent<Rectangle>();
    if (!held_ || !rect || range <= 0) return;
    const Vector2 pushed = PointerInParent(info.position) - pressPoint_;
    const float length = glm::length(pushed);
    const bool full = length > range;
    rect->SetAnchoredPosition(home_ + (full ? pushed * (range / length) : pushed));
    // A push past the rim is the full push: straight along an axis it reads exactly 1, as a key does.
    Send(full ? pushed / length : pushed / range);
}

void TouchStick::LetGo() {
    if (!held_) return;
    held_ = false;
    if (Rectangle* rect = GetObject().GetComponent<Rectangle>()) rect->SetAnchoredPosition(home_);
    // Goes out even when the rectangle is gone, so the action still returns to zero.
    Send({0, 0});
}

void TouchStick::OnRelease(const PointerInfo&) { LetGo(); }

// A stick hidden while held must not leave the action held.
void TouchStick::OnDisable() { LetGo(); }

}  // namespace ember
