#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_backend.hpp"

namespace ember {

/// How a recorded voice stands now.
enum class RecordedVoiceState { Playing, Paused, Stopped, Released };

/// One play as the run's report lists it under "sounds", and how that voice stands now.
struct RecordedPlay {
    VoiceId voice = 0;
    int frame = 0;
    std::string clip;    // the clip's name ("jump")
    std::string source;  // path of the source's object ("Level/Player")
    /// The effective volume at the start: source volume x one-shot scale x group gain.
    float volume = 0;
    std::string group;  // mixer group ("Effects")
    bool loop = false;
    bool stream = false;
    /// The voice's latest gain and state, kept current by the later calls.
    float gain = 0;
    RecordedVoiceState state = RecordedVoiceState::Playing;
};

/// The device of a headless run: plays nothing and writes down every call, in order.
class RecordingAudioBackend final : public AudioBackend {
public:
    void Play(const VoiceStart& start) override;
    void SetGain(VoiceId voice, float gain) override;
    void Stop(VoiceId voice) override;
    void Release(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;

    /// Every play of the run, in order.
    const std::vector<RecordedPlay>& Plays() const { return plays_; }
    /// The play of `voice`, or nullptr.
    const RecordedPlay* Find(VoiceId voice) const;
    /// Voices started and neither stopped nor released.
    std::size_t LiveCount() const { return live_.size(); }

private:
    RecordedPlay* Live(VoiceId voice);
    void End(VoiceId voice, RecordedVoiceState state);

    std::vector<RecordedPlay> plays_;
    std::unordered_map<VoiceId, std::size_t> live_;  // voice -> index into plays_
};

}  // namespace ember
