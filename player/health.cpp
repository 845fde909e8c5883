/*
 * Tracks hit points and runs the hurt, death and respawn steps. The start step picks the health by
 * tag; TakeDamage then leads either to Invulnerability or to Die, while Fall is a shorter death
 * that checks neither health nor invulnerability. Death switches the listed components off and
 * sets the dead flag, and Respawn reverses both.
 */
#include "player/health.hpp"

#include <algorithm>
#include <string>

#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/system/log.hpp"
#include "player/shake_camera.hpp"
#include "player/sound_manager.hpp"
#include "player/patrol.hpp"
#include "player/var_values.hpp"
#include "platform/store/store.hpp"
#include "save/assists.hpp"

namespace ember {

void Health::Describe(TypeBuilder<Health>& t) {
    t.Field("VarsValues", &Health::VarsValues).Required()
        .Field("startingHealth", &Health::startingHealth)
        .Field("currentHealth", &Health::currentHealth_)
        .Field("anim", &Health::anim)
        .Field("dead", &Health::dead)
        .Field("iFramesDuration", &Health::iFramesDuration)
        .Field("numberofFlashes", &Health::numberofFlashes)
        .Field("spriteRend", &Health::spriteRend)
        .Field("components", &Health::components)
        .Field("invulnerable", &Health::invulnerable)
        .Field("deathSound", &Health::deathSound)
        .Field("hurtSound", &Health::hurtSound)
        .Field("stars", &Health::stars)
        .Field("enemyPatrol", &Health::enemyPatrol)
        .Method("TakeDamage", &Health::TakeDamage)
        .Method("AddHealth", &Health::AddHealth)
        .Method("Respawn", &Health::Respawn)
        .Method("Fall", &Health::Fall)
        .Method("Deactivate", &Health::Deactivate);
}

void Health::OnStart() {
    const SceneObject& self = GetObject();
    if (const varValues* values = VarsValues.Get()) {
        // The player's value is the default, so an object with none of the tags below gets it too.
        int start = values->healthPlayer;
        if (self.CompareTag(tags::kEnemy))
            start = values->healthEnemy;
        else if (self.CompareTag(tags::kBossHealth))
            start = values->healthBoss;
        else if (self.CompareTag(tags::kEnemyThrowable))
            start = values->healthEnemy;
        startingHealth = static_cast<float>(start);
    } else {
        GetWorld().GetLog().Error(self.Path() + ": field Health.VarsValues: not set; starting health " +
                                  std::to_string(startingHealth) + " from the level data");
    }
    currentHealth_ = startingHealth;
    anim.Reset(self.GetComponent<Animator>());
    spriteRend.Reset(self.GetComponent<SpriteRenderer>());
}

void Health::TakeDamage(float _damage) {
    if (invulnerable) return;
    // The lower bound stops at zero: 1 point left minus 2 gives 0, not -1. The upper bound stops
    // negative damage from healing past the maximum.
    currentHealth_ = std::clamp(currentHealth_ - _damage, 0.0f, startingHealth);
    if (currentHealth_ > 0) {
        if (anim) anim->SetTrigger("hurt");
        StartRoutine(Invulnerability());
        SoundManager::PlayShared(hurtSound);
        if (spriteRend && spriteRend->GetObject().CompareTag(tags::kPlayer) && ShakeCamera::Instance) {
            ShakeCamera::Instance->CameraMove(5, 5, 0.5f);
        }
        return;
    }
    // Death does not set invulnerable, so further hits can still arrive at zero health; this keeps
    // the death steps and sound from running again.
    if (dead) return;
    Die();
}

void Health::Die() {
    SetComponentsEnabled(false);
    // Only objects other than the player lose their colliders. Respawn does not switch colliders
    // on again, so the player has to keep its own.
    if (!GetObject().CompareTag(tags::kPlayer)) {
        DisableOwnColliders();
        SetGroundedIfClipPlaying();
    } else if (anim) {
        anim->SetBool("grounded", true);
    }
    if (enemyPatrol) enemyPatrol->StopWalking();
    if (anim) anim->SetTrigger("die");
    dead = true;
    SoundManager::PlayShared(deathSound);
}

void Health::DisableOwnColliders() {
    for (Collider* collider : GetObject().GetComponents<Collider>()) collider->SetEnabled(false);
}

// Only an enemy already showing its "grounded" clip is told it is grounded; otherwise the bool is left alone.
void Health::SetGroundedIfClipPlaying() {
    if (!anim) return;
    for (const std::string& clip : anim->CurrentClipNames(0)) {
        if (clip == "grounded") {
            anim->SetBool("grounded", true);
            return;
        }
    }
}

bool Health::current() const {
    // Exact float comparison works because the start step makes both values equal and the clamps
    // return startingHealth itself at the top.
    return startingHealth == currentHealth_;
}

void Health::AddHealth(float _value) {
    currentHealth_ = std::clamp(currentHealth_ + _value, 0.0f, startingHealth);
}

void Health::Respawn() {
    // Adding the maximum before clamping gives full health whatever was left: with a maximum of 3,
    // both 0 and 2 end at 3. Health can be above zero here, since Fall leaves it untouched.
    currentHealth_ = std::clamp(startingHealth + currentHealth_, 0.0f, startingHealth);
    if (anim) {
        // Clears a death trigger the animator has not used yet, which could otherwise pull it out
        // of Idle again.
        anim->ResetTrigger("die");
        anim->Play("Idle");
    }
    StartRoutine(Invulnerability());
    dead = false;
    SetComponentsEnabled(true);
}

void Health::Fall() {
    SetComponentsEnabled(false);
    if (anim) {
        anim->SetBool("grounded", true);
        anim->SetTrigger("die");
    }
    dead = true;
    SoundManager::PlayShared(deathSound);
}

void Health::Deactivate() {
    SceneObject& self = GetObject();
    if (SceneObject* effect = stars.Get()) {
        const Vector3 at = self.GetTransform().Position();
        effect->GetTransform().SetPosition(Vector3(at.x, at.y, 0));
        effect->SetActive(true);
    }
    // Enemies and bosses are only switched off, so their objects still exist and can be activated
    // again; anything else is destroyed.
    if (self.CompareTag(tags::kEnemy) || self.CompareTag(tags::kBoss))
        self.SetActive(false);
    else
        GetWorld().Destroy(self);
}

void Health::SetComponentsEnabled(bool enabled) {
    for (const Ref<Behaviour>& component : components) {
        if (Behaviour* behaviour = component.Get()) behaviour->SetEnabled(enabled);
    }
}

// The layer switch is shared by every object: whichever invulnerability ends first turns the
// player-enemy contacts back on.
Routine Health::Invulnerability() {
    invulnerable = true;
    PhysicsWorld& physics = GetWorld().Get<PhysicsWorld>();
    physics.IgnoreLayerCollision(kInvulnerableLayerA, kInvulnerableLayerB, true);
    // The calm-screen assist holds one soft tint instead of blinking; the waits stay the same.
    const Store* store = GetWorld().Find<Store>();
    const bool calm = store && Assists::Read(*store).calmScreen;
    for (int i = 0; static_cast<float>(i) < numberofFlashes; ++i) {
        // Each cycle waits twice, so 2 s with 4 flashes gives halves of 0.25 s and 2 s in all.
        // With zero flashes the loop body, and so this division, is never reached.
        const float half = iFramesDuration / (2 * numberofFlashes);
        if (spriteRend) spriteRend->color = calm ? Color{1, 0.75f, 0.75f, 0.85f} : Color{1, 0, 0, 0.5f};
        co_await WaitSeconds(half);
        if (spriteRend && !calm) spriteRend->color = Color{1, 1, 1, 1};
        co_await WaitSeconds(half);
    }
    // The calm tint is held through all cycles, so white is restored once here rather than inside
    // the loop.
    if (spriteRend && calm) spriteRend->color = Color{1, 1, 1, 1};
    physics.IgnoreLayerCollision(kInvulnerableLayerA, kInvulnerableLayerB, false);
    invulnerable = false;
}

EMBER_REGISTER_COMPONENT(Health);

}  // namespace ember
