#pragma once
#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/input/sdl_input_source.hpp"

namespace ember::detail {

/// The SDL side of SdlInputSource: starts SDL's event and game-controller parts, keeps the open
/// controllers and the fingers touching, and turns SDL events into the game's input events.
class SdlEventReader final {
public:
    SdlEventReader(Log& log, const std::filesystem::path& controllerMappings);
    ~SdlEventReader();
    SdlEventReader(const SdlEventReader&) = delete;
    SdlEventReader& operator=(const SdlEventReader&) = delete;

    /// Empties SDL's queue into `frame`.
    void Poll(InputFrame& frame);
    /// One event; what is not input (or not ours) is left out.
    void Read(const SDL_Event& event, InputFrame& frame);

    std::size_t GamepadCount() const { return gamepads_.size(); }

    PointerMapping mapping;
    SdlInputSource::WindowListener windowListener;

private:
    struct Gamepad {
        SDL_JoystickID id;
        SDL_GameController* controller;
    };
    struct Finger {
        SDL_TouchID device;
        SDL_FingerID finger;
        int number;
    };

    void ReadKey(const SDL_KeyboardEvent& key, InputFrame& frame) const;
    void ReadMouseButton(const SDL_MouseButtonEvent& button, InputFrame& frame) const;
    void ReadMouseMotion(const SDL_MouseMotionEvent& motion, InputFrame& frame) const;
    void ReadTouch(const SDL_TouchFingerEvent& touch, InputFrame& frame);
    void ReadControllerButton(const SDL_ControllerButtonEvent& button, InputFrame& frame) const;
    void ReadControllerAxis(const SDL_ControllerAxisEvent& axis, InputFrame& frame) const;
    void ReadWindow(const SDL_WindowEvent& window) const;
    void Tell(WindowChange change) const;
    void OpenGamepad(int deviceIndex);
    void CloseGamepad(SDL_JoystickID id, InputFrame& frame);
    /// The number of a finger (1 and up), 0 for one that is not touching as far as we know.
    int FingerNumber(const SDL_TouchFingerEvent& touch);
    Vector2 MouseToScreen(Vector2 position) const;
    Vector2 TouchToScreen(const SDL_TouchFingerEvent& touch) const;
    void LoadMappings(const std::filesystem::path& file);

    Log& log_;
    bool events_ = false;       // SDL's event part started here
    bool controllers_ = false;  // and its game-controller part
    std::vector<Gamepad> gamepads_;
    std::vector<Finger> fingers_;  // touching now
};

}  // namespace ember::detail
