#pragma once
#include <map>
#include <set>
#include <string>
#include <utility>

#include "platform/input/input_events.hpp"

namespace ember {

/// What the devices hold down after the frames folded in so far: keys, pointers, gamepad buttons
/// and sticks, held actions. A recording that starts in the middle of a game (a level entered from
/// the menus) begins with these as presses, so its replay starts holding what the player held.
class HeldInput final {
public:
    void Fold(const InputFrame& frame);
    /// Events that take a fresh input state to this one, in front of `frame`'s own events.
    InputFrame StartingWith(const InputFrame& frame) const;

private:
    std::set<std::string> keys_;
    std::map<int, Vector2> pointers_;  // finger -> where it is down
    std::set<std::pair<int, std::string>> buttons_;
    std::map<std::pair<int, std::string>, float> axes_;  // only those off their rest
    std::set<std::string> actions_;
    std::map<std::string, Vector2> actionAxes_;
};

}  // namespace ember
