/*
 * Plays two sounds by different routes: the saw's from the audio source on its own object, the
 * hurt sound through the shared sound manager when the player enters the trigger.
 */
#include "traps/saw_audio.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/physics/collider.hpp"
#include "player/sound_manager.hpp"

namespace ember {

void sawAudio::Describe(TypeBuilder<sawAudio>& t) {
    t.Field("sawSfx", &sawAudio::sawSfx).Field("hurtSfx", &sawAudio::hurtSfx);
}

void sawAudio::OnStart() {
    // Replaces any reference held before; an object without a source leaves it empty and the saw
    // silent.
    sawSfx.Reset(GetObject().GetComponent<AudioSource>());
    if (sawSfx) sawSfx->Play();
}

void sawAudio::OnTriggerEnter(Collider& other) {
    if (other.GetObject().CompareTag(tags::kPlayer) && hurtSfx) SoundManager::PlayShared(hurtSfx);
}

EMBER_REGISTER_COMPONENT(sawAudio);

}  // namespace ember
