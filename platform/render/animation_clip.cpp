#include "platform/render/animation_clip.hpp"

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
    auto frame = static_cast<long long>(std::floor(time * frameRate + 1e-6));
    if (frame < 0) frame = 0;
    frame = loop ? frame % count : std::min(frame, count - 1);
    return static_cast<int>(frame);
}

}  // namespace ember
