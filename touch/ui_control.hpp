#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/data_problem.hpp"

namespace ember {

/// The placement of one on-screen touch control, as save.json keeps it: plain data, every field
/// written under its own name in this order.
struct UIControl {
    std::string tag;           ///< "Jump", "Attack", "Collect" or "Joystick": the control's tag
    float sliderValue = 0;     ///< always 0; written, never read
    float x = 0, y = 0;        ///< the starting position, which the editor's reset restores
    float newX = 0, newY = 0;  ///< the current position, as last saved
    float scaleX = 0, scaleY = 0;
    float newScaleX = 0, newScaleY = 0;

    bool operator==(const UIControl&) const = default;
};

/// The layout file's name in the user data folder.
inline constexpr std::string_view kControlLayoutFile = "save.json";

/// The four default records, in the file's order: Jump, Attack, Collect, Joystick.
std::vector<UIControl> DefaultControls();

/// True for the four tags a record may carry.
bool IsControlTag(std::string_view tag);

/// The records as save.json text: compact (the first file written) or one key per line (the
/// editor's saves). Both read back the same.
std::string WriteControls(const std::vector<UIControl>& controls, bool indented);

/// Reads save.json text into `out` (replacing it). A key a record leaves out reads as 0; keys the
/// game does not know are skipped. Refused, with the problem and nothing in `out`: text that is
/// not JSON or is cut short, anything but a list of objects, a number that is not a finite float,
/// and a record without one of the four tags. `file` names the file in the problem.
std::optional<DataProblem> ParseControls(std::string_view text, const std::string& file, std::vector<UIControl>& out);

/// The first record carrying `tag` (compared exactly), or nullptr.
const UIControl* FindControl(const std::vector<UIControl>& controls, std::string_view tag);
UIControl* FindControl(std::vector<UIControl>& controls, std::string_view tag);

}  // namespace ember
