/*
 * Ties gamepad control names to indices, taking button and axis names from SDL's own tables.
 * Searches run each index through the same helper that the index-to-name functions use, so both
 * directions agree.
 */
#include "platform/input/gamepad_control.hpp"

#include <SDL_gamecontroller.h>

#include <array>
#include <string>

namespace ember {
namespace {

// The searches below run to these counts and cast each index straight to SDL's enum, so both must
// have the same size.
static_assert(kGamepadButtonCount == SDL_CONTROLLER_BUTTON_MAX);
static_assert(kGamepadAxisCount == SDL_CONTROLLER_AXIS_MAX);
// The header writes these indices as plain numbers and does not include SDL; a mismatch stops the
// build here.
static_assert(kDpadUp.index == SDL_CONTROLLER_BUTTON_DPAD_UP &&
              kDpadDown.index == SDL_CONTROLLER_BUTTON_DPAD_DOWN);
static_assert(kDpadLeft.index == SDL_CONTROLLER_BUTTON_DPAD_LEFT &&
              kDpadRight.index == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(kLeftX.index == SDL_CONTROLLER_AXIS_LEFTX && kLeftY.index == SDL_CONTROLLER_AXIS_LEFTY);
static_assert(kRightX.index == SDL_CONTROLLER_AXIS_RIGHTX && kRightY.index == SDL_CONTROLLER_AXIS_RIGHTY);

// SDL gives null for a value without a name, and a string_view must not be built from null.
std::string_view Safe(const char* name) {
    return name ? std::string_view(name) : std::string_view();
}

std::string_view ButtonName(int index) {
    return Safe(SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(index)));
}

std::string_view AxisName(int index) {
    return Safe(SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(index)));
}

}  // namespace

std::optional<GamepadButton> FindGamepadButton(std::string_view name) {
    for (int i = 0; i < kGamepadButtonCount; ++i) {
        // A nameless control reads as empty text, so an empty `name` could otherwise match it.
        if (!name.empty() && ButtonName(i) == name) return GamepadButton{static_cast<std::uint8_t>(i)};
    }
    return std::nullopt;
}

std::optional<GamepadAxis> FindGamepadAxis(std::string_view name) {
    for (int i = 0; i < kGamepadAxisCount; ++i) {
        if (!name.empty() && AxisName(i) == name) return GamepadAxis{static_cast<std::uint8_t>(i)};
    }
    return std::nullopt;
}

std::optional<GamepadStick> FindGamepadStick(std::string_view name) {
    // "leftstick" and "rightstick" are also button names (the clicks); the function called decides
    // which is meant.
    if (name == "leftstick") return GamepadStick::Left;
    if (name == "rightstick") return GamepadStick::Right;
    if (name == "dpad") return GamepadStick::Dpad;
    return std::nullopt;
}

std::string_view GamepadButtonName(GamepadButton button) {
    // The index is a plain byte, so 21 to 255 are possible and give an empty name.
    return button.index < kGamepadButtonCount ? ButtonName(button.index) : std::string_view();
}

std::string_view GamepadAxisName(GamepadAxis axis) {
    return axis.index < kGamepadAxisCount ? AxisName(axis.index) : std::string_view();
}

}  // namespace ember
