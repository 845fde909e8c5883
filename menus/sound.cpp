/*
 * Links two volume sliders to the mixer, the store and two mute images. On start the stored slider
 * positions are shown, converted to decibels and sent to the mixer; afterwards SetSfxLevel and
 * SetMusicLevel repeat the conversion for a moved slider and store its position. The decibel
 * fields carry the result to the mute checks, so they must be set before those run.
 */
#include "menus/sound.hpp"

#include "platform/audio/audio_mixer.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/slider.hpp"
#include "save/store_keys.hpp"
#include "save/stored_settings.hpp"

namespace ember {

void Sound::Describe(TypeBuilder<Sound>& t) {
    t.Field("slider", &Sound::slider)
        .Field("sliderMusic", &Sound::sliderMusic)
        .Field("sliderValue", &Sound::sliderValue)
        .Field("sliderMusicValue", &Sound::sliderMusicValue)
        .Field("imagenMute", &Sound::imagenMute)
        .Field("imagenMuteMusic", &Sound::imagenMuteMusic)
        .Method("SetSfxLevel", &Sound::SetSfxLevel)
        .Method("SetMusicLevel", &Sound::SetMusicLevel)
        .Method("checkMute", &Sound::checkMute)
        .Method("checkMuteMusic", &Sound::checkMuteMusic);
}
EMBER_REGISTER_COMPONENT(Sound);

// Without a mixer the call does nothing, and the setters still store the new position.
void Sound::SendToMixer(const char* parameter, float decibels) {
    if (AudioMixer* mixer = GetWorld().Find<AudioMixer>()) mixer->SetFloat(parameter, decibels);
}

void Sound::OnStart() {
    const Store& store = GetWorld().Get<Store>();
    // Shown without telling the listeners: opening the screen is not a change.
    if (slider) slider->SetValueSilently(store.GetFloat(keys::kSound, defaults::kSound));
    if (sliderMusic) sliderMusic->SetValueSilently(store.GetFloat(keys::kMusic, defaults::kMusic));
    sliderValue = settings::VolumeDecibels(slider ? slider->Value() : defaults::kSound);
    SendToMixer("sound", sliderValue);
    sliderMusicValue = settings::VolumeDecibels(sliderMusic ? sliderMusic->Value() : defaults::kMusic);
    SendToMixer("music", sliderMusicValue);
    // Run on start as well, so the mute images match the stored levels before a slider is touched.
    checkMute();
    checkMuteMusic();
}

void Sound::SetSfxLevel() {
    if (!slider) return;
    sliderValue = settings::VolumeDecibels(slider->Value());
    SendToMixer("sound", sliderValue);
    // The slider's position is stored, not the decibels, so OnStart can put it straight back on
    // the slider.
    GetWorld().Get<Store>().SetFloat(keys::kSound, slider->Value());
    checkMute();
}

void Sound::SetMusicLevel() {
    if (!sliderMusic) return;
    sliderMusicValue = settings::VolumeDecibels(sliderMusic->Value());
    SendToMixer("music", sliderMusicValue);
    GetWorld().Get<Store>().SetFloat(keys::kMusic, sliderMusic->Value());
    checkMuteMusic();
}

void Sound::checkMute() {
    // An exact comparison: the image shows when the conversion gave the silence constant itself,
    // not for a volume that is merely low.
    if (imagenMute) imagenMute->SetEnabled(sliderValue == AudioMixer::kSilenceDecibels);
}

void Sound::checkMuteMusic() {
    if (imagenMuteMusic) imagenMuteMusic->SetEnabled(sliderMusicValue == AudioMixer::kSilenceDecibels);
}

}  // namespace ember
