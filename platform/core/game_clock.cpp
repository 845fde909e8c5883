/*
 * Turns each frame's real duration into capped real time and scaled game time, and adds them to
 * the running totals.
 */
#include "platform/core/game_clock.hpp"

#include <algorithm>
#include <cmath>

namespace ember {

void GameClock::SetTimeScale(float scale) {
    // Written as a negated test so that NaN, which fails every comparison, is refused too.
    if (!(scale >= 0.0f) || std::isinf(scale)) return;
    timeScale_ = scale;
}

void GameClock::SetGameSpeed(float speed) {
    if (!(speed > 0.0f && speed <= 1.0f)) return;
    gameSpeed_ = speed;
}

void GameClock::BeginFrame(double realSeconds) {
    ++frameCount_;
    // A 2 s frame counts as 1/3 s, a negative or non-finite one as 0.
    double real = std::clamp(std::isfinite(realSeconds) ? realSeconds : 0.0, 0.0, double(kMaxFrameTime));
    realFrameTime_ = static_cast<float>(real);
    realTime_ += real;
    // At full speed the frame time is exactly what it always was.
    frameTime_ = gameSpeed_ == 1.0f ? static_cast<float>(real * timeScale_)
                                    : static_cast<float>(real * timeScale_ * gameSpeed_);
    gameTime_ += frameTime_;
    fixedAccumulator_ += frameTime_;
}

}  // namespace ember
