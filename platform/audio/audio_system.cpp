/*
 * Holds the list of voices and passes their changes to the device backend. Sources attach
 * themselves, and their calls start, stop, pause or resume voices at once; EndFrame then moves the
 * clocks on, drops finished voices and sends changed gains. Voices point to their sources without
 * owning them, so a source must be detached, which stops its voices, before it goes away. A voice
 * shares ownership of its clip.
 */
#include "platform/audio/audio_system.hpp"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_mixer.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/world.hpp"

namespace ember {
namespace {

constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 10.0f;
// Real frame times are floats; summed they may fall a hair short of a clip's exact length.
constexpr double kEndEpsilon = 1e-6;

// NaN and negatives are silence rather than poison in the device's gain.
float NonNegative(float value) { return std::isfinite(value) && value > 0 ? value : 0.0f; }

// A pitch of 0 or below becomes 0.01, so a clip of known length still reaches its end; NaN and
// infinity fall back to 1.
float PlaybackRate(float pitch) { return std::isfinite(pitch) ? std::clamp(pitch, kMinPitch, kMaxPitch) : 1.0f; }

}  // namespace

AudioSystem::AudioSystem(World& world, AudioMixer& mixer, AudioBackend& backend)
    : world_(world), mixer_(mixer), backend_(backend) {
    world_.Provide<AudioSystem>(*this);
    world_.Provide<AudioMixer>(mixer_);
    world_.AddSystem(*this);
}

AudioSystem::~AudioSystem() {
    for (const Voice& voice : voices_) backend_.Stop(voice.id);
    // Sources may outlive the system; with the pointer cleared, their later calls and OnDisable do
    // nothing instead of reaching a destroyed object.
    for (AudioSource* source : sources_) source->system_ = nullptr;
    world_.RemoveSystem(*this);
}

void AudioSystem::EndFrame() {
    float realSeconds = world_.Clock().RealFrameTime();
    int frame = world_.Clock().FrameCount();
    // The predicate does the frame's work as well as the test, which holds because erase_if asks
    // it exactly once per voice.
    std::erase_if(voices_, [&](Voice& voice) {
        if (!Advance(voice, realSeconds, frame)) {
            backend_.Release(voice.id);
            return true;
        }
        float gain = GainOf(voice);
        // Compared with the last gain sent, so an unchanged voice causes no call to the device.
        if (gain != voice.sentGain) {
            voice.sentGain = gain;
            backend_.SetGain(voice.id, gain);
        }
        return false;
    });
}

bool AudioSystem::Advance(Voice& voice, float realSeconds, int frame) {
    // A voice started during this frame has had no time yet: it began after the frame's clock tick.
    if (!voice.paused && voice.startFrame < frame) voice.elapsed += double(realSeconds) * PlaybackRate(voice.source->pitch);
    // True while the voice goes on. A 0.5 second clip at 0.4999995 is over, since adding 0.000001
    // passes 0.5. With length 0 the test fails at the first EndFrame, so a clip of unknown length
    // ends there unless it loops.
    return voice.loop || voice.elapsed + kEndEpsilon < voice.clip->Length();
}

void AudioSystem::Attach(AudioSource& source) {
    // A second Attach must not list the source twice.
    if (source.system_ == this) return;
    source.system_ = this;
    sources_.push_back(&source);
}

// The voices go first: EndFrame reads volume and pitch through their source pointer, so none may
// remain once the source is let go.
void AudioSystem::Detach(AudioSource& source) {
    StopVoices(source, false);
    std::erase(sources_, &source);
    source.system_ = nullptr;
}

VoiceId AudioSystem::Start(AudioSource& source, const AssetRef<AudioClip>& clip, float scale, bool main) {
    // Ids begin at 1, so 0 can say that nothing was started. This comes before StopVoices, so Play
    // with an empty clip leaves the earlier one running.
    if (!clip) return 0;
    if (main) StopVoices(source, true);
    Voice voice;
    voice.id = nextVoice_++;
    voice.source = &source;
    voice.clip = clip;
    voice.scale = NonNegative(scale);
    // Resolved only here: a change of `output` counts for the next voice, while those already
    // playing keep their group.
    voice.group = source.ResolveGroup(mixer_);
    voice.main = main;
    voice.loop = main && source.loop;  // a one-shot never loops
    voice.startFrame = world_.Clock().FrameCount();
    // Needs scale and group filled in above. Recording it as sent keeps EndFrame from repeating
    // the gain that Play hands over.
    voice.sentGain = GainOf(voice);
    std::string path = source.GetObject().Path();
    backend_.Play({.voice = voice.id,
                   .clip = clip,
                   .gain = voice.sentGain,
                   .pitch = PlaybackRate(source.pitch),
                   .loop = voice.loop,
                   .stream = source.stream,
                   .frame = voice.startFrame,
                   .source = path,
                   .group = mixer_.GroupName(voice.group)});
    voices_.push_back(std::move(voice));
    return voices_.back().id;
}

void AudioSystem::StopVoices(const AudioSource& source, bool mainOnly) {
    std::erase_if(voices_, [&](const Voice& voice) {
        if (voice.source != &source || (mainOnly && !voice.main)) return false;
        backend_.Stop(voice.id);
        return true;
    });
}

void AudioSystem::SetPaused(const AudioSource& source, bool paused) {
    for (Voice& voice : voices_) {
        // Skipping voices already in the wanted state means a repeated Pause or UnPause sends
        // nothing to the device.
        if (voice.source != &source || voice.paused == paused) continue;
        voice.paused = paused;
        if (paused) {
            backend_.Pause(voice.id);
        } else {
            backend_.Resume(voice.id);
        }
    }
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& voice) { return voice.source == &source && !voice.paused; });
}

float AudioSystem::Time(const AudioSource& source) const {
    // Start stops the old main voice before adding a new one, so a source has at most one and the
    // first match is the answer.
    for (const Voice& voice : voices_) {
        if (voice.source != &source || !voice.main) continue;
        double length = voice.clip->Length();
        // The length is a divisor below, and fmod by 0 would give NaN. For a 2 second clip with 5
        // seconds played, a loop reports 1; without a loop the time is held at 2.
        if (length <= 0) return static_cast<float>(voice.elapsed);
        return static_cast<float>(voice.loop ? std::fmod(voice.elapsed, length) : std::min(voice.elapsed, length));
    }
    return 0.0f;
}

float AudioSystem::GainOf(const Voice& voice) const {
    const AudioSource& source = *voice.source;
    if (source.mute) return 0.0f;
    // NonNegative goes first because clamp would let NaN through. Volume 0.5, scale 0.5 and a
    // group gain of 0.1 give 0.025; only the volume is capped at 1, so a larger scale can lift the
    // result.
    float volume = std::clamp(NonNegative(source.volume), 0.0f, 1.0f);
    return volume * voice.scale * mixer_.GroupGain(voice.group);
}

}  // namespace ember
