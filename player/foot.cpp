/*
 * Takes the audio source from its own object on start, replacing any set before; playFoot does
 * nothing when there is none.
 */
#include "player/foot.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"

namespace ember {

void Foot::Describe(TypeBuilder<Foot>& t) {
    t.Field("FootFX", &Foot::FootFX).Method("playFoot", &Foot::playFoot);
}

void Foot::OnStart() {
    FootFX.Reset(GetObject().GetComponent<AudioSource>());
}

void Foot::playFoot() {
    if (FootFX) FootFX->Play();
}

EMBER_REGISTER_COMPONENT(Foot);

}  // namespace ember
