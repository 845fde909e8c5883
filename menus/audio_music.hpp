#pragma once
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/asset.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/core/routine.hpp"

namespace ember {

class AudioSource;
template <class T>
class TypeBuilder;

/// A scene's background music: one of its tracks, picked at random on start (from a copy of the
/// game's random numbers, so a seeded run picks the same one and gameplay's draws stay as they
/// were), rising from silence to a steady volume.
/// The fade works on the source's own volume, under the mixer's music group, and runs in real
/// time, so it goes on while the game is paused.
class AudioMusic final : public Behaviour {
public:
    /// The volume the fade ends at, of the source's full volume.
    static constexpr float kPlayingVolume = 0.3f;

    std::vector<AssetRef<AudioClip>> listaMusica;  ///< the tracks to pick from; an empty list plays nothing
    Ref<AudioSource> audioSource;                  ///< plays the chosen track; its looping is level data
    float fadeDuration = 2;                        ///< seconds of the fade-in
    /// The track a fight switches to (StartFight); may be empty.
    AssetRef<AudioClip> fightMusic;
    /// The index in listaMusica of the track playing; -1 for none or the fight track.
    int currentTrack = -1;

    static void Describe(TypeBuilder<AudioMusic>& t);
    void OnStart() override;

    /// Plays track `index` of listaMusica from silence, with the fade-in; an index past the list
    /// is logged and changes nothing.
    void PlayTrack(int index);
    /// Switches to fightMusic with the fade-in: what a boss level's fight-start trigger calls.
    void StartFight();

private:
    void Play(const AssetRef<AudioClip>& track);
    Routine FadeInAudio();
};

}  // namespace ember
