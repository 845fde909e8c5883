/*
 * Keeps a log of plays instead of making sound. Play appends a record and notes its index under
 * the voice; later calls find the record through that index and update it in place. Once a voice
 * is stopped or released its index is dropped, so further calls leave the record as it ended.
 */
#include "platform/audio/recording_audio_backend.hpp"

namespace ember {

void RecordingAudioBackend::Play(const VoiceStart& start) {
    RecordedPlay play;
    play.voice = start.voice;
    play.frame = start.frame;
    play.clip = start.clip ? start.clip->Name() : std::string();
    play.source = std::string(start.source);
    play.volume = start.gain;
    play.group = std::string(start.group);
    play.loop = start.loop;
    play.stream = start.stream;
    play.gain = start.gain;
    // An index rather than a pointer, because plays_ moves its records when it grows. It is taken
    // before the push, when the size equals the new record's position.
    live_[start.voice] = plays_.size();
    plays_.push_back(std::move(play));
}

void RecordingAudioBackend::SetGain(VoiceId voice, float gain) {
    if (RecordedPlay* play = Live(voice)) play->gain = gain;
}

void RecordingAudioBackend::Stop(VoiceId voice) { End(voice, RecordedVoiceState::Stopped); }

void RecordingAudioBackend::Release(VoiceId voice) { End(voice, RecordedVoiceState::Released); }

void RecordingAudioBackend::Pause(VoiceId voice) {
    if (RecordedPlay* play = Live(voice)) play->state = RecordedVoiceState::Paused;
}

void RecordingAudioBackend::Resume(VoiceId voice) {
    if (RecordedPlay* play = Live(voice)) play->state = RecordedVoiceState::Playing;
}

// Searches the whole log rather than live_, so ended voices are found too.
const RecordedPlay* RecordingAudioBackend::Find(VoiceId voice) const {
    for (const RecordedPlay& play : plays_) {
        if (play.voice == voice) return &play;
    }
    return nullptr;
}

RecordedPlay* RecordingAudioBackend::Live(VoiceId voice) {
    auto it = live_.find(voice);
    return it == live_.end() ? nullptr : &plays_[it->second];
}

void RecordingAudioBackend::End(VoiceId voice, RecordedVoiceState state) {
    if (RecordedPlay* play = Live(voice)) play->state = state;
    live_.erase(voice);
}

}  // namespace ember
