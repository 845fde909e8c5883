#include "platform/render/animation_clip.hpp"

#include <algorithm>
#include <cmath>

namespace ember {

float AnimationClip::Length() const {
    return static_cast<float>(frames.size()) / frameRate;
}

int AnimationClip::FrameAt(double time) const {
    if (frames.empty()) return -1;
    const auto count = static_cast<long long>(frames.size());
    // A time that lands on a frame boundary through float sums (5 x 1/60 s at 12 fps) must show
    // the next frame, not hang back one.
    const double frame = std::floor(time * frameRate + 1e-6);
    if (!(frame > 0)) return 0;
    // Kept in double until it is a valid index: a time far past the clip (a huge speed from data)
    // does not fit an integer.
    if (!loop) return static_cast<int>(std::min(frame, static_cast<double>(count - 1)));
    if (!std::isfinite(frame)) return 0;
    return static_cast<int>(std::fmod(frame, static_cast<double>(count)));
}

}  // namespace ember
