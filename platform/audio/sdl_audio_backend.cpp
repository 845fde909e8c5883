/*
 * Plays voices through SDL_mixer: effects on numbered mixing channels, and one stream on the
 * mixer's separate music slot. Play fetches the decoded file from a cache keyed by path, starts it
 * and records which voice sits where; later calls look the voice up with Find. The mixer reports
 * finished sounds from the audio thread through flags, which ForgetFinished polls before lookups
 * and new plays. If the device did not open, open_ stays false and voice calls do nothing.
 */
#include "platform/audio/sdl_audio_backend.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "platform/system/assertion.hpp"
#include "platform/system/log.hpp"

namespace ember {
namespace detail {

/// Every file the device has decoded, by its path; freed with the device.
class SdlMixerClips final {
public:
    SdlMixerClips() = default;
    // The maps hold raw pointers that the destructor frees, so a copy would free them twice.
    SdlMixerClips(const SdlMixerClips&) = delete;
    SdlMixerClips& operator=(const SdlMixerClips&) = delete;
    ~SdlMixerClips() {
        for (auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
        for (auto& [file, music] : streams_) Mix_FreeMusic(music);
    }

    // Returns a chunk the cache owns, valid until the cache is destroyed, or nullptr for a file
    // that failed now or earlier. Callers must not free it.
    Mix_Chunk* Chunk(const std::string& file, Log& log) {
        if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
        if (failedChunks_.contains(file)) return nullptr;
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (chunk == nullptr) return Failed(failedChunks_, file, log);
        return chunks_.emplace(file, chunk).first->second;
    }

    Mix_Music* Stream(const std::string& file, Log& log) {
        if (auto it = streams_.find(file); it != streams_.end()) return it->second;
        if (failedStreams_.contains(file)) return nullptr;
        Mix_Music* music = Mix_LoadMUS(file.c_str());
        if (music == nullptr) return Failed(failedStreams_, file, log);
        return streams_.emplace(file, music).first->second;
    }

    // A file used both as an effect and as a stream sits in both maps and counts twice.
    std::size_t Size() const { return chunks_.size() + streams_.size(); }

private:
    // A broken file is read and reported once, not on every play. Streaming decodes differently
    // from decoding whole, so each way fails (or not) on its own.
    static std::nullptr_t Failed(std::set<std::string>& failed, const std::string& file, Log& log) {
        failed.insert(file);
        log.Error(file + ": the sound device cannot play this file (" + SDL_GetError() + ")");
        // std::nullptr_t converts to either pointer type, so Chunk and Stream can both return this
        // result directly.
        return nullptr;
    }

    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, Mix_Music*> streams_;
    std::set<std::string> failedChunks_;
    std::set<std::string> failedStreams_;
};

}  // namespace detail

namespace {

// SDL_mixer's finished callbacks carry no context and run on the audio thread, so they only raise
// these flags; the one backend there can be reads them on its next call.
std::array<std::atomic<bool>, SdlAudioBackend::kMaxVoices> channelEnded;
std::atomic<bool> musicEnded;
std::atomic<bool> backendExists;

void OnChannelFinished(int channel) {
    // The channel number comes from the mixer and indexes a fixed array, so it is checked against
    // both ends.
    if (channel >= 0 && channel < SdlAudioBackend::kMaxVoices) channelEnded[channel].store(true);
}

void OnMusicFinished() { musicEnded.store(true); }

// Maps gain 0..1 onto 0..MIX_MAX_VOLUME (128), rounding to the nearest step: 0.5 gives 64, 1.7 is
// capped to 128, and 0.003 rounds down to 0.
int MixerVolume(float gain) {
    if (!(gain > 0)) return 0;  // NaN too
    return static_cast<int>(std::lround(std::min(gain, 1.0f) * MIX_MAX_VOLUME));
}

// SDL takes file names as UTF-8 on every platform, while u8string holds char8_t, so the bytes are
// copied over unchanged. The result is also the cache key.
std::string Utf8(const std::filesystem::path& file) {
    std::u8string text = file.generic_u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace

SdlAudioBackend::SdlAudioBackend(Log& log, std::filesystem::path dataRoot, const SdlAudioSettings& settings)
    : log_(log), dataRoot_(std::move(dataRoot)), clips_(std::make_unique<detail::SdlMixerClips>()) {
    [[maybe_unused]] bool another = backendExists.exchange(true);
    EMBER_ASSERT(!another, "only one SdlAudioBackend at a time: the sound device belongs to the process");
    Open(settings);
}

void SdlAudioBackend::Open(const SdlAudioSettings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.Warning(std::string("audio: no sound device (") + SDL_GetError() + "); the game runs without sound");
        return;
    }
    // Kept apart from open_ so that the destructor still shuts the subsystem down when only
    // Mix_OpenAudio fails.
    audioSubsystem_ = true;
    if (Mix_OpenAudio(settings.frequency, MIX_DEFAULT_FORMAT, settings.channels, settings.chunkFrames) != 0) {
        log_.Warning(std::string("audio: the sound device did not open (") + SDL_GetError() +
                     "); the game runs without sound");
        return;
    }
    open_ = true;
    // The flags are globals and may still be up from an earlier backend, so they are cleared
    // before the callbacks are hooked up.
    for (std::atomic<bool>& ended : channelEnded) ended.store(false);
    musicEnded.store(false);
    // At least one channel is needed because FreeChannel grows by doubling, and 0 would stay 0. A
    // setting of 1000 becomes 256, the size of channelEnded.
    int voices = std::clamp(settings.voices, 1, kMaxVoices);
    channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(voices)));
    Mix_ChannelFinished(OnChannelFinished);
    Mix_HookMusicFinished(OnMusicFinished);
}

SdlAudioBackend::~SdlAudioBackend() {
    if (open_) {
        // The callbacks are unhooked first, so the halts below raise no flags.
        Mix_ChannelFinished(nullptr);
        Mix_HookMusicFinished(nullptr);
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        clips_.reset();  // chunks and streams go before the device they were decoded for
        Mix_CloseAudio();
    }
    if (audioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    backendExists.store(false);
}

void SdlAudioBackend::Play(const VoiceStart& start) {
    if (!open_ || !start.clip) return;
    // Voices that ran out are dropped first, so the records match the mixer before a new one is
    // added.
    ForgetFinished();
    if (start.stream) {
        PlayStream(start);
    } else {
        PlayEffect(start);
    }
}

void SdlAudioBackend::PlayEffect(const VoiceStart& start) {
    Mix_Chunk* chunk = clips_->Chunk(Utf8(FileOf(start)), log_);
    if (chunk == nullptr) return;
    int channel = FreeChannel();
    if (channel < 0) {
        if (!warnedFull_) {
            log_.Warning("audio: " + std::to_string(kMaxVoices) + " sounds already playing; \"" +
                         start.clip->Name() + "\" and any more past that limit are dropped");
        }
        warnedFull_ = true;
        return;
    }
    // The volume goes first, so the sound's first samples already have it.
    Mix_Volume(channel, MixerVolume(start.gain));
    if (Mix_PlayChannel(channel, chunk, start.loop ? -1 : 0) < 0) {
        log_.Error("audio: \"" + start.clip->Name() + "\" did not start (" + SDL_GetError() + ")");
        return;
    }
    // Claimed only after the start succeeded; a voice that failed to start has no record, and
    // later calls with its id do nothing.
    Claim(channel, start);
}

void SdlAudioBackend::PlayStream(const VoiceStart& start) {
    Mix_Music* music = clips_->Stream(Utf8(FileOf(start)), log_);
    if (music == nullptr) return;
    music_ = 0;  // whatever streamed before is cut off by the new one
    Mix_VolumeMusic(MixerVolume(start.gain));
    if (Mix_PlayMusic(music, start.loop ? -1 : 0) != 0) {
        log_.Error("audio: \"" + start.clip->Name() + "\" did not start (" + SDL_GetError() + ")");
        return;
    }
    musicEnded.store(false);
    music_ = start.voice;
    musicLoops_ = start.loop;
}

// Returns an idle channel, or a negative number when all kMaxVoices are busy. While none is idle
// the channel count doubles up to the limit: 32, 64, 128, 256, or from 100 to 200 and then 256.
int SdlAudioBackend::FreeChannel() {
    int channel = Mix_GroupAvailable(-1);
    while (channel < 0 && channels_.size() < std::size_t(kMaxVoices)) {
        int more = std::min(int(channels_.size()) * 2, kMaxVoices);
        channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(more)));
        channel = Mix_GroupAvailable(-1);
    }
    return channel;
}

void SdlAudioBackend::Claim(int channel, const VoiceStart& start) {
    // A free channel may still name a voice that ran out after the last look: it is over.
    Forget(channel);
    // channels_ and channelOf_ mirror each other and must change together; Forget undoes both.
    channels_[std::size_t(channel)] = {start.voice, start.loop};
    channelOf_[start.voice] = channel;
}

void SdlAudioBackend::SetGain(VoiceId voice, float gain) {
    int channel = Find(voice);
    if (channel >= 0) {
        Mix_Volume(channel, MixerVolume(gain));
    } else if (channel == kMusicChannel) {
        Mix_VolumeMusic(MixerVolume(gain));
    }
}

void SdlAudioBackend::Stop(VoiceId voice) {
    int channel = Find(voice);
    if (channel >= 0) {
        // Forgotten before the halt, because halting raises the channel's ended flag;
        // ForgetFinished then finds an empty slot and merely clears the flag.
        Forget(channel);
        Mix_HaltChannel(channel);
    } else if (channel == kMusicChannel) {
        music_ = 0;
        Mix_HaltMusic();
    }
}

void SdlAudioBackend::Release(VoiceId voice) {
    int channel = Find(voice);
    if (channel >= 0) {
        // Left alone, a released loop would sound for ever with no one left to stop it.
        if (channels_[std::size_t(channel)].loop) Mix_HaltChannel(channel);
        // A sound that does not loop plays on without a record: it no longer counts or answers to
        // its id, but the mixer still sees its channel as busy, so FreeChannel does not hand it
        // out.
        Forget(channel);
    } else if (channel == kMusicChannel) {
        if (musicLoops_) Mix_HaltMusic();
        music_ = 0;
    }
}

void SdlAudioBackend::Pause(VoiceId voice) {
    int channel = Find(voice);
    if (channel >= 0) {
        // Mix_Playing still counts a paused channel as playing, so the voice keeps its channel and
        // is not taken for finished.
        Mix_Pause(channel);
    } else if (channel == kMusicChannel) {
        Mix_PauseMusic();
    }
}

void SdlAudioBackend::Resume(VoiceId voice) {
    int channel = Find(voice);
    if (channel >= 0) {
        Mix_Resume(channel);
    } else if (channel == kMusicChannel) {
        Mix_ResumeMusic();
    }
}

std::size_t SdlAudioBackend::VoiceCount() {
    ForgetFinished();
    return channelOf_.size() + (music_ != 0 ? 1 : 0);
}

int SdlAudioBackend::ChannelOf(VoiceId voice) { return Find(voice); }

std::size_t SdlAudioBackend::LoadedClips() const { return clips_ ? clips_->Size() : 0; }

void SdlAudioBackend::ForgetFinished() {
    if (!open_) return;
    for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
        // exchange reads and clears in one step, so a finish reported by the audio thread in
        // between is not lost.
        if (!channelEnded[channel].exchange(false)) continue;
        // The flag may be left from an earlier sound on this channel; the one there now may go on.
        if (channels_[channel].voice != 0 && Mix_Playing(int(channel)) == 0) Forget(int(channel));
    }
    // The flag is consumed only while a stream is recorded, so it may be a leftover from an
    // earlier one; Mix_PlayingMusic decides whether the current stream is really over.
    if (music_ != 0 && musicEnded.exchange(false) && Mix_PlayingMusic() == 0) music_ = 0;
}

int SdlAudioBackend::Find(VoiceId voice) {
    // Voice 0 must be turned away here: music_ is 0 when nothing streams, so the comparison below
    // would report it as the music stream.
    if (!open_ || voice == 0) return kNoChannel;
    ForgetFinished();
    if (voice == music_) return kMusicChannel;
    auto it = channelOf_.find(voice);
    return it == channelOf_.end() ? kNoChannel : it->second;
}

// Clears the records only; the mixer goes on playing whatever is on the channel. An already empty
// slot is left empty.
void SdlAudioBackend::Forget(int channel) {
    Channel& slot = channels_[std::size_t(channel)];
    if (slot.voice != 0) channelOf_.erase(slot.voice);
    slot = {};
}

std::filesystem::path SdlAudioBackend::FileOf(const VoiceStart& start) const {
    // The path text is passed as char8_t so that it is read as UTF-8 rather than in the system's
    // code page. An absolute clip path replaces dataRoot_ under the / operator.
    return dataRoot_ / std::filesystem::path(std::u8string(start.clip->Path().begin(), start.clip->Path().end()));
}

}  // namespace ember
