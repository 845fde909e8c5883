#pragma once
#include "platform/ui/callback_list.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/widget_event.hpp"

namespace ember {

/// A widget that does something when tapped or submitted.
class Button final : public Selectable {
public:
    static void Describe(TypeBuilder<Button>& t);

    /// Code listeners of a click.
    CallbackList<> onClick;
    /// The calls the scene file binds to a click ("onClick"); they run before the code listeners.
    WidgetEventBindings onClickBindings;

    /// Runs the click handlers, exactly as a tap does: nothing happens while the button is not
    /// usable (inactive, disabled or not interactive).
    void Click();

    void OnTap(const PointerInfo& info) override;
    void Submit() override { Click(); }
};

}  // namespace ember
