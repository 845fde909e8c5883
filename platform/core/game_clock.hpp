#pragma once

namespace ember {

/// The game's times, in seconds. The world advances it once per frame; gameplay only reads it
/// and sets the time scale.
class GameClock final {
public:
    /// Seconds of one fixed step: physics runs 50 steps per second of game time.
    static constexpr float kFixedStep = 0.02f;
    /// A longer real frame (a hitch, a debugger pause) counts as this much, so the game never leaps.
    static constexpr float kMaxFrameTime = 1.0f / 3.0f;

    /// Game seconds since the last frame (the fixed step while inside a fixed-step call).
    float FrameTime() const { return inFixedStep_ ? kFixedStep * (timeScale_ > 0 ? 1.0f : 0.0f) : frameTime_; }
    /// Real seconds since the last frame, whatever the time scale (capped like the frame time).
    float RealFrameTime() const { return realFrameTime_; }
    float FixedStep() const { return kFixedStep; }
    /// Game seconds since the run began: the sum of the frame times.
    double GameTime() const { return gameTime_; }
    /// Real seconds since the run began.
    double RealTime() const { return realTime_; }
    float TimeScale() const { return timeScale_; }
    /// 0 stops game time, fixed steps and game-time waits; real-time waits go on. Negative or NaN
    /// values are refused (the scale stays as it was).
    void SetTimeScale(float scale);
    /// A steady slow-down on top of the time scale (the game-speed assist): 0.5 plays at half
    /// speed. Kept while the time scale changes; values not in (0, 1] are refused.
    float GameSpeed() const { return gameSpeed_; }
    void SetGameSpeed(float speed);
    /// Frames begun so far; the first frame is frame 0.
    int FrameCount() const { return frameCount_; }
    bool InFixedStep() const { return inFixedStep_; }

private:
    friend class World;
    void BeginFrame(double realSeconds);

    float frameTime_ = 0;
    float realFrameTime_ = 0;
    double gameTime_ = 0;
    double realTime_ = 0;
    double fixedAccumulator_ = 0;
    float timeScale_ = 1;
    float gameSpeed_ = 1;
    int frameCount_ = -1;
    bool inFixedStep_ = false;
};

}  // namespace ember
