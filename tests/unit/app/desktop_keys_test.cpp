// The window's own keys: taken out of the game's input and turned into commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/desktop_keys.hpp"

namespace ember {
namespace {

using Kind = KeyEvent::Kind;

/// Hands out one prepared frame per poll.
class FrameQueue final : public InputSource {
public:
    // The index is the frame number given to Poll.
    std::vector<InputFrame> frames;
    InputFrame Poll(int frame) override {
        // Frames past the end of the list are empty, so a test can poll on without preparing them.
        // The number must not be negative, as only the upper end is checked.
        return frame < static_cast<int>(frames.size()) ? frames[static_cast<std::size_t>(frame)]
                                                       : InputFrame{};
    }
};

InputFrame Keys(std::vector<KeyEvent> keys) {
    InputFrame frame;
    frame.keys = std::move(keys);
    return frame;
}

std::vector<std::string> Names(const InputFrame& frame) {
    // Flattens each event to text such as "Space down", keeping the order, so a failed comparison
    // is readable.
    std::vector<std::string> names;
    for (const KeyEvent& key : frame.keys)
        names.push_back(key.key + (key.kind == Kind::Down ? " down" : " up"));
    return names;
}

TEST(DesktopKeysTest, FunctionKeysBecomeCommandsAndNeverReachTheGame) {
    // Both the press and the release of a function key are taken out, but only the press makes a
    // command: F11 down and up in frame 0 give one toggle, not two. Commands belong to the latest
    // Poll, so each check polls first.
    FrameQueue devices;
    devices.frames = {Keys({{"F11", Kind::Down}, {"Space", Kind::Down}, {"F11", Kind::Up}}),
                      Keys({{"F12", Kind::Down}, {"F3", Kind::Down}, {"F12", Kind::Up}, {"F3", Kind::Up}})};
    DesktopKeys keys(devices);
    EXPECT_EQ(Names(keys.Poll(0)), std::vector<std::string>{"Space down"});
    EXPECT_EQ(keys.Commands(), std::vector<DesktopCommand>{DesktopCommand::ToggleFullScreen});
    EXPECT_TRUE(keys.Poll(1).keys.empty());
    EXPECT_EQ(keys.Commands(),
              (std::vector<DesktopCommand>{DesktopCommand::Screenshot, DesktopCommand::ToggleFrameTime}));
    // Only frames 0 and 1 were prepared, so this poll brings no keys.
    keys.Poll(2);
    EXPECT_TRUE(keys.Commands().empty()) << "commands last one frame";
}

TEST(DesktopKeysTest, AltEnterTogglesFullScreenWithoutPressingEnterButPlainEnterStillGoesThrough) {
    FrameQueue devices;
    devices.frames = {Keys({{"Left Alt", Kind::Down}, {"Return", Kind::Down}}),
                      Keys({{"Return", Kind::Up}, {"Left Alt", Kind::Up}}),
                      Keys({{"Return", Kind::Down}, {"Return", Kind::Up}}),
                      // Alt let go while Enter is held: the Enter's release still belongs to the toggle.
                      Keys({{"Right Alt", Kind::Down}, {"Return", Kind::Down}, {"Right Alt", Kind::Up}}),
                      Keys({{"Return", Kind::Up}})};
    DesktopKeys keys(devices);
    // Alt itself still reaches the game; only the Enter pressed with it is held back.
    EXPECT_EQ(Names(keys.Poll(0)), std::vector<std::string>{"Left Alt down"});
    EXPECT_EQ(keys.Commands(), std::vector<DesktopCommand>{DesktopCommand::ToggleFullScreen});
    // The release of Enter is dropped along with its press, otherwise the game would see a key go
    // up that never went down.
    EXPECT_EQ(Names(keys.Poll(1)), std::vector<std::string>{"Left Alt up"});
    EXPECT_EQ(Names(keys.Poll(2)), (std::vector<std::string>{"Return down", "Return up"}));
    EXPECT_TRUE(keys.Commands().empty());
    EXPECT_EQ(Names(keys.Poll(3)), (std::vector<std::string>{"Right Alt down", "Right Alt up"}));
    // Alt is already up here, so the fate of this release was settled when Enter went down, not by
    // the keys held now.
    EXPECT_TRUE(keys.Poll(4).keys.empty());
}

}  // namespace
}  // namespace ember
