#pragma once
#include "platform/core/component.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class Toggle;

/// Ties toggles together (their `group` field names it): switching one on switches the others off.
class ToggleGroup final : public Component {
public:
    static void Describe(TypeBuilder<ToggleGroup>& t);

    /// Whether the last toggle that is on may be switched off, leaving none on.
    bool allowSwitchOff = false;

    /// True when a toggle of this group other than `toggle` is on.
    bool AnyOtherOn(const Toggle& toggle) const;
    /// The toggle of this group that is on, or nullptr.
    Toggle* FirstOn() const;

private:
    friend class Toggle;
    void SwitchOffOthers(const Toggle& keep, bool notify);
};

}  // namespace ember
