/*
 * Keeps one current row over a mixed list of widgets and lets keys and pointer share it. OnEnable
 * checks the row, marks it and starts five action subscriptions, which OnDisable stops. Up and
 * down go to Move, left and right to Adjust, and submit to Submit; the last two find out the
 * widget's type at run time and act on it. OnFrame watches for a newly hovered row and moves the
 * marker there without a sound.
 */
#include "menus/settings_navigator.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/rectangle.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/ui_system.hpp"

namespace ember {

void SettingsNavigator::Describe(TypeBuilder<SettingsNavigator>& t) {
    t.Field("entries", &SettingsNavigator::entries)
        .Field("arrow", &SettingsNavigator::arrow)
        .Field("currentPosition", &SettingsNavigator::currentPosition)
        .Field("sliderStep", &SettingsNavigator::sliderStep)
        .Field("upAction", &SettingsNavigator::upAction)
        .Field("downAction", &SettingsNavigator::downAction)
        .Field("leftAction", &SettingsNavigator::leftAction)
        .Field("rightAction", &SettingsNavigator::rightAction)
        .Field("submitAction", &SettingsNavigator::submitAction)
        .Field("changeSound", &SettingsNavigator::changeSound)
        .Field("audioSource", &SettingsNavigator::audioSource);
}
EMBER_REGISTER_COMPONENT(SettingsNavigator);

void SettingsNavigator::OnCreate() { arrow = GetObject().GetComponent<Rectangle>(); }

void SettingsNavigator::OnEnable() {
    // A page shown again, or a navigator held while a key was listened for, keeps its row.
    if (currentPosition < 0 || currentPosition >= static_cast<int>(entries.size())) currentPosition = 0;
    // Marked directly rather than through Move, so showing the page makes no sound.
    MarkEntry();
    up_.Listen(*this, upAction, [this] { Move(-1); });
    down_.Listen(*this, downAction, [this] { Move(+1); });
    left_.Listen(*this, leftAction, [this] { Adjust(-1); });
    right_.Listen(*this, rightAction, [this] { Adjust(+1); });
    submit_.Listen(*this, submitAction, [this] { Submit(); });
}

void SettingsNavigator::OnDisable() {
    for (ActionSubscription* subscription : {&up_, &down_, &left_, &right_, &submit_}) subscription->Stop();
}

void SettingsNavigator::Move(int change) {
    const int count = static_cast<int>(entries.size());
    // Without rows the remainder below would divide by zero.
    if (count == 0) return;
    // The remainder of a negative number is negative in C++, so count is added before the second
    // one. With 5 rows, up from 0 gives (-1 + 5) % 5 = 4, and down from 4 gives 0.
    currentPosition = ((currentPosition + change) % count + count) % count;
    if (audioSource) audioSource->PlayOneShot(changeSound);
    MarkEntry();
}

void SettingsNavigator::Adjust(int direction) {
    Selectable* entry = Entry();
    // Move does not skip unusable rows, so the marker can stand on one; its value must then stay
    // as it is.
    if (!entry || !entry->IsUsable()) return;
    if (auto* slider = dynamic_cast<Slider*>(entry)) {
        const float range = slider->MaxValue() - slider->MinValue();
        // A slider in whole steps moves by 1, since a fraction of its range might be less than one
        // step. Otherwise a range of 0 to 1 with sliderStep 0.05 moves by 0.05 a press.
        const float step = slider->WholeSteps() ? 1.f : range * sliderStep;
        slider->SetValue(slider->Value() + step * static_cast<float>(direction));
    } else if (auto* list = dynamic_cast<Dropdown*>(entry)) {
        list->Step(direction);
    } else if (auto* toggle = dynamic_cast<Toggle*>(entry)) {
        // Two states need no direction: left and right both flip it.
        toggle->SetIsOn(!toggle->IsOn());
    } else {
        // Leaving here also skips the change sound below, as nothing changed.
        return;  // a button has no value to move
    }
    if (audioSource) audioSource->PlayOneShot(changeSound);
}

void SettingsNavigator::Submit() {
    Selectable* entry = Entry();
    if (!entry || !entry->IsUsable()) return;
    // A list has no drawn drop-down to open: submit steps it on, as right does.
    if (auto* list = dynamic_cast<Dropdown*>(entry)) {
        list->Step(+1);
        return;
    }
    entry->Submit();
}

void SettingsNavigator::MarkEntry() {
    Selectable* entry = Entry();
    if (!entry) return;
    if (UiSystem* ui = GetWorld().Find<UiSystem>()) ui->SetFocus(&entry->GetObject());
    if (!arrow) return;
    Transform& marker = arrow->GetTransform();
    // The marker keeps its own column and takes just the height of the row.
    marker.SetPosition(Vector3(marker.Position().x, entry->GetTransform().Position().y, 0));
}

void SettingsNavigator::OnFrame() {
    Selectable* hovered = nullptr;
    for (const Ref<Selectable>& entry : entries) {
        if (Selectable* widget = entry.Get(); widget && widget->IsHovered()) {
            hovered = widget;
            break;
        }
    }
    // Only a pointer that has just come over a row moves the marker, so one resting there does
    // not pull it back after a key moved it on.
    if (hovered && hovered != hoveredBefore_ && hovered != Entry()) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].Get() == hovered) currentPosition = static_cast<int>(i);
        }
        MarkEntry();
    }
    // Updated even when nothing is hovered; otherwise coming back to the same row would not count
    // as a new arrival.
    hoveredBefore_ = hovered;
}

Selectable* SettingsNavigator::Entry() const {
    if (currentPosition < 0 || currentPosition >= static_cast<int>(entries.size())) return nullptr;
    return entries[static_cast<std::size_t>(currentPosition)].Get();
}

}  // namespace ember
