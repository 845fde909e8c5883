#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class Image;
class Slider;

/// The effects and music volume sliders of the settings screen. Positions (0 to 1) are stored; the
/// game's mixer gets their levels in decibels through its parameters "sound" and "music", and each
/// slider's mute icon shows while its level is silence (-80 dB).
class Sound final : public Behaviour {
public:
    static void Describe(TypeBuilder<Sound>& t);

    Ref<Slider> slider;       ///< effects volume, 0 to 1
    Ref<Slider> sliderMusic;  ///< music volume, 0 to 1
    float sliderValue = 0;       ///< the effects level last sent to the mixer, dB
    float sliderMusicValue = 0;  ///< the music level last sent, dB
    Ref<Image> imagenMute;       ///< shown while effects are silent
    Ref<Image> imagenMuteMusic;  ///< shown while music is silent

    /// Bound to the sliders' changes.
    void SetSfxLevel();
    void SetMusicLevel();
    void checkMute();
    void checkMuteMusic();

    void OnStart() override;

private:
    void SendToMixer(const char* parameter, float decibels);
};

}  // namespace ember
