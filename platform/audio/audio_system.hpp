#pragma once
#include <vector>

#include "platform/audio/audio_backend.hpp"
#include "platform/core/frame_system.hpp"

namespace ember {

class AudioMixer;
class AudioSource;
class World;

/// Keeps the voices of every audio source and tells the device about them.
///
/// Starting and stopping reach the device at once, from the call that asks for it. Once per
/// frame, at the frame's end (after animation events, late calls and destruction, so everything
/// the frame did is in), voices advance by the real frame time, a clip that ran its length is
/// released, and a voice whose gain changed (source volume or mute, a mixer level) gets its new
/// gain. Headless and windowed runs thus agree on what plays in which frame.
class AudioSystem final : public FrameSystem {
public:
    /// Provides itself and `mixer` as world services and joins the frame. Make it before any
    /// object with a source; `mixer` and `backend` must outlive it, and it must outlive the
    /// world's frames.
    AudioSystem(World& world, AudioMixer& mixer, AudioBackend& backend);
    /// Stops every voice and lets go of the sources.
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    void EndFrame() override;

    AudioMixer& Mixer() const { return mixer_; }
    /// Voices playing or paused.
    std::size_t VoiceCount() const { return voices_.size(); }

private:
    friend class AudioSource;
    struct Voice {
        VoiceId id = 0;
        AudioSource* source = nullptr;
        AssetRef<AudioClip> clip;
        float scale = 1.0f;  // one-shot volume scale
        int group = 0;
        bool main = false;  // started by Play, not PlayOneShot
        bool loop = false;
        bool paused = false;
        int startFrame = 0;
        double elapsed = 0;  // clip seconds played
        float sentGain = 0;
    };

    void Attach(AudioSource& source);
    void Detach(AudioSource& source);
    VoiceId Start(AudioSource& source, const AssetRef<AudioClip>& clip, float scale, bool main);
    void StopVoices(const AudioSource& source, bool mainOnly);
    void SetPaused(const AudioSource& source, bool paused);
    bool IsPlaying(const AudioSource& source) const;
    float Time(const AudioSource& source) const;
    float GainOf(const Voice& voice) const;
    bool Advance(Voice& voice, float realSeconds, int frame);

    World& world_;
    AudioMixer& mixer_;
    AudioBackend& backend_;
    std::vector<Voice> voices_;
    std::vector<AudioSource*> sources_;
    VoiceId nextVoice_ = 1;
};

}  // namespace ember
