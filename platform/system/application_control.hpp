#pragma once

namespace ember {

class Log;

/// Lets gameplay end the game (the main menu's quit button): a world service. The front that runs
/// the frames asks it after every frame and stops once a quit was asked for, so the frame that
/// asked still runs to its end and whatever a run writes at its end (report, store) is written.
class ApplicationControl final {
public:
    /// `log` must outlive the service.
    explicit ApplicationControl(Log& log) : log_(log) {}
    ApplicationControl(const ApplicationControl&) = delete;
    ApplicationControl& operator=(const ApplicationControl&) = delete;

    /// Asks the front to stop after this frame. Asking again changes nothing.
    void Quit();
    /// True once Quit was called.
    bool QuitRequested() const { return quitRequested_; }

private:
    Log& log_;
    bool quitRequested_ = false;
};

}  // namespace ember
