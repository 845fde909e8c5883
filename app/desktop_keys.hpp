#pragma once
#include <vector>

#include "platform/input/input_events.hpp"

namespace ember {

/// What the desktop's own keys ask of the window rather than of the game.
enum class DesktopCommand { ToggleFullScreen, Screenshot, ToggleFrameTime };

/// Sits between the window's devices and the input system and takes out the keys a desktop game
/// answers itself: F11 and Alt+Enter (full screen), F12 (screenshot), F3 (frame-time overlay). Those
/// keys never reach the game, so Alt+Enter does not also press the focused button; the recorder
/// sees the frames without them.
class DesktopKeys final : public InputSource {
public:
    /// `devices` must outlive this.
    explicit DesktopKeys(InputSource& devices) : devices_(devices) {}

    InputFrame Poll(int frame) override;
    /// The commands of the last polled frame, in the order their keys came.
    const std::vector<DesktopCommand>& Commands() const { return commands_; }

private:
    bool Take(const KeyEvent& key);

    InputSource& devices_;
    std::vector<DesktopCommand> commands_;
    int altsDown_ = 0;
    bool returnTaken_ = false;  ///< its key-up goes with the down that was taken
};

}  // namespace ember
