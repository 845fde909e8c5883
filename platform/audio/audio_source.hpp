#pragma once
#include <string>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/component.hpp"

namespace ember {

class AudioMixer;
class AudioSystem;
template <class T>
class TypeBuilder;

/// Plays clips from an object: its own clip (Play, Stop, Pause) and any number of overlapping
/// one-shots (PlayOneShot). Sound needs an AudioSystem in the world, made before the objects;
/// without one every source is silent and never playing.
///
/// Playing is measured in real time, not game time: a paused game (time scale 0) keeps its sounds
/// going, as the device does. A clip of unknown length (0) counts as playing only for the rest of
/// the frame it was started in. Switching the source or its object off stops everything it plays,
/// and a source that is switched off plays nothing (one warning per source).
class AudioSource final : public Component {
public:
    /// The clip Play plays; may be empty (then Play plays nothing).
    AssetRef<AudioClip> clip;
    /// 0 to 1 (values outside are clamped when used); read every frame, so fades work on it.
    float volume = 1.0f;
    /// Playback rate, 1 as recorded; limited to 0.01..10 when used. Read every frame.
    float pitch = 1.0f;
    /// Play repeats the clip until stopped. Read when Play starts it.
    bool loop = false;
    /// Play once, the first time the source is enabled (not again when switched off and on).
    bool playOnStart = false;
    /// Silent but still playing (time goes on); read every frame.
    bool mute = false;
    /// Mixer group the voices go through ("Effects", "Music"); empty: the mixer's root group.
    /// An unknown name is an error in the log, and the sound goes through the root group.
    std::string output;
    /// Long music: the device decodes it from the file as it plays. Plays the same otherwise.
    bool stream = false;

    static void Describe(TypeBuilder<AudioSource>& t);

    /// Starts `clip` from the beginning, replacing what Play started before (one-shots go on).
    void Play();
    /// Stops everything this source plays, one-shots included.
    void Stop();
    /// Holds everything this source plays; UnPause goes on from there.
    void Pause();
    void UnPause();
    /// Plays `oneShot` over whatever the source plays, at volume x `volumeScale` (0 or more).
    /// An empty clip plays nothing.
    void PlayOneShot(const AssetRef<AudioClip>& oneShot, float volumeScale = 1.0f);
    /// True while any voice of this source plays and is not paused.
    bool IsPlaying() const;
    /// Seconds into the clip Play started (within the clip for a loop); 0 when nothing plays.
    float Time() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    bool CanPlay();
    /// The mixer group of `output`, resolved once per name.
    int ResolveGroup(const AudioMixer& mixer);

    AudioSystem* system_ = nullptr;  // set while enabled and attached
    bool enabledBefore_ = false;
    bool warnedOff_ = false;
    std::string resolvedOutput_;
    int group_ = -1;  // -1: not resolved yet
};

}  // namespace ember
