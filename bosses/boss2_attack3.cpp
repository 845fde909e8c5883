/*
 * Steers a projectile at the player's current position, turns its picture to match and removes it
 * when its time is up or it has no player to follow. The player is looked up once on start; each
 * frame then moves, faces and ages the shot, in that order.
 */
#include "bosses/boss2_attack3.hpp"

#include <cmath>
#include <numbers>

#include "bosses/boss2_shot_contact.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "player/var_values.hpp"

namespace ember {

void Boss2Attack3::Describe(TypeBuilder<Boss2Attack3>& t) {
    t.Field("movementSpeed", &Boss2Attack3::movementSpeed)
        .Field("maxLifeTime", &Boss2Attack3::maxLifeTime)
        .Field("playerTransform", &Boss2Attack3::playerTransform)
        .Field("lifeTimer", &Boss2Attack3::lifeTimer)
        .Field("VarsValues", &Boss2Attack3::VarsValues).Required();
}

void Boss2Attack3::OnStart() {
    if (SceneObject* player = GetWorld().FindWithTag(tags::kPlayer)) playerTransform.Reset(&player->GetTransform());
}

void Boss2Attack3::OnFrame() {
    if (!playerTransform) {
        GetWorld().Destroy(GetObject());
        return;
    }
    Transform& self = GetTransform();
    const float dt = GetWorld().Clock().FrameTime();
    const Vector3 target = playerTransform->Position();
    const Vector3 here = self.Position();
    // A zero vector has no direction and normalizing it would give NaN, hence the length test
    // before the move.
    const Vector3 toward = target - here;
    // Only the direction counts: it may step one frame's worth past the player and turn back.
    if (glm::length(toward) > 0.0f) self.SetPosition(here + glm::normalize(toward) * movementSpeed * dt);

    const Vector3 now = self.Position();
    const float dx = target.x - now.x, dy = target.y - now.y;
    const float angle = std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>;
    if (dx >= 0) {
        self.SetLocalScale(Vector3(1, 1, 1));
        self.SetEulerAngles(Vector3(0, 0, angle));
    } else {
        // Mirrored, the picture points left, so half a turn is added. For a player up and to the
        // left the angle is 135; 315 tilts the mirrored picture up-left without standing it on its
        // head.
        self.SetLocalScale(Vector3(-1, 1, 1));
        self.SetEulerAngles(Vector3(0, 0, angle + 180.0f));
    }

    lifeTimer += dt;
    if (maxLifeTime <= lifeTimer) GetWorld().Destroy(GetObject());
}

void Boss2Attack3::OnTriggerEnter(Collider& other) {
    Boss2ShotContact(GetObject(), other, VarsValues.Get(), "Boss2Attack3");
}

EMBER_REGISTER_COMPONENT(Boss2Attack3);

}  // namespace ember
