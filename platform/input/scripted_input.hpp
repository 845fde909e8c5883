#pragma once
#include "platform/input/input_events.hpp"
#include "platform/input/input_script.hpp"

namespace ember {

/// Input read from an input script instead of devices: headless runs, tests, replays.
class ScriptedInput final : public InputSource {
public:
    explicit ScriptedInput(InputScript script) : script_(std::move(script)) {}

    /// The script's input for `frame`; an empty frame where the script says nothing.
    InputFrame Poll(int frame) override;

private:
    InputScript script_;
};

}  // namespace ember
