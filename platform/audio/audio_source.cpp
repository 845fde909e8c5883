/*
 * Turns a source's play, stop and pause calls into calls on the world's AudioSystem, which keeps
 * the voices. The link is system_: OnEnable attaches, OnDisable detaches, and while it is null,
 * stops and pauses do nothing and the queries answer false or 0. Both ways of starting a sound
 * first pass CanPlay.
 */
#include "platform/audio/audio_source.hpp"

#include "platform/audio/audio_mixer.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/system/log.hpp"

namespace ember {

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("playOnStart", &AudioSource::playOnStart)
        .Field("mute", &AudioSource::mute)
        .Field("output", &AudioSource::output)
        .Field("stream", &AudioSource::stream)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
}
EMBER_REGISTER_COMPONENT(AudioSource);

void AudioSource::Play() {
    if (CanPlay()) system_->Start(*this, clip, 1.0f, true);
}

void AudioSource::Stop() {
    if (system_) system_->StopVoices(*this, false);
}

void AudioSource::Pause() {
    if (system_) system_->SetPaused(*this, true);
}

void AudioSource::UnPause() {
    if (system_) system_->SetPaused(*this, false);
}

void AudioSource::PlayOneShot(const AssetRef<AudioClip>& oneShot, float volumeScale) {
    if (CanPlay()) system_->Start(*this, oneShot, volumeScale, false);
}

bool AudioSource::IsPlaying() const { return system_ && system_->IsPlaying(*this); }

float AudioSource::Time() const { return system_ ? system_->Time(*this) : 0.0f; }

void AudioSource::OnEnable() {
    // Attaching comes before the Play below, since CanPlay refuses while system_ is null.
    if (AudioSystem* system = GetWorld().Find<AudioSystem>()) system->Attach(*this);
    bool first = !enabledBefore_;
    // Set even when playOnStart is false, so turning that field on later does not make a
    // re-enabled source play.
    enabledBefore_ = true;
    if (first && playOnStart) Play();
}

void AudioSource::OnDisable() {
    if (system_) system_->Detach(*this);
}

// Warns only for a source that is switched off; one that is on but has no system is refused
// without a message.
bool AudioSource::CanPlay() {
    if (IsAlive() && IsActiveAndEnabled()) return system_ != nullptr;
    if (!warnedOff_) {
        warnedOff_ = true;
        GetWorld().GetLog().Warning("object \"" + GetObject().Path() +
                                    "\": AudioSource is switched off and plays nothing");
    }
    return false;
}

int AudioSource::ResolveGroup(const AudioMixer& mixer) {
    // The check for -1 matters for an empty output: it equals the initial resolvedOutput_, so
    // comparing names alone would return the unresolved -1.
    if (group_ >= 0 && resolvedOutput_ == output) return group_;
    resolvedOutput_ = output;
    group_ = output.empty() ? AudioMixer::kRootGroup : mixer.FindGroup(output);
    if (group_ < 0) {
        // Storing the root group also limits the error to one per name: the next call with the
        // same unknown name returns early above.
        group_ = AudioMixer::kRootGroup;
        GetWorld().GetLog().Error("object \"" + GetObject().Path() + "\": field AudioSource.output: no mixer group \"" +
                                  output + "\"; it plays through \"" + mixer.GroupName(group_) + "\"");
    }
    return group_;
}

}  // namespace ember
