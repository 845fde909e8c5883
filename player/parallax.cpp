/*
 * Moves a layer each late frame by a share of the distance the main camera travelled since the
 * previous one, and adds a one-width jump when the camera has outrun the layer. OnStart takes the
 * camera, its position and the sprite width that OnLateFrame depends on. Without a camera the
 * layer stays where it is.
 */
#include "player/parallax.hpp"

#include <cmath>

#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace ember {

namespace {
// The layer follows the camera's height at this fraction of its sideways share.
constexpr float kVerticalDivisor = 2.5f;
}  // namespace

void parallax::Describe(TypeBuilder<parallax>& t) {
    t.Field("parallaxMultiplier", &parallax::parallaxMultiplier)
        .Field("cameraTransform", &parallax::cameraTransform)
        .Field("previousCameraPosition", &parallax::previousCameraPosition)
        .Field("spriteWidth", &parallax::spriteWidth)
        .Field("startPosition", &parallax::startPosition);
}

void parallax::OnStart() {
    if (Camera* main = Camera::Main(GetWorld())) cameraTransform = &main->GetTransform();
    if (cameraTransform) previousCameraPosition = cameraTransform->Position();
    spriteWidth = SpriteWidth();
    startPosition = GetTransform().Position().x;
}

float parallax::SpriteWidth() const {
    const SpriteRenderer* renderer = GetObject().GetComponent<SpriteRenderer>();
    // A width of 0 turns wrapping off in effect: Wrap then shifts both the start and the layer by
    // 0.
    if (!renderer || !renderer->sprite) return 0;
    return renderer->sprite->Size().x * std::abs(GetTransform().LossyScale().x);
}

void parallax::OnLateFrame() {
    if (!cameraTransform) return;
    Vector3 camera = cameraTransform->Position();
    float m = parallaxMultiplier;
    Vector3 move((camera.x - previousCameraPosition.x) * m, (previousCameraPosition.y - camera.y) * m / kVerticalDivisor,
                 0);
    previousCameraPosition = camera;
    move.x += Wrap(camera.x, m, spriteWidth, startPosition);
    GetTransform().Translate(move, Space::World);
}

float parallax::Wrap(float cameraX, float multiplier, float width, float& start) {
    float d = cameraX * (1 - multiplier);
    // With multiplier 0.5, width 20 and start 0, a camera at 41 gives d = 20.5, so start becomes
    // 20 and the layer jumps 20. One call moves at most one width; a longer leap is caught up over
    // later frames.
    if (d > start + width) {
        start += width;
        return width;
    }
    if (d < start - width) {
        start -= width;
        return -width;
    }
    return 0;
}

EMBER_REGISTER_COMPONENT(parallax);

}  // namespace ember
