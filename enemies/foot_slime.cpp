/*
 * Plays one footstep sound on request, through a source set beforehand or else one found on the
 * same object at start; with neither, it stays silent.
 */
#include "enemies/foot_slime.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"

namespace ember {

void foot_slime::Describe(TypeBuilder<foot_slime>& t) {
    t.Field("FootFX", &foot_slime::FootFX).Method("playFoot", &foot_slime::playFoot);
}

void foot_slime::OnStart() {
    if (!FootFX) FootFX.Reset(GetObject().GetComponent<AudioSource>());
}

void foot_slime::playFoot() {
    if (FootFX) FootFX->Play();
}

EMBER_REGISTER_COMPONENT(foot_slime);

}  // namespace ember
