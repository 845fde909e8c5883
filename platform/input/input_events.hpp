#pragma once
#include <string>
#include <vector>

#include "platform/core/math.hpp"

namespace ember {

/// A raw keyboard change, by the key's SDL name ("Space", "Left", "B", "Return").
struct KeyEvent {
    enum class Kind { Down, Up };
    std::string key;
    Kind kind = Kind::Down;
};

/// A raw pointer (mouse or touch) change in window pixels, y down.
struct PointerEvent {
    enum class Kind { Down, Up, Move };
    Kind kind = Kind::Move;
    Vector2 position{0, 0};
    /// Which pointer: 0 the mouse (and scripted pointers); 1 and up a finger on a touch screen.
    /// A finger keeps its number from down to up; then the lowest free number goes to the next one.
    int finger = 0;
};

/// A change of a named action given directly (input scripts, replays).
struct ActionEvent {
    enum class Kind {
        Axis,     // a 2D action holds `value` from now on
        Press,    // a button is pressed this frame and released the next
        Hold,     // a button is held from now on ...
        Release,  // ... until this
    };
    Kind kind = Kind::Press;
    std::string action;
    Vector2 value{0, 0};
};

/// A widget addressed by its object path: a click at its centre, or a drag by an offset.
struct WidgetEvent {
    enum class Kind { Click, Drag };
    Kind kind = Kind::Click;
    std::string path;
    Vector2 offset{0, 0};
};

/// A gamepad button change. `button` is its SDL game-controller name ("a", "start", "dpup").
struct GamepadButtonEvent {
    enum class Kind { Down, Up };
    int gamepad = 0;  // the device's id; several pads drive the same actions
    std::string button;
    Kind kind = Kind::Down;
};

/// A gamepad axis change, as the device reports it: sticks -1 to 1 with y pointing down,
/// triggers 0 to 1. `axis` is its SDL game-controller name ("leftx", "lefty", "lefttrigger").
struct GamepadAxisEvent {
    int gamepad = 0;
    std::string axis;
    float value = 0;
};

/// Everything the input devices delivered for one frame, in the order it happened.
struct InputFrame {
    std::vector<KeyEvent> keys;
    std::vector<PointerEvent> pointer;
    std::vector<ActionEvent> actions;
    std::vector<WidgetEvent> widgets;
    bool quit = false;
    std::vector<GamepadButtonEvent> gamepadButtons;
    std::vector<GamepadAxisEvent> gamepadAxes;
    /// Ids of gamepads unplugged this frame: whatever they held is let go.
    std::vector<int> gamepadsRemoved;

    bool Empty() const {
        return keys.empty() && pointer.empty() && actions.empty() && widgets.empty() && !quit &&
               gamepadButtons.empty() && gamepadAxes.empty() && gamepadsRemoved.empty();
    }
};

/// Where a frame's input comes from: the window's devices, or an input script.
class InputSource {
public:
    virtual ~InputSource() = default;
    /// The input of frame `frame` (0 for the first frame).
    virtual InputFrame Poll(int frame) = 0;
};

}  // namespace ember
