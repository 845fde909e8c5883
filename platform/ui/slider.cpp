/*
 * Keeps a number inside a range and shows it through the anchors of a fill and a handle rectangle.
 * A pointer position becomes a fraction of the track, the fraction becomes a value, and Set stores
 * the settled value, redraws, then tells the listeners. Setters, range changes and drags all go
 * through Set, so an unchanged value stays quiet. A press records where the handle was grabbed,
 * and the drag moves after it subtract that offset.
 */
#include "platform/ui/slider.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/ui/rectangle.hpp"

namespace ember {

void Slider::Describe(TypeBuilder<Slider>& t) {
    t.Base<Selectable>()
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue_)
        .Field("maxValue", &Slider::maxValue_)
        .Field("wholeSteps", &Slider::wholeSteps_)
        .Field("value", &Slider::value_)
        .Field("onChange", &Slider::onChangeBindings)
        .Method("SetValue", &Slider::SetValue);
}
EMBER_REGISTER_COMPONENT(Slider);

void Slider::OnCreate() {
    // The scene file may hold a value outside its range; show it settled, telling no one.
    value_ = Settle(value_);
    UpdateVisuals();
}

// ---- value ----

float Slider::Settle(float value) const {
    // The limits may come in either order, while std::clamp needs the lower one first.
    float low = std::min(minValue_, maxValue_);
    float high = std::max(minValue_, maxValue_);
    value = std::clamp(value, low, high);
    return wholeSteps_ ? std::nearbyint(value) : value;
}

void Slider::Set(float value, bool notify) {
    float settled = Settle(value);
    // Compared after settling: with whole steps and a value of 3, a drag to 3.2 settles to 3 and
    // nobody is told.
    if (settled == value_) return;
    value_ = settled;
    UpdateVisuals();
    if (!notify) return;
    InvokeBindings(onChangeBindings, value_);
    onChange.Invoke(value_);
}

float Slider::Value() const { return Settle(value_); }
void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueSilently(float value) { Set(value, false); }

void Slider::SetMinValue(float value) {
    minValue_ = value;
    Set(value_, true);
    // Set redraws only when the value changes, but its place can move without that: 5 in 0 to 10
    // sits at 0.5, and at 0 once the minimum is 5.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeSteps(bool whole) {
    wholeSteps_ = whole;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    if (maxValue_ == minValue_) return 0;
    // A minimum above the maximum works too: 2.5 between 10 and 0 gives -7.5 / -10 = 0.75.
    return std::clamp((Value() - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    SetValue(minValue_ + (maxValue_ - minValue_) * fraction);
}

// ---- visuals ----

bool Slider::Reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

int Slider::AxisIndex() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

void Slider::UpdateVisuals() {
    const int axis = AxisIndex();
    const float at = Reversed() ? 1 - NormalizedValue() : NormalizedValue();
    // One edge of the fill stays at the start: at 0.25, LeftToRight spans 0 to 0.25, while
    // RightToLeft has 0.75 here and spans 0.75 to 1.
    if (Rectangle* fill = fillRect.Get()) {
        Vector2 min{0, 0};
        Vector2 max{1, 1};
        (Reversed() ? min : max)[axis] = at;
        fill->SetAnchors(min, max);
    }
    if (Rectangle* handle = handleRect.Get()) {
        Vector2 min{0, 0};
        Vector2 max{1, 1};
        min[axis] = max[axis] = at;
        handle->SetAnchors(min, max);
    }
}

// ---- pointer ----

// The rectangle the handle (or else the fill) moves in; the slider's own without either.
Rectangle* Slider::Track() const {
    for (Rectangle* part : {handleRect.Get(), fillRect.Get()}) {
        if (part && part->ParentRect()) return part->ParentRect();
    }
    return GetObject().GetComponent<Rectangle>();
}

void Slider::FollowPointer(Vector2 screen) {
    Rectangle* track = Track();
    if (!track) return;
    std::optional<Vector2> local = track->ScreenToLocal(screen);
    if (!local) return;
    const int axis = AxisIndex();
    RectArea area = track->Area();
    if (area.Size()[axis] <= 0) return;
    // On a track that starts at -100 and is 200 long, a pointer at 60 with a grab offset of 10
    // gives (60 - 10 + 100) / 200 = 0.75.
    float t = ((*local)[axis] - grabOffset_[axis] - area.Min()[axis]) / area.Size()[axis];
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPress(const PointerInfo& info) {
    Selectable::OnPress(info);
    if (!IsUsable()) return;
    // Cleared first, so an earlier grab does not shift a press beside the handle.
    grabOffset_ = {0, 0};
    Rectangle* handle = handleRect.Get();
    Rectangle* track = Track();
    if (handle && track && handle->ContainsScreenPoint(info.position)) {
        // Grabbing the handle keeps it under the pointer instead of centring it there.
        std::optional<Vector2> onTrack = track->ScreenToLocal(info.position);
        // Both points are taken in the track's space, because FollowPointer subtracts the offset
        // there.
        std::optional<Vector2> centre = track->ScreenToLocal(handle->LocalToScreen(handle->Area().Center()));
        if (onTrack && centre) grabOffset_ = *onTrack - *centre;
        return;
    }
    FollowPointer(info.position);
}

void Slider::OnDragMove(const PointerInfo& info) {
    if (IsUsable()) FollowPointer(info.position);
}

}  // namespace ember
