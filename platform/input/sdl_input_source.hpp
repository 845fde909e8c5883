#pragma once
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/core/math.hpp"
#include "platform/input/input_events.hpp"

namespace ember {

class Log;

namespace detail {
class SdlEventReader;
}

/// A change of the window that its owner must hear about; the input source reads it from the
/// same event queue as the devices.
struct WindowChange {
    enum class Kind {
        Resized,      ///< new size in `width` x `height` window coordinates
        FocusLost,    ///< the keyboard went elsewhere (a pause menu may open)
        FocusGained,
        Minimized,
        Restored,
        RenderReset,  ///< the renderer lost its textures and targets; make them again
    };
    Kind kind = Kind::Resized;
    int width = 0;
    int height = 0;
};

/// How SDL's pointer coordinates become the game's screen pixels (y down). The window owner sets
/// this when what it draws is scaled in the window (a logical render size, a high-density screen).
struct PointerMapping {
    /// A mouse position as SDL reports it → screen pixels. Unset: taken as it is.
    std::function<Vector2(Vector2)> mouse;
    /// A touch as SDL reports it (0 to 1 across the window) → screen pixels. Unset: scaled by the
    /// size of the window it touched (0 to 1 stays as it is when SDL knows no such window).
    std::function<Vector2(Vector2)> touch;
};

/// The input of a windowed run: every frame, takes SDL's event queue and turns it into an
/// InputFrame. Keys are named as the key table names them (by their place on the keyboard, so
/// W-A-S-D stays put on any layout) and key repeats are dropped; the left mouse button and every
/// finger are pointers (PointerEvent::finger tells them apart); game controllers come and go
/// while the game runs and are named by their SDL instance id; closing the window is a quit.
///
/// It starts SDL's event and game-controller parts itself (and stops them when destroyed); the
/// window's video part is its owner's. Use it from the thread that made the window.
class SdlInputSource final : public InputSource {
public:
    using WindowListener = std::function<void(const WindowChange&)>;

    /// `controllerMappings`: a mapping file in SDL's game-controller format that adds to SDL's
    /// built-in ones, read when it exists (data/input/gamecontrollerdb.txt); empty for none.
    explicit SdlInputSource(Log& log, const std::filesystem::path& controllerMappings = {});
    ~SdlInputSource() override;
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    /// Everything that happened since the last poll, in order. `frame` is not used.
    InputFrame Poll(int frame) override;

    void SetPointerMapping(PointerMapping mapping);
    /// Told of window changes during Poll, before Poll returns; may be empty.
    void SetWindowListener(WindowListener listener);

    /// Game controllers open now.
    std::size_t GamepadCount() const;

private:
    std::unique_ptr<detail::SdlEventReader> reader_;
};

}  // namespace ember
