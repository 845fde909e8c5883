#pragma once
#include <string>
#include <vector>

#include "platform/core/object.hpp"
#include "platform/ui/callback_list.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/widget_event.hpp"

namespace ember {

class TextLabel;

/// A choice of one entry from a list of texts; the caption shows the chosen entry. A tap opens or
/// closes the list (its drawing and the picking of an entry by pointer come with the renderer;
/// until then code and bindings choose with SetValue or ChooseOption).
class Dropdown final : public Selectable {
public:
    static void Describe(TypeBuilder<Dropdown>& t);

    /// Shows the chosen entry's text.
    Ref<TextLabel> caption;

    CallbackList<int> onChange;
    /// The calls the scene file binds to a change ("onChange"); a binding to a method that takes
    /// an int and names no argument gets the new index.
    WidgetEventBindings onChangeBindings;

    const std::vector<std::string>& Options() const { return options_; }
    /// Removes every entry; the value goes back to 0 without telling anyone.
    void ClearOptions();
    /// Appends entries; the value stays.
    void AddOptions(const std::vector<std::string>& options);
    void AddOption(std::string option);

    /// The chosen index, within 0..entries-1 (0 without entries).
    int Value() const;
    /// Clamps to the entries; tells the listeners only when the index changes. Ignored while
    /// there are no entries.
    void SetValue(int index);
    void SetValueSilently(int index);
    /// Moves the choice by `delta` entries, wrapping at both ends (the arrows beside a list, and
    /// left and right on a keyboard or gamepad); tells the listeners.
    void Step(int delta);
    /// Puts the chosen entry's text in the caption ("" without entries).
    void RefreshCaption();

    bool IsExpanded() const { return expanded_; }
    void Expand();
    void Collapse();
    /// What picking an entry from the open list does: choose it and close the list.
    void ChooseOption(int index);

    void OnTap(const PointerInfo& info) override;
    void Submit() override;
    void OnCreate() override;
    void OnDisable() override;

private:
    int Clamp(int index) const;
    void Set(int index, bool notify);

    std::vector<std::string> options_;
    int value_ = 0;
    bool expanded_ = false;
};

}  // namespace ember
