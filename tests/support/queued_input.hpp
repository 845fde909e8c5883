#pragma once
// Input a test queues for the next frame: whatever is in `next` is handed over at the next poll.
#include <string>
#include <utility>

#include "platform/input/input_events.hpp"

namespace ember::test {

class QueuedInput final : public InputSource {
public:
    InputFrame next;

    InputFrame Poll(int) override { return std::exchange(next, InputFrame{}); }
    /// `action` pressed in the next frame and released in the one after.
    void Press(std::string action) { next.actions.push_back({ActionEvent::Kind::Press, std::move(action), {}}); }
};

}  // namespace ember::test
