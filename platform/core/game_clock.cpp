/*
 * Advances real and game time once per frame and refuses a time scale that is NaN, negative or
 * infinite.
 */
#include "platform/core/game_clock.hpp"

#include <algorithm>
#include <cmath>

namespace ember {

void GameClock::SetTimeScale(float scale) {
    if (!(scale >= 0.0f) || std::isinf(scale)) return;
    timeScale_ = scale;
}

void GameClock::BeginFrame(double realSeconds) {
    ++frameCount_;
    // A 2 s hitch counts as 1/3 s; at scale 0.5 game time then gains about 0.167 s.
    double real = std::clamp(std::isfinite(realSeconds) ? realSeconds : 0.0, 0.0, double(kMaxFrameTime));
    realFrameTime_ = static_cast<float>(real);
    realTime_ += real;
    frameTime_ = static_cast<float>(real * timeScale_);
    gameTime_ += frameTime_;
    fixedAccumulator_ += frameTime_;
}

}  // namespace ember
