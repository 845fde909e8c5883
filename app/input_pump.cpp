/*
 * Polls one input frame, passes it to recorder and tap, and keeps it for PollInput to hand to the
 * consumer.
 */
#include "app/input_pump.hpp"

#include "platform/input/input_recorder.hpp"

namespace ember {

bool InputPump::BeginFrame(int frame) {
    current_ = source_ ? source_->Poll(frame) : InputFrame{};
    if (recorder_) recorder_->Record(frame, current_);
    if (tap_) tap_(frame, current_);
    return !current_.quit;
}

void InputPump::EndRun(int frame) {
    // BeginFrame already recorded a quit from the source.
    if (!recorder_ || current_.quit) return;
    InputFrame quit;
    quit.quit = true;
    recorder_->Record(frame, quit);
}

void InputPump::PollInput() {
    if (consumer_) consumer_(current_);
}

}  // namespace ember
