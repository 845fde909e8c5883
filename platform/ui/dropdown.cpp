/*
 * Keeps a chosen index into a list of texts and shows the chosen text in a label. SetValue,
 * SetValueSilently, Step and ChooseOption all end in Set, which clamps and stores the index,
 * refreshes the caption and then tells the listeners if asked to. Whether the list is open is a
 * separate flag that taps and Submit toggle.
 */
#include "platform/ui/dropdown.hpp"

#include <algorithm>

#include "platform/core/type_registry.hpp"
#include "platform/ui/text_label.hpp"

namespace ember {

void Dropdown::Describe(TypeBuilder<Dropdown>& t) {
    t.Base<Selectable>()
        .Field("caption", &Dropdown::caption)
        .Field("options", &Dropdown::options_)
        .Field("value", &Dropdown::value_)
        .Field("onChange", &Dropdown::onChangeBindings)
        .Method("SetValue", &Dropdown::SetValue)
        .Method("RefreshCaption", &Dropdown::RefreshCaption)
        .Method("Step", &Dropdown::Step);
}
EMBER_REGISTER_COMPONENT(Dropdown);

void Dropdown::OnCreate() {
    // The loaded index may lie outside the loaded entries, so it is corrected here without telling
    // the listeners.
    value_ = Clamp(value_);
    RefreshCaption();
}

int Dropdown::Clamp(int index) const {
    if (options_.empty()) return 0;
    return std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
}

int Dropdown::Value() const { return Clamp(value_); }

void Dropdown::Set(int index, bool notify) {
    if (options_.empty()) return;
    int clamped = Clamp(index);
    // The comparison uses the clamped index: with three entries, 7 becomes 2, and if 2 is already
    // chosen nobody is told.
    if (clamped == value_) return;
    value_ = clamped;
    RefreshCaption();
    if (!notify) return;
    // The index and the caption are updated before this, so a listener that reads Value sees the
    // new choice.
    InvokeBindings(onChangeBindings, value_);
    onChange.Invoke(value_);
}

void Dropdown::SetValue(int index) { Set(index, true); }
void Dropdown::SetValueSilently(int index) { Set(index, false); }

void Dropdown::Step(int delta) {
    const int count = static_cast<int>(options_.size());
    if (count == 0) return;
    // The remainder keeps the sign of a negative sum, hence the second step: with three entries,
    // going from 0 by -1 gives -1, then 2, the last entry.
    SetValue(((Value() + delta) % count + count) % count);
}

void Dropdown::RefreshCaption() {
    TextLabel* label = caption.Get();
    if (!label) return;
    int index = Value();
    label->SetText(index < static_cast<int>(options_.size()) ? options_[index] : std::string());
}

void Dropdown::ClearOptions() {
    options_.clear();
    // Written directly because Set ignores calls while the list is empty.
    value_ = 0;
    RefreshCaption();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshCaption();
}

void Dropdown::AddOption(std::string option) {
    options_.push_back(std::move(option));
    RefreshCaption();
}

void Dropdown::Expand() {
    if (IsUsable()) expanded_ = true;
}

void Dropdown::Collapse() { expanded_ = false; }

void Dropdown::ChooseOption(int index) {
    SetValue(index);
    Collapse();
}

void Dropdown::OnTap(const PointerInfo&) { Submit(); }

void Dropdown::Submit() {
    if (expanded_) {
        Collapse();
    } else {
        Expand();
    }
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Collapse();
}

}  // namespace ember
