/*
 * Answers questions about a journal by scanning its entries from oldest to newest, so the lists
 * keep the order of writing. The lists are copies and outlive a later Clear.
 */
#include "tests/unit/core/journal.hpp"

#include <algorithm>

#include "platform/core/world.hpp"

namespace ember {

std::vector<std::string> Journal::Lines() const {
    std::vector<std::string> lines;
    for (const Entry& entry : entries_) lines.push_back(entry.text);
    return lines;
}

std::vector<std::string> Journal::Of(std::string_view label) const {
    std::vector<std::string> lines;
    for (const Entry& entry : entries_) {
        std::string_view text = entry.text;
        // The dot must follow directly, so "A" matches "A.frame" but not "AB.frame". The size test
        // comes first to keep the index in range.
        if (text.size() > label.size() && text.starts_with(label) && text[label.size()] == '.') {
            lines.push_back(entry.text);
        }
    }
    return lines;
}

std::vector<std::string> Journal::InFrame(int frame) const {
    std::vector<std::string> lines;
    for (const Entry& entry : entries_) {
        if (entry.frame == frame) lines.push_back(entry.text);
    }
    return lines;
}

int Journal::FirstFrameOf(std::string_view text) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.text == text; });
    return it == entries_.end() ? -1 : it->frame;
}

int Journal::Count(std::string_view text) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.text == text; }));
}

// Takes the frame number from the clock, as Recorder does, so both kinds of line can be compared.
void PhaseMarks::Mark(const char* text) { journal_.Add(world_.Clock().FrameCount(), text); }

}  // namespace ember
