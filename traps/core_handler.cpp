/*
 * Follows an enemy each frame and hides the core's sprite until that enemy is no longer active.
 * OnCreate saves the sprite's colour first, because OnFrame overwrites it every frame.
 */
#include "traps/core_handler.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace ember {

void CoreHandler::Describe(TypeBuilder<CoreHandler>& t) {
    t.Field("enemy", &CoreHandler::enemy).Required().Field("core", &CoreHandler::core).Field("coreColor", &CoreHandler::coreColor);
}

void CoreHandler::OnCreate() {
    if (const SpriteRenderer* sprite = core ? core->GetComponent<SpriteRenderer>() : nullptr) coreColor = sprite->color;
}

// An alpha of 255 draws as fully opaque: colours are clamped when drawn.
void CoreHandler::OnFrame() {
    float alpha = 255;
    if (enemy && enemy->ActiveInScene()) {
        // Moves the handler's own transform, not the core's. Once the enemy is gone this no longer
        // runs, so the handler keeps the last position it copied.
        GetTransform().SetPosition(enemy->GetTransform().Position());
        alpha = 0;
    }
    if (SpriteRenderer* sprite = core ? core->GetComponent<SpriteRenderer>() : nullptr)
        sprite->color = Color{coreColor.r, coreColor.g, coreColor.b, alpha};
}

EMBER_REGISTER_COMPONENT(CoreHandler);

}  // namespace ember
