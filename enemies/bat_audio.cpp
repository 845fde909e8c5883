/*
 * Finds the audio source beside it on start and plays it once from here; an object without a
 * source stays silent.
 */
#include "enemies/bat_audio.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"

namespace ember {

void batAudio::Describe(TypeBuilder<batAudio>& t) { t.Field("batSfx", &batAudio::batSfx); }

void batAudio::OnStart() {
    batSfx.Reset(GetObject().GetComponent<AudioSource>());
    if (batSfx) batSfx->Play();
}

EMBER_REGISTER_COMPONENT(batAudio);

}  // namespace ember
