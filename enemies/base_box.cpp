/*
 * Polls a rectangle near the plate every frame and drives a target object from the answer.
 * PlayerInSight only asks the physics world and changes nothing; OnFrame holds the state and acts
 * on it.
 */
#include "enemies/base_box.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "player/sound_manager.hpp"

namespace ember {

void BaseBox::Describe(TypeBuilder<BaseBox>& t) {
    t.Field("playerLayer", &BaseBox::playerLayer)
        .Field("boxLayer", &BaseBox::boxLayer)
        .Field("detectionWidth", &BaseBox::detectionWidth)
        .Field("detectionLength", &BaseBox::detectionLength)
        .Field("gizmoOffsetX", &BaseBox::gizmoOffsetX)
        .Field("gizmoOffsetY", &BaseBox::gizmoOffsetY)
        .Field("laser", &BaseBox::laser)
        .Field("active", &BaseBox::active).Required()
        .Field("pressSfx", &BaseBox::pressSfx)
        .Field("pressed", &BaseBox::pressed);
}

void BaseBox::OnFrame() {
    const bool now = PlayerInSight();
    // Compared before pressed takes the new value, so the sound marks the change from up to down
    // and does not repeat while the plate is held.
    if (now && !pressed) SoundManager::PlayShared(pressSfx);
    pressed = now;
    // With laser false the target follows the plate; with laser true a pressed plate gives true !=
    // true, which switches it off.
    if (active) active->SetActive(now != laser);
}

bool BaseBox::PlayerInSight() const {
    const PhysicsWorld* physics = GetWorld().Find<PhysicsWorld>();
    if (!physics) return false;
    const Vector3 at = GetTransform().Position();
    const Vector2 center(at.x + gizmoOffsetX, at.y + gizmoOffsetY);
    const LayerMask mask{playerLayer.bits | boxLayer.bits};
    // A cast of distance 0 tests the box where it stands, so the upward direction has no effect.
    // Only the one hit it returns is checked for a tag.
    const CastHit hit = physics->BoxCast(center, {detectionWidth, detectionLength}, 0, {0, 1}, 0, mask);
    if (!hit) return false;
    const SceneObject& found = hit.collider->GetObject();
    return found.CompareTag(tags::kPlayer) || found.CompareTag(tags::kBox);
}

EMBER_REGISTER_COMPONENT(BaseBox);

}  // namespace ember
