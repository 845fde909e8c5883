#pragma once
#include <functional>

#include "platform/core/frame_system.hpp"
#include "platform/input/input_events.hpp"

namespace ember {

class InputRecorder;

/// Step 1 of the frame: fetches each frame's input from the front's source (devices or a script),
/// records it when asked, and hands it to whatever turns input into actions and widget events.
class InputPump final : public FrameSystem {
public:
    /// Called with each frame's input during step 1 (the input system plugs in here).
    using Consumer = std::function<void(const InputFrame&)>;

    /// Where input comes from; nullptr (the default) means none.
    void SetSource(InputSource* source) { source_ = source; }
    /// Every frame's input is also written here; nullptr to stop recording.
    void SetRecorder(InputRecorder* recorder) { recorder_ = recorder; }
    void SetConsumer(Consumer consumer) { consumer_ = std::move(consumer); }
    /// Also told each frame's input with its frame number (the level-run keeper); empty: none.
    void SetTap(std::function<void(int frame, const InputFrame&)> tap) { tap_ = std::move(tap); }

    /// Reads the input of frame `frame`, before that frame runs. False when it asks to quit: the
    /// front then ends the run without running the frame.
    bool BeginFrame(int frame);
    /// Ends the recording with a quit on `frame` (the first frame not run), so a replay of it stops
    /// where this run stopped, whatever stopped it (--frames, Ctrl-C). A quit from the source itself
    /// is already recorded.
    void EndRun(int frame);
    /// The input of the frame being run.
    const InputFrame& Current() const { return current_; }

    void PollInput() override;

private:
    InputSource* source_ = nullptr;
    InputRecorder* recorder_ = nullptr;
    Consumer consumer_;
    std::function<void(int, const InputFrame&)> tap_;
    InputFrame current_;
};

}  // namespace ember
