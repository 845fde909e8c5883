/*
 * Stateless helpers that count tagged objects, format the counts and put them into labels.
 */
#include "progress/count_labels.hpp"

#include <utility>

#include "platform/core/world.hpp"
#include "platform/ui/text_label.hpp"

namespace ember::count_labels {

// The text is taken by value and moved on, so a caller's temporary is not copied here.
void Show(const Ref<TextLabel>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

std::string OfTotal(int count, int total) {
    return std::to_string(count) + " / " + std::to_string(total);
}

int CountTagged(const World& world, std::string_view tag) {
    return static_cast<int>(world.FindAllWithTag(tag).size());
}

}  // namespace ember::count_labels
