/*
 * Shows a hint beside a box while the player is near, and sends the box home when collect fires.
 * OnStart stores the home position, OnFrame refreshes inTrigger through PlayerInSight, and
 * PerformCollect relies on both.
 */
#include "enemies/base_box2.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "player/sound_manager.hpp"

namespace ember {

void BaseBox2::Describe(TypeBuilder<BaseBox2>& t) {
    t.Field("playerLayer", &BaseBox2::playerLayer)
        .Field("position", &BaseBox2::position)
        .Field("detectionWidth", &BaseBox2::detectionWidth)
        .Field("detectionLength", &BaseBox2::detectionLength)
        .Field("gizmoOffsetX", &BaseBox2::gizmoOffsetX)
        .Field("gizmoOffsetY", &BaseBox2::gizmoOffsetY)
        .Field("vigneteObject", &BaseBox2::vigneteObject)
        .Field("collect", &BaseBox2::collect)
        .Field("inTrigger", &BaseBox2::inTrigger)
        .Field("boxTransform", &BaseBox2::boxTransform)
        .Field("homeSfx", &BaseBox2::homeSfx)
        .Method("PerformCollect", &BaseBox2::PerformCollect);
}

void BaseBox2::OnStart() {
    const Vector3 local = GetTransform().LocalPosition();
    // Kept in local coordinates to match the SetLocalPosition in PerformCollect, so a box under a
    // parent returns to its place relative to that parent.
    position = {local.x, local.y};
    boxTransform.Reset(&GetTransform());
}

void BaseBox2::OnEnable() { collectSubscription_.Listen(*this, collect, [this] { PerformCollect(); }); }

// Pairs with OnEnable: a box that is switched off no longer answers collect, and switching it on
// again subscribes anew.
void BaseBox2::OnDisable() { collectSubscription_.Stop(); }

void BaseBox2::OnFrame() {
    // Asked before the hint is checked, because a box without a hint still needs inTrigger kept up
    // to date.
    const bool near = PlayerInSight();
    if (!vigneteObject) return;
    vigneteObject->SetActive(near);
    if (near) {
        const Vector3 at = GetTransform().Position();
        vigneteObject->GetTransform().SetPosition(Vector3(at.x + kHintOffset, at.y + kHintOffset, at.z));
    }
}

bool BaseBox2::PlayerInSight() {
    const PhysicsWorld* physics = GetWorld().Find<PhysicsWorld>();
    // Cleared ahead of the early return, so a world without physics does not leave an old answer
    // behind.
    inTrigger = false;
    if (!physics) return false;
    const Transform& self = GetTransform();
    // The offset turns with the box: (1, 0) on a box rotated 90 degrees about z becomes (0, 1).
    // The cast below is tilted by the same angle, so the area stays fixed to the box's sides.
    const Vector3 offset = self.Rotation() * Vector3(gizmoOffsetX, gizmoOffsetY, 0);
    const Vector3 at = self.Position() + offset;
    const float angle = self.EulerAngles().z;
    const CastHit hit = physics->BoxCast({at.x, at.y}, {detectionWidth, detectionLength}, angle, {0, 1}, 0,
                                         playerLayer);
    inTrigger = hit && hit.collider->GetObject().CompareTag(tags::kPlayer);
    return inTrigger;
}

// A box pushed about keeps its speed when put back, so it is stopped there as well.
void BaseBox2::PerformCollect() {
    // The stored flag turns a call away without a query; the fresh test then covers movement since
    // that flag was set.
    if (!inTrigger || !PlayerInSight()) return;
    GetTransform().SetLocalPosition(Vector3(position.x, position.y, 0));
    SoundManager::PlayShared(homeSfx);
    if (Rigidbody2D* body = GetObject().GetComponent<Rigidbody2D>()) {
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
}

EMBER_REGISTER_COMPONENT(BaseBox2);

}  // namespace ember
