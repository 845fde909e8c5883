#pragma once
#include <string>
#include <vector>

#include "platform/core/asset.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/render/sprite.hpp"

namespace ember {

/// A call made when a clip's playback passes a point in time: every component of the animated
/// object that has a method of this name gets it (see Animator).
struct AnimationEvent {
    /// Seconds of clip time, 0 to the clip's length.
    float time = 0;
    std::string method;
    /// Nothing, or one int, float, string or bool.
    MethodArg argument;
};

/// Frames of a sprite sheet shown at a steady rate, with events. Part of an AnimatorController.
struct AnimationClip {
    std::string name;
    /// At least one frame.
    std::vector<AssetRef<Sprite>> frames;
    /// Frames per second, > 0.
    float frameRate = 12;
    /// A looping clip starts over at its end; otherwise it holds its last frame.
    bool loop = false;
    /// Sorted by time.
    std::vector<AnimationEvent> events;

    /// Seconds: frames / frame rate.
    float Length() const;
    /// The frame shown `time` seconds into playback (time >= 0), or -1 for a clip without frames.
    int FrameAt(double time) const;
};

}  // namespace ember
