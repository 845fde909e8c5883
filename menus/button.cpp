/*
 * Plays one of two clips as a one-shot through a single audio source, one clip per event; without
 * a source both handlers do nothing.
 */
#include "menus/button.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/type_registry.hpp"

namespace ember {

void button::Describe(TypeBuilder<button>& t) {
    t.Field("fx", &button::fx)
        .Field("hoverFx", &button::hoverFx)
        .Field("clicFx", &button::clicFx)
        .Method("Hover", &button::Hover)
        .Method("click", &button::click);
}

void button::Hover() {
    if (fx) fx->PlayOneShot(hoverFx);
}

void button::click() {
    if (fx) fx->PlayOneShot(clicFx);
}

EMBER_REGISTER_COMPONENT(button);

}  // namespace ember
