#pragma once
#include <string>
#include <string_view>

#include "platform/core/object.hpp"

// How the chest counter, the end zone and the difficulty screen count what a level holds and write
// counts into their labels, so all three show a count the same way.

namespace ember {

class TextLabel;
class World;

namespace count_labels {

/// Writes `text` into `label`; an unset label is skipped.
void Show(const Ref<TextLabel>& label, std::string text);
/// "count / total", e.g. "2 / 5".
std::string OfTotal(int count, int total);
/// Objects tagged `tag` in `world` (active ones, as the world's tag search finds them).
int CountTagged(const World& world, std::string_view tag);

}  // namespace count_labels
}  // namespace ember
