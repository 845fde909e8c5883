/*
 * Looks input up by frame number and returns a copy, leaving the script unchanged.
 */
#include "platform/input/scripted_input.hpp"

namespace ember {

InputFrame ScriptedInput::Poll(int frame) {
    const InputFrame* input = script_.At(frame);
    return input ? *input : InputFrame{};
}

}  // namespace ember
