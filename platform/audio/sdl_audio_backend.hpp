#pragma once
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_backend.hpp"

namespace ember {

class Log;

namespace detail {
class SdlMixerClips;
}

/// How the sound device is opened.
struct SdlAudioSettings {
    int frequency = 44100;   ///< frames per second
    int channels = 2;        ///< 1 mono, 2 stereo
    int chunkFrames = 1024;  ///< frames per mixing buffer: smaller reacts sooner and costs more
    /// Effects that can sound at once to begin with; more are added, up to kMaxVoices, when all
    /// are busy.
    int voices = 32;
};

/// The sound device of a windowed run (SDL_mixer inside). An effect's file is decoded whole once
/// and shared by every voice that plays it; streamed voices (music) are decoded while they play,
/// one at a time: a new stream takes over from the one before.
///
/// Without a sound device (none present, or the driver refused) it logs one warning and plays
/// nothing, so the game runs on silently. A file that cannot be decoded is one error in the log,
/// and its voices stay silent. Pitch is ignored (the mixer plays at the recorded rate).
/// Only one may exist at a time (the device belongs to the process), and it must be destroyed
/// before SDL_Quit. Use it from the frame loop's thread.
class SdlAudioBackend final : public AudioBackend {
public:
    /// The most effects that can sound at once; one started past that is dropped (one warning).
    static constexpr int kMaxVoices = 256;
    /// What ChannelOf says for the music stream and for a voice that is not sounding.
    static constexpr int kMusicChannel = -1;
    static constexpr int kNoChannel = -2;

    /// Opens the device. Clip paths are read relative to `dataRoot` (absolute ones as they are).
    SdlAudioBackend(Log& log, std::filesystem::path dataRoot, const SdlAudioSettings& settings = {});
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void Play(const VoiceStart& start) override;
    /// Gains map linearly onto the mixer's volume; above 1 plays as 1 (the mixer cannot boost).
    void SetGain(VoiceId voice, float gain) override;
    void Stop(VoiceId voice) override;
    /// The voice plays out and is then forgotten; a looping one has no end to wait for and stops.
    void Release(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;

    /// False when there is no device and everything is silent.
    bool IsOpen() const { return open_; }
    /// Voices sounding or paused (voices that ran out are let go first).
    std::size_t VoiceCount();
    /// The mixing channel of `voice`, kMusicChannel for the stream, kNoChannel when the voice is
    /// not sounding (unknown, ran out, stopped or released). For tests and diagnostics.
    int ChannelOf(VoiceId voice);
    /// Files decoded so far, effects and streams.
    std::size_t LoadedClips() const;

private:
    struct Channel {
        VoiceId voice = 0;  // 0: no voice of ours
        bool loop = false;
    };

    void Open(const SdlAudioSettings& settings);
    /// Lets go of every voice whose channel (or the stream) ran out since the last call.
    void ForgetFinished();
    void PlayEffect(const VoiceStart& start);
    void PlayStream(const VoiceStart& start);
    int FreeChannel();
    void Claim(int channel, const VoiceStart& start);
    /// The voice's channel, after letting go of finished ones.
    int Find(VoiceId voice);
    void Forget(int channel);
    std::filesystem::path FileOf(const VoiceStart& start) const;

    Log& log_;
    std::filesystem::path dataRoot_;
    bool audioSubsystem_ = false;
    bool open_ = false;
    bool warnedFull_ = false;
    std::unique_ptr<detail::SdlMixerClips> clips_;
    std::vector<Channel> channels_;              // by mixing channel
    std::unordered_map<VoiceId, int> channelOf_;  // effects only
    VoiceId music_ = 0;                           // the streamed voice, 0 when none
    bool musicLoops_ = false;
};

}  // namespace ember
