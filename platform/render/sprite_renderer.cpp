/*
 * Registers the sprite renderer component and the fields the type registry knows it by.
 */
#include "platform/render/sprite_renderer.hpp"

#include "platform/core/type_registry.hpp"

namespace ember {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& t) {
    // The strings stand apart from the members, so renaming a member keeps its registered name.
    t.Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("sortingLayer", &SpriteRenderer::sortingLayer)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder);
}

EMBER_REGISTER_COMPONENT(SpriteRenderer);

}  // namespace ember
