/*
 * Flies a reusable shot away from the enemy it belongs to, finding that enemy through the object
 * hierarchy and not through a set reference. Each frame looks up the enemy, works out the side,
 * then scales, moves and ages the shot until a contact sets hit. Damage goes through the base
 * class's contact step, but the base's start is replaced, so the tuning values are not read.
 */
#include "enemies/enemy_projectile2.hpp"

#include "enemies/enemy_shot_pass_through.hpp"
#include "enemies/enemy_shot_steps.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/animator.hpp"
#include "platform/system/log.hpp"

namespace ember {
namespace {

// Size of the shot on each axis; the x scale also carries the sign of the flight direction.
constexpr float kShotScale = 0.7f;

// Climbs from the shot to its holder and on to the holder's parent, then takes the first child
// there. The order of those children matters: the enemy has to come first. A shot without a parent
// or grandparent gives null.
SceneObject* FirstChildOfGrandparent(const SceneObject& self) {
    const SceneObject* holder = self.Parent();
    const SceneObject* root = holder ? holder->Parent() : nullptr;
    if (!root || root->Children().empty()) return nullptr;
    return root->Children().front();
}

}  // namespace

void EnemyProjectile2::Describe(TypeBuilder<EnemyProjectile2>& t) {
    // The base marks VarsValues as required; that is lifted here because this class's start does
    // not use it.
    t.Base<EnemyDamage>()
        .NotRequired("VarsValues")
        .Field("Speed", &EnemyProjectile2::Speed)
        .Field("resetTime", &EnemyProjectile2::resetTime)
        .Field("lifetime", &EnemyProjectile2::lifetime)
        .Field("anim", &EnemyProjectile2::anim)
        .Field("coll", &EnemyProjectile2::coll)
        .Field("hit", &EnemyProjectile2::hit)
        .Field("left", &EnemyProjectile2::left)
        .Field("Enemy", &EnemyProjectile2::Enemy)
        .Method("ActivateProjectile", &EnemyProjectile2::ActivateProjectile)
        .Method("Deactivate", &EnemyProjectile2::Deactivate);
}

void EnemyProjectile2::OnCreate() {
    anim.Reset(GetObject().GetComponent<Animator>());
    coll.Reset(GetObject().GetComponent<BoxCollider2D>());
}

void EnemyProjectile2::OnStart() {
    FindEnemy();
    if (!Enemy) {
        GetWorld().GetLog().Error(GetObject().Path() +
                                  ": EnemyProjectile2: no enemy (first child of the holder's parent); "
                                  "the shot flies right");
    }
}

void EnemyProjectile2::OnFrame() {
    // Runs before the hit test, so Enemy and left stay current during the explosion too.
    FindEnemy();
    if (hit) return;
    const float frameTime = GetWorld().Clock().FrameTime();
    // A shot at x 4 with its enemy at x 6 has left true, so side is -1: the x scale becomes -0.7
    // and the step goes towards smaller x.
    const float side = left ? -1.0f : 1.0f;
    GetTransform().SetLocalScale(Vector3(side * kShotScale, kShotScale, kShotScale));
    GetTransform().Translate(Vector3(side * Speed * frameTime, 0, 0));
    AgeEnemyShot(GetObject(), lifetime, resetTime, frameTime);
}

void EnemyProjectile2::FindEnemy() {
    // The side follows the current positions and is not fixed at launch. When no enemy is found,
    // left keeps its last value, which is false at first.
    Enemy.Reset(FirstChildOfGrandparent(GetObject()));
    // A shot at exactly its enemy's x counts as right of it.
    if (Enemy) left = GetTransform().Position().x < Enemy->GetTransform().Position().x;
}

void EnemyProjectile2::OnTriggerEnter(Collider& other) {
    // Things the shot passes through leave hit untouched, so the flight goes on.
    if (EnemyShotPassesThrough(other.GetObject())) return;
    hit = true;
    HurtOnContact(&other);
    ExplodeEnemyShot(GetObject(), coll.Get(), anim.Get());
}

void EnemyProjectile2::ActivateProjectile() {
    // Until hit is cleared OnFrame does not move the shot, and an old lifetime would shorten the
    // new flight.
    hit = false;
    lifetime = 0;
    if (coll) coll->SetEnabled(true);
}

void EnemyProjectile2::Deactivate() {
    // Only the active state changes here; hit and lifetime keep their values until the next
    // launch.
    GetObject().SetActive(false);
}

EMBER_REGISTER_COMPONENT(EnemyProjectile2);

}  // namespace ember
