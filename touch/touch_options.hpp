#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/data_problem.hpp"

namespace ember {

class World;

/// How the on-screen controls look and sit beyond their placement: kept in a file of its own
/// beside save.json, so save.json stays exactly the list of ten-key records its readers expect.
struct TouchOptions {
    static constexpr float kDefaultOpacity = 0.8f;
    /// Fainter than this and a control is lost against a bright level.
    static constexpr float kMinOpacity = 0.25f;
    static constexpr float kMaxOpacity = 1.0f;

    /// Multiplies the controls' own see-through art, kMinOpacity to kMaxOpacity.
    float opacity = kDefaultOpacity;
    /// The layout was last mirrored for the left hand (the stick on the right).
    bool leftHanded = false;

    bool operator==(const TouchOptions&) const = default;
};

/// The options file's name in the user data folder.
inline constexpr std::string_view kTouchOptionsFile = "touch_options.json";

/// `{"opacity": 0.8, "leftHanded": false}`, indented.
std::string WriteTouchOptions(const TouchOptions& options);
/// Reads the text into `out`. A key left out keeps its default and unknown keys are skipped; an
/// opacity outside the range is held to it. Refused, with `out` untouched: text that is not a JSON
/// object, an opacity that is not a number, a leftHanded that is not true or false.
std::optional<DataProblem> ParseTouchOptions(std::string_view text, const std::string& file, TouchOptions& out);

/// The options of the run's user data folder: the defaults when there is no file; a file the game
/// cannot use is logged once as an error and renamed aside (touch_options.json.unreadable-<stamp>),
/// and the defaults hold.
TouchOptions LoadTouchOptions(World& world);
/// Replaces the file whole (temporary file, flush, rename). False, with `error`, when it could not.
bool SaveTouchOptions(World& world, const TouchOptions& options, std::string& error);

}  // namespace ember
