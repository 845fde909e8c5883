#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace ember {

/// Number of gamepad buttons and axes the runtime knows (the standard game-controller layout).
inline constexpr int kGamepadButtonCount = 21;
inline constexpr int kGamepadAxisCount = 6;

/// A button of the standard gamepad layout, by SDL game-controller name: "a" (south), "b" (east),
/// "x" (west), "y" (north), "back", "guide", "start", "leftstick", "rightstick" (stick clicks),
/// "leftshoulder", "rightshoulder", "dpup", "dpdown", "dpleft", "dpright", "misc1",
/// "paddle1".."paddle4", "touchpad".
struct GamepadButton {
    std::uint8_t index = 0;  ///< 0 to kGamepadButtonCount - 1
    friend bool operator==(GamepadButton, GamepadButton) = default;
};

/// An axis: "leftx", "lefty", "rightx", "righty" (-1 to 1, y down as devices report it),
/// "lefttrigger", "righttrigger" (0 to 1).
struct GamepadAxis {
    std::uint8_t index = 0;  ///< 0 to kGamepadAxisCount - 1
    friend bool operator==(GamepadAxis, GamepadAxis) = default;
};

/// A two-dimensional gamepad control that can drive a 2D action.
enum class GamepadStick : std::uint8_t { Left, Right, Dpad };

/// Lookups by name (exact, lower case, as in the bindings file). Empty for an unknown name.
std::optional<GamepadButton> FindGamepadButton(std::string_view name);
std::optional<GamepadAxis> FindGamepadAxis(std::string_view name);
/// "leftstick", "rightstick" or "dpad".
std::optional<GamepadStick> FindGamepadStick(std::string_view name);

std::string_view GamepadButtonName(GamepadButton button);
std::string_view GamepadAxisName(GamepadAxis axis);

/// The buttons and axes the sticks read.
inline constexpr GamepadButton kDpadUp{11}, kDpadDown{12}, kDpadLeft{13}, kDpadRight{14};
inline constexpr GamepadAxis kLeftX{0}, kLeftY{1}, kRightX{2}, kRightY{3};

}  // namespace ember
