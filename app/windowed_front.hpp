#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "app/desktop_keys.hpp"

namespace ember {

class GameRuntime;
class SceneObject;
class World;
class SdlInputSource;
namespace detail {
class DisplayWindow;
}

/// How a run in a window goes.
struct WindowedPlan {
    std::optional<int> frames;  ///< stop after this many frames; unset: until the window closes
    /// The keyboard, mouse, touch and gamepads; nullptr when an input script drives the run (the
    /// front then only watches the window and lets the devices' events go).
    SdlInputSource* devices = nullptr;
    /// Asked before every frame; true ends the run (Ctrl-C).
    std::function<bool()> stopRequested;
    /// Called after every frame (the trace).
    std::function<void()> afterFrame;
    /// The fixed frame time the game steps at (a replay's, as it was recorded); unset: 1/60 s.
    std::optional<double> frameSeconds;
    /// A second world drawn with the live one's cameras (the ghost's); may return nullptr.
    std::function<const World*()> companion;
};

/// The front with a window: fixed steps kept in time with the clock, a frame drawn and shown after
/// each round of steps, paced by vsync and the Display's target frame rate. Resizing the window lays widgets and cameras out
/// for the new size; closing it ends the run. The window is the Display's device while it runs.
class WindowedFront final {
public:
    /// `runtime`, `window` and the plan's devices must outlive the front.
    WindowedFront(GameRuntime& runtime, detail::DisplayWindow& window, WindowedPlan plan)
        : runtime_(runtime), window_(window), plan_(std::move(plan)) {}

    /// Runs frames until the plan's frame count, the window closes, a quit in the input, a stop
    /// request, or the end of a frame in which the game asked to quit. Returns the frames run.
    int Run();

private:
    void ConnectDevices();
    /// F11 / Alt+Enter, F12 and F3 of the frame just polled.
    void RunDesktopCommands();
    void SaveScreenshotToUserData();
    void ShowFrameTime(double seconds);
    /// Without devices: takes the window's own events (close, resize) and drops the rest;
    /// false once the window was closed.
    bool WatchWindow();
    void FitScreen();

    GameRuntime& runtime_;
    detail::DisplayWindow& window_;
    WindowedPlan plan_;
    std::unique_ptr<DesktopKeys> desktopKeys_;
    SceneObject* frameTimeOverlay_ = nullptr;  ///< the F3 overlay, kept across scene loads; null while off
    double frameTimeAverage_ = 0;
};

}  // namespace ember
