/*
 * Deals contact damage while a linked AppearSpike reports its spikes raised. OnFrame copies that
 * state into active, and the three trigger callbacks all pass through Hurt, which picks the damage
 * by the touched object's tag.
 */
#include "traps/damage_enemy_trap.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/system/log.hpp"
#include "player/health.hpp"
#include "player/var_values.hpp"
#include "traps/appear_spike.hpp"

namespace ember {

void DamageEnemyTrap::Describe(TypeBuilder<DamageEnemyTrap>& t) {
    t.Field("VarsValues", &DamageEnemyTrap::VarsValues).Required()
        .Field("appearSpike", &DamageEnemyTrap::appearSpike)
        .Field("active", &DamageEnemyTrap::active);
}

// Without them the spikes never rise or never hurt the player; the level data must give both.
void DamageEnemyTrap::OnStart() {
    // Both problems are only logged; the later methods check each reference again, so the trap
    // keeps running without it.
    Log& log = GetWorld().GetLog();
    if (!VarsValues) log.Error(GetObject().Path() + ": field DamageEnemyTrap.VarsValues: not set");
    if (!appearSpike) log.Error(GetObject().Path() + ": field DamageEnemyTrap.appearSpike: not set");
}

void DamageEnemyTrap::OnFrame() {
    // The copy is taken once per frame, so contacts handled before this frame's copy still use the
    // previous state. With no lever set, active keeps its own value.
    if (appearSpike) active = appearSpike->active;
}

void DamageEnemyTrap::OnTriggerEnter(Collider& other) { Hurt(other); }

void DamageEnemyTrap::OnTriggerStay(Collider& other) { Hurt(other); }

void DamageEnemyTrap::OnTriggerExit(Collider& other) { Hurt(other); }

void DamageEnemyTrap::Hurt(Collider& other) {
    if (!active) return;
    SceneObject& touched = other.GetObject();
    // Health is looked up on the touched collider's own object; a collider whose object has none
    // is ignored.
    Health* health = touched.GetComponent<Health>();
    if (!health) return;
    if (touched.CompareTag(tags::kPlayer)) {
        if (VarsValues) health->TakeDamage(VarsValues->damageEnenemy);
    } else if (touched.CompareTag(tags::kEnemy)) {
        health->TakeDamage(kEnemyDamage);
    }
}

EMBER_REGISTER_COMPONENT(DamageEnemyTrap);

}  // namespace ember
