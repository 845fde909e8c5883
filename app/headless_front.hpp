#pragma once
#include <functional>
#include <optional>

namespace ember {

class GameRuntime;

/// How a run without a window goes.
struct HeadlessPlan {
    std::optional<int> frames;  ///< stop after this many frames; unset: until quit or stopped
    double dt = 1.0 / 60.0;     ///< real seconds each frame counts as
    /// Wait out each frame's dt in real time, as a window at that frame rate would (the stand-in
    /// for the windowed front); off for tests and tools, which run as fast as they can.
    bool paced = false;
    /// Asked before every frame; true ends the run (Ctrl-C).
    std::function<bool()> stopRequested;
    /// Called after every frame (the trace).
    std::function<void()> afterFrame;
};

/// The front without window or audio device: a fixed frame time, input from the runtime's input
/// source (a script), deterministic for a given seed and script.
class HeadlessFront final {
public:
    HeadlessFront(GameRuntime& runtime, HeadlessPlan plan) : runtime_(runtime), plan_(std::move(plan)) {}

    /// Runs frames until the plan's frame count, a quit in the input, a stop request, or the end
    /// of a frame in which the game asked to quit (ApplicationControl).
    /// Returns the number of frames run.
    int Run();

private:
    GameRuntime& runtime_;
    HeadlessPlan plan_;
};

}  // namespace ember
