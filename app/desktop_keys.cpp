/*
 * Filters each polled frame: Take sees every key event, queues a command for a desktop key's press
 * and has the event removed from what the caller gets. Commands last until the next Poll, while
 * the Alt and Return state carries over between frames.
 */
#include "app/desktop_keys.hpp"

#include <algorithm>
#include <optional>
#include <string_view>

namespace ember {
namespace {

bool IsAlt(std::string_view key) {
    return key == "Left Alt" || key == "Right Alt";
}

}  // namespace

InputFrame DesktopKeys::Poll(int frame) {
    commands_.clear();
    InputFrame input = devices_.Poll(frame);
    std::erase_if(input.keys, [this](const KeyEvent& key) { return Take(key); });
    return input;
}

// True for a key event the desktop answers; Alt itself goes on to the game.
bool DesktopKeys::Take(const KeyEvent& key) {
    const bool down = key.kind == KeyEvent::Kind::Down;
    if (IsAlt(key.key)) {
        // Counts rather than flags, so with both Alts down releasing one leaves 1 and Alt+Enter
        // still works; the floor of 0 absorbs a release whose press was never seen.
        altsDown_ = std::max(0, altsDown_ + (down ? 1 : -1));
        return false;
    }
    if (key.key == "Return") {
        if (down && altsDown_ > 0) {
            returnTaken_ = true;
            commands_.push_back(DesktopCommand::ToggleFullScreen);
            return true;
        }
        // Tests returnTaken_, not Alt, because Alt may be released first: the game must not get a
        // key-up without its key-down.
        if (!down && returnTaken_) {
            returnTaken_ = false;
            return true;
        }
        return false;
    }
    std::optional<DesktopCommand> command;
    if (key.key == "F11") command = DesktopCommand::ToggleFullScreen;
    if (key.key == "F12") command = DesktopCommand::Screenshot;
    if (key.key == "F3") command = DesktopCommand::ToggleFrameTime;
    if (!command) return false;
    if (down) commands_.push_back(*command);
    return true;
}

}  // namespace ember
