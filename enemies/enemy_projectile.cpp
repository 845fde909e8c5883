/*
 * Runs one reusable shot through launch, flight, impact and switching off. hit separates flight
 * from explosion: a contact sets it, and the next launch clears it. The damage itself comes from
 * the base class, including its start, which reads the tuning values.
 */
#include "enemies/enemy_projectile.hpp"

#include "enemies/enemy_shot_pass_through.hpp"
#include "enemies/enemy_shot_steps.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/animator.hpp"

namespace ember {

void EnemyProjectile::Describe(TypeBuilder<EnemyProjectile>& t) {
    t.Base<EnemyDamage>()
        .Field("Speed", &EnemyProjectile::Speed)
        .Field("resetTime", &EnemyProjectile::resetTime)
        .Field("lifetime", &EnemyProjectile::lifetime)
        .Field("anim", &EnemyProjectile::anim)
        .Field("coll", &EnemyProjectile::coll)
        .Field("hit", &EnemyProjectile::hit)
        .Method("ActivateProjectile", &EnemyProjectile::ActivateProjectile)
        .Method("Deactivate", &EnemyProjectile::Deactivate);
}

void EnemyProjectile::OnCreate() {
    anim.Reset(GetObject().GetComponent<Animator>());
    coll.Reset(GetObject().GetComponent<BoxCollider2D>());
}

void EnemyProjectile::OnFrame() {
    // After an impact the age is no longer counted either, so resetTime cannot cut the explosion
    // short.
    if (hit) return;
    const float frameTime = GetWorld().Clock().FrameTime();
    // Speed 10 and a frame of 0.02 s give a step of 0.2 units.
    GetTransform().Translate(Vector3(Speed * frameTime, 0, 0));
    AgeEnemyShot(GetObject(), lifetime, resetTime, frameTime);
}

void EnemyProjectile::OnTriggerEnter(Collider& other) {
    // This test must come before hit is set, or a shot crossing a pickup would stop there.
    if (EnemyShotPassesThrough(other.GetObject())) return;
    hit = true;
    // HurtOnContact ignores what is not the player, so a wall sets off the explosion without
    // damage.
    HurtOnContact(&other);
    ExplodeEnemyShot(GetObject(), coll.Get(), anim.Get());
}

void EnemyProjectile::ActivateProjectile() {
    // hit and lifetime are cleared before the object is switched on, so a reused shot does not
    // start with the state of its last flight.
    hit = false;
    lifetime = 0;
    // Switching on runs the creation of a shot never used before, which takes the collider.
    GetObject().SetActive(true);
    if (coll) coll->SetEnabled(true);
}

void EnemyProjectile::Deactivate() {
    GetObject().SetActive(false);
}

EMBER_REGISTER_COMPONENT(EnemyProjectile);

}  // namespace ember
