/*
 * Flies a reusable fireball and settles what happens when it touches something. SetDirection
 * launches it with fresh flight state, and OnFrame moves it until `hit` is set or its flight time
 * runs out. OnTriggerEnter sorts contacts by tag and passes whatever is not flown through to Hurt,
 * while Explode sets `hit` and turns the collider off. The fireball is switched off rather than
 * destroyed, so SetDirection has to undo what the last flight left behind.
 */
#include "player/projectile.hpp"

#include <array>
#include <string_view>

#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/animator.hpp"
#include "platform/system/log.hpp"
#include "player/health.hpp"
#include "player/var_values.hpp"

namespace ember {
namespace {

// Pickups, checkpoints, traps and zones that a fireball flies through without a trace.
constexpr std::array<std::string_view, 12> kFlyThrough = {
    tags::kChest1,     tags::kChest2,     tags::kChest3,
    tags::kCoin,       tags::kCheckpoint, tags::kHealthCollectible,
    tags::kTraps,      tags::kStarChest,  tags::kFan,
    tags::kActiveZone, tags::kJeweler,    tags::kBoxFireTrap,
};

bool FliesThrough(const SceneObject& other) {
    for (std::string_view tag : kFlyThrough) {
        if (other.CompareTag(tag)) return true;
    }
    return false;
}

bool IsHurtByFireballs(const SceneObject& other) {
    return other.CompareTag(tags::kEnemy) || other.CompareTag(tags::kBossHealth) ||
           other.CompareTag(tags::kEnemyThrowable);
}

// Zero counts as positive, so the result is exactly -1 or 1 and can be compared directly with a
// launch direction.
float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

}  // namespace

void Projectile::Describe(TypeBuilder<Projectile>& t) {
    t.Field("VarsValues", &Projectile::VarsValues)
        .Field("speed", &Projectile::speed)
        .Field("direction", &Projectile::direction)
        .Field("hit", &Projectile::hit)
        .Field("lifetime", &Projectile::lifetime)
        .Field("anim", &Projectile::anim)
        .Field("boxCollider", &Projectile::boxCollider)
        .Method("SetDirection", &Projectile::SetDirection)
        .Method("Deactivate", &Projectile::Deactivate);
}

void Projectile::OnCreate() {
    anim.Reset(GetObject().GetComponent<Animator>());
    boxCollider.Reset(GetObject().GetComponent<BoxCollider2D>());
}

void Projectile::OnFrame() {
    // After a hit the fireball stops moving and its flight clock stops too, so the timeout no
    // longer applies and switching off is left to Deactivate.
    if (hit) return;
    const float frameTime = GetWorld().Clock().FrameTime();
    // Scaling by frame time keeps the pace independent of the frame rate: speed 10, direction -1
    // and a 0.02 s frame give a move of -0.2.
    GetTransform().Translate(Vector3(speed * frameTime * direction, 0, 0));
    lifetime += frameTime;
    if (lifetime > kMaxLifetime) GetObject().SetActive(false);
}

void Projectile::SetDirection(float _direction) {
    lifetime = 0;
    direction = _direction;
    // Switching on runs the creation of a fireball never used before, which takes the collider.
    GetObject().SetActive(true);
    // Explode left `hit` set and the collider off; without these two resets a reused fireball
    // would neither move nor strike anything.
    hit = false;
    if (boxCollider) boxCollider->SetEnabled(true);
    Vector3 scale = GetTransform().LocalScale();
    // Flips the object only when it faces the other way and keeps its size: scale.x 0.5 with
    // direction -1 becomes -0.5, while -0.5 stays. The exact comparison relies on `_direction`
    // being +1 or -1.
    if (Sign(scale.x) != _direction) {
        scale.x = -scale.x;
        GetTransform().SetLocalScale(scale);
    }
}

void Projectile::Deactivate() {
    GetObject().SetActive(false);
}

void Projectile::Explode() {
    hit = true;
    // With the collider off, the explosion cannot strike further targets while its animation
    // plays.
    if (boxCollider) boxCollider->SetEnabled(false);
    if (anim) anim->SetTrigger("explode");
}

void Projectile::OnTriggerEnter(Collider& other) {
    SceneObject& target = other.GetObject();
    if (target.CompareTag(tags::kFireballBoss)) {
        if (Transform* parent = other.GetTransform().Parent()) parent->GetObject().SetActive(false);
    }
    if (target.CompareTag(tags::kFireballGoblin)) Explode();
    if (target.CompareTag(tags::kBoss2AttackFireball) || target.CompareTag(tags::kDefensiveFireballBoss2)) {
        Explode();
        GetWorld().Destroy(target);
    }
    // Leaves before Hurt, so this area neither stops the fireball nor takes damage, just like the
    // tags in the fly-through table.
    if (target.CompareTag(tags::kAreaBoss2)) return;
    if (target.CompareTag(tags::kGlobo)) {
        Explode();
        BurstBalloon(target);
    }
    if (FliesThrough(target)) return;
    // Everything not turned away above ends here, walls included; Hurt explodes the fireball first
    // and decides about damage separately.
    Hurt(target);
}

// The balloon is a trap, and traps/ stands above player/: it is reached by its kind's name and
// told to burst by its method's name.
void Projectile::BurstBalloon(SceneObject& balloon) {
    Component* globo = balloon.FindComponentOfKind("Globo");
    if (!globo) return;
    // Any text that comes back is treated as a failure and logged with the balloon's path.
    std::string problem = CallMethodByName(*globo, "Explode");
    if (!problem.empty()) GetWorld().GetLog().Error(balloon.Path() + ": Projectile: " + problem);
}

void Projectile::Hurt(SceneObject& target) {
    if (!VarsValues) {
        // Still explode: a fireball without tuning must not fly through walls, it only deals no damage.
        Explode();
        GetWorld().GetLog().Error(GetObject().Path() +
                                  ": field Projectile.VarsValues: not set; the hit deals no damage");
        return;
    }
    const float damage = VarsValues->damagePlayer;
    // Explodes before the tag check, so a wall stops the fireball just as an enemy does. A target
    // with a hurtable tag but no Health stops it too and loses nothing.
    Explode();
    if (!IsHurtByFireballs(target)) return;
    if (Health* health = target.GetComponent<Health>()) health->TakeDamage(damage);
}

EMBER_REGISTER_COMPONENT(Projectile);

}  // namespace ember
