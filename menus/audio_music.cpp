/*
 * Starts one clip at a time on an audio source and raises its volume from silence. OnStart,
 * PlayTrack and StartFight only choose the clip; they all end in Play, which restarts the source
 * at volume 0 and starts the FadeInAudio routine. That routine then sets the volume frame by frame
 * until the fade is over.
 */
#include "menus/audio_music.hpp"

#include <algorithm>
#include <string>

#include "platform/audio/audio_source.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/system/log.hpp"
#include "platform/system/random.hpp"

namespace ember {

void AudioMusic::Describe(TypeBuilder<AudioMusic>& t) {
    t.Field("listaMusica", &AudioMusic::listaMusica)
        .Field("audioSource", &AudioMusic::audioSource)
        .Field("fadeDuration", &AudioMusic::fadeDuration)
        .Field("fightMusic", &AudioMusic::fightMusic)
        .Field("currentTrack", &AudioMusic::currentTrack)
        .Method("PlayTrack", &AudioMusic::PlayTrack)
        .Method("StartFight", &AudioMusic::StartFight);
}

void AudioMusic::OnStart() {
    if (listaMusica.empty()) {
        GetWorld().GetLog().Warning("AudioMusic \"" + GetObject().Path() +
                                    "\": field listaMusica: no tracks, so no music plays here");
        return;
    }
    // Drawn from a copy of the game's random numbers: seeded runs pick the same track, and the
    // music never shifts the numbers gameplay draws next.
    Random draw = GetWorld().Get<Random>();
    PlayTrack(draw.Range(0, static_cast<int>(listaMusica.size())));
}

void AudioMusic::PlayTrack(int index) {
    // Both ends are checked before the cast to an unsigned index. With 3 tracks, 0 to 2 pass; -1
    // and 3 are logged, and the music already playing goes on.
    if (index < 0 || index >= static_cast<int>(listaMusica.size())) {
        GetWorld().GetLog().Warning("AudioMusic \"" + GetObject().Path() +
                                    "\": field listaMusica: no track " + std::to_string(index) + " of " +
                                    std::to_string(listaMusica.size()));
        return;
    }
    Play(listaMusica[static_cast<std::size_t>(index)]);
    currentTrack = index;
}

void AudioMusic::StartFight() {
    if (!fightMusic) {
        GetWorld().GetLog().Warning("AudioMusic \"" + GetObject().Path() + "\": field fightMusic: not set");
        return;
    }
    Play(fightMusic);
    currentTrack = -1;
}

void AudioMusic::Play(const AssetRef<AudioClip>& track) {
    if (!audioSource) {
        GetWorld().GetLog().Error("AudioMusic \"" + GetObject().Path() + "\": field audioSource: not set");
        return;
    }
    // One fade at a time: a switch mid-fade starts over from silence.
    StopAllRoutines();
    audioSource->clip = track;
    // Set before Play, so the new clip is not heard at the old volume, and before the routine
    // starts, because FadeInAudio takes the current volume as its starting point.
    audioSource->volume = 0;
    audioSource->Play();
    StartRoutine(FadeInAudio());
}

Routine AudioMusic::FadeInAudio() {
    float elapsed = 0;
    const float startVolume = audioSource ? audioSource->volume : 0;
    // Tested again after every wait: the source can go away between frames, and the fade then
    // simply ends.
    while (audioSource) {
        // Comes before the division below, so a fadeDuration of 0 jumps straight to the final
        // volume instead of dividing by zero.
        if (elapsed >= fadeDuration) {
            audioSource->volume = kPlayingVolume;
            co_return;
        }
        elapsed += GetWorld().Clock().RealFrameTime();
        // With a 2 second fade from 0, the volume is 0.075 after 0.5 s and 0.15 after 1 s. The min
        // keeps a long last frame from overshooting kPlayingVolume.
        audioSource->volume =
            startVolume + (kPlayingVolume - startVolume) * std::min(elapsed / fadeDuration, 1.0f);
        co_await NextFrame();
    }
}

EMBER_REGISTER_COMPONENT(AudioMusic);

}  // namespace ember
