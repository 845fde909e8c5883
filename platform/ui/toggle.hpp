#pragma once
#include "platform/core/object.hpp"
#include "platform/ui/callback_list.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/widget_event.hpp"

namespace ember {

class ToggleGroup;

/// An on/off switch (a check box); a tap or a submit flips it. In a group, at most one is on.
class Toggle final : public Selectable {
public:
    static void Describe(TypeBuilder<Toggle>& t);

    /// Shown (enabled) while the toggle is on: the check mark.
    Ref<Graphic> checkGraphic;
    /// Optional: the toggles of one group switch each other off.
    Ref<ToggleGroup> group;

    CallbackList<bool> onChange;
    /// The calls the scene file binds to a change ("onChange"); a binding to a method that takes
    /// a bool and names no argument gets the new state.
    WidgetEventBindings onChangeBindings;

    bool IsOn() const { return isOn_; }
    /// Tells the listeners only when the state changes. Switching off the only toggle that is on
    /// in a group that does not allow that is refused.
    void SetIsOn(bool on);
    void SetIsOnSilently(bool on);

    void OnTap(const PointerInfo& info) override;
    void Submit() override;
    void OnCreate() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowCheck();

    bool isOn_ = false;
};

}  // namespace ember
