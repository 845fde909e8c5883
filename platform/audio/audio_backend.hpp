#pragma once
#include <cstdint>
#include <string_view>

#include "platform/audio/audio_clip.hpp"

namespace ember {

/// Names one playing sound between the audio system and its device; never reused in a run; 0 is none.
using VoiceId = std::uint32_t;

/// Everything a device needs to start a voice, and what a recording keeps of it.
struct VoiceStart {
    VoiceId voice = 0;
    AssetRef<AudioClip> clip;  // never null; a device may keep it to stay valid while it plays
    /// Linear gain the device applies: source volume x one-shot scale x the group's gain.
    float gain = 1.0f;
    /// Playback rate, 1 as recorded; a device that cannot change rate may ignore it.
    float pitch = 1.0f;
    bool loop = false;
    /// Decode from the file while playing (music) instead of loading the whole clip.
    bool stream = false;
    // What a recording keeps; a device ignores these.
    int frame = 0;
    std::string_view source;  // path of the source's object; valid only during the call
    std::string_view group;   // mixer group name; valid only during the call
};

/// The sound device as the audio system sees it. The system decides when voices start, change
/// and end (the same way headless and windowed); the device only makes them heard. All calls come
/// from the frame loop's thread. A call with an id the device does not know (a sound it failed to
/// start or already finished) is ignored.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    /// Starts a new voice now.
    virtual void Play(const VoiceStart& start) = 0;
    /// A new linear gain for a voice (0 is silent; may exceed 1 where the mixer boosts).
    virtual void SetGain(VoiceId voice, float gain) = 0;
    /// Cuts the voice off now (Stop, switching the source off).
    virtual void Stop(VoiceId voice) = 0;
    /// The system is done with the voice (its clip ran its length): let the sound finish on its
    /// own and free it then. Unlike Stop, this never cuts the tail the device still holds.
    virtual void Release(VoiceId voice) = 0;
    /// Holds the voice where it is; Resume goes on from there.
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
};

}  // namespace ember
