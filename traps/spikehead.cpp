#include "traps/spikehead.hpp"

#include <cmath>

#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/animator.hpp"
#include "player/sound_manager.hpp"

namespace ember {

void Spikehead::Describe(TypeBuilder<Spikehead>& t) {
    t.Base<EnemyDamage>()
        .Field("speed", &Spikehead::speed)
        .Field("range", &Spikehead::range)
        .Field("checkDelay", &Spikehead::checkDelay)
        .Field("playerLayer", &Spikehead::playerLayer)
        .Field("destination", &Spikehead::destination)
        .Field("checkTimer", &Spikehead::checkTimer)
        .Field("attaking", &Spikehead::attaking)
        .Field("directions", &Spikehead::directions)
        .Field("impactSound", &Spikehead::impactSound)
        .Field("anim", &Spikehead::anim);
}

void Spikehead::OnEnable() { Stop(); }

// The slam vector is already a world direction (the look-out turned it by the block's pose), so
// it is applied as it stands: turning it again would send a turned block away from the player.
void Spikehead::OnFrame() {
    const float dt = GetWorld().Clock().FrameTime();
    if (anim) anim->SetBool("slam", attaking);
    if (attaking) {
        GetTransform().Translate(destination * (dt * speed), Space::World);
        return;
    }
    checkTimer += dt;
    if (checkTimer > checkDelay) CheckForPlayer();
}

void Spikehead::CalculateDirections() {
    const Vector3 right = GetTransform().Right() * range;
    const Vector3 up = GetTransform().Up() * range;
    directions.assign({right, -right, up, -up});
}

// In order, so a player seen on two axes draws the slam right before left, left before up, up
// before down.
void Spikehead::CheckForPlayer() {
    CalculateDirections();
    const PhysicsWorld* physics = GetWorld().Find<PhysicsWorld>();
    if (!physics || range <= 0) return;
    const Vector2 origin = ToVector2(GetTransform().Position());
    for (const Vector3& direction : directions) {
        const Vector2 along = glm::normalize(ToVector2(direction));
        if (physics->Raycast(origin, along, range, playerLayer) && !attaking) {
            attaking = true;
            destination = direction;
            checkTimer = 0;
        }
    }
}

void Spikehead::OnTriggerEnter(Collider& other) {
    HurtOnContact(&other);
    if (attaking) SoundManager::PlayShared(impactSound);
    Stop();
}

void Spikehead::Stop() {
    destination = GetTransform().Position();
    attaking = false;
}

EMBER_REGISTER_COMPONENT(Spikehead);

}  // namespace ember
