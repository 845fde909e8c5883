#include "menus/audio_sound.hpp"

#include "platform/audio/audio_mixer.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"

namespace ember {

void AudioSound::Describe(TypeBuilder<AudioSound>& t) {
    t.Method("SetSfxLevel", &AudioSound::SetSfxLevel).Method("SetMusicLevel", &AudioSound::SetMusicLevel);
}
EMBER_REGISTER_COMPONENT(AudioSound);

// The mixer refuses a level that is not a number, so a broken widget range cannot silence it for good.
void AudioSound::SetSfxLevel(float sfxLvl) {
    if (AudioMixer* mixer = GetWorld().Find<AudioMixer>()) mixer->SetFloat("volSfx", sfxLvl);
}

void AudioSound::SetMusicLevel(float musicLvl) {
    if (AudioMixer* mixer = GetWorld().Find<AudioMixer>()) mixer->SetFloat("volMusic", musicLvl);
}

}  // namespace ember
