/*
 * Turns presses of the attack action into launches from a fixed pool of fireballs, reusing objects
 * instead of creating them. OnCreate picks the holder for the stored weapon and fills the pool
 * from its children, while enabling and disabling add and remove the input callback. A press goes
 * through PerformAttack, which checks the time OnFrame has counted up, then Attack, which picks a
 * fireball and hands it to LaunchFireball.
 */
#include "player/player_attack.hpp"

#include <string>

#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input_action.hpp"
#include "platform/render/animator.hpp"
#include "platform/store/store.hpp"
#include "platform/system/log.hpp"
#include "player/player_movement.hpp"
#include "player/projectile.hpp"
#include "player/sound_manager.hpp"
#include "save/store_keys.hpp"

namespace ember {

void PlayerAttack::Describe(TypeBuilder<PlayerAttack>& t) {
    t.Field("attackCooldown", &PlayerAttack::attackCooldown)
        .Field("firePoint", &PlayerAttack::firePoint)
        .Field("FireballHolder", &PlayerAttack::FireballHolder)
        .Field("fireballSound", &PlayerAttack::fireballSound)
        .Field("test", &PlayerAttack::test)
        .Field("anim", &PlayerAttack::anim)
        .Field("playerMovement", &PlayerAttack::playerMovement)
        .Field("cooldownTimer", &PlayerAttack::cooldownTimer)
        .Field("children", &PlayerAttack::children)
        .Field("attack", &PlayerAttack::attack);
}

void PlayerAttack::OnCreate() {
    anim.Reset(GetObject().GetComponent<Animator>());
    playerMovement.Reset(GetObject().GetComponent<PlayerMovement>());
    // Must come before the pool is filled, since it sets `test`, whose children become the pool.
    ChooseHolder(GetWorld().Get<Store>().GetInt(keys::kEquipedWeapon, 0));
    children.clear();
    if (!test) return;
    for (SceneObject* fireball : test->Children()) children.emplace_back(fireball);
}

void PlayerAttack::ChooseHolder(int weapon) {
    // With 3 holders and weapon 1, only holder 1 is left active; weapon 5 switches all three off
    // and leaves `test` null.
    for (std::size_t i = 0; i < FireballHolder.size(); ++i) {
        if (FireballHolder[i]) FireballHolder[i]->SetActive(static_cast<int>(i) == weapon);
    }
    const bool known = weapon >= 0 && weapon < static_cast<int>(FireballHolder.size());
    test.Reset(known ? FireballHolder[static_cast<std::size_t>(weapon)].Get() : nullptr);
    if (!test) {
        // Without a holder the pool stays empty and throws launch nothing, rather than reading past the list.
        GetWorld().GetLog().Error(GetObject().Path() + ": field PlayerAttack.FireballHolder: no holder for " +
                                  std::string(keys::kEquipedWeapon) + " " + std::to_string(weapon) + " (" +
                                  std::to_string(FireballHolder.size()) + " holders)");
    }
}

void PlayerAttack::OnEnable() {
    if (InputAction* action = attack.Get(GetWorld())) {
        attackSubscription_ =
            action->Subscribe(*this, [this](const InputAction& context) { PerformAttack(context); });
    }
}

void PlayerAttack::OnDisable() {
    // 0 stands for no subscription, so a disable after an enable that found no action does
    // nothing.
    if (attackSubscription_ == 0) return;
    if (InputAction* action = attack.Get(GetWorld())) action->Unsubscribe(attackSubscription_);
    attackSubscription_ = 0;
}

void PlayerAttack::OnFrame() {
    cooldownTimer += GetWorld().Clock().FrameTime();
}

void PlayerAttack::PerformAttack(const InputAction& context) {
    (void)context;
    // With a cooldown of 0.5, a press at exactly 0.5 seconds is dropped and one at 0.51 throws.
    if (cooldownTimer > attackCooldown && GetWorld().Clock().TimeScale() > 0) Attack();
}

int PlayerAttack::FindFireball() const {
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i] && !children[i]->ActiveInScene()) return static_cast<int>(i);
    }
    // With the whole pool in flight, the first fireball is handed out again and relaunched from
    // the fire point. An empty list also gives 0, so the caller must rule that out before
    // indexing.
    return 0;
}

void PlayerAttack::Attack() {
    SoundManager::PlayShared(fireballSound);
    if (anim) anim->SetTrigger("attack");
    // The sound, animation and cooldown come before the pool is looked at, so a press with no
    // fireball to launch still costs a full cooldown.
    cooldownTimer = 0;
    if (children.empty()) return;
    if (SceneObject* fireball = children[static_cast<std::size_t>(FindFireball())].Get())
        LaunchFireball(*fireball);
}

void PlayerAttack::LaunchFireball(SceneObject& fireball) {
    const Transform& from = firePoint ? *firePoint : GetTransform();
    fireball.GetTransform().SetPosition(from.Position());
    // Only the sign of the scale counts, so a player scaled to -0.23 still passes -1; zero counts
    // as facing right.
    const float facing = GetTransform().LocalScale().x < 0 ? -1.0f : 1.0f;
    if (Projectile* projectile = fireball.GetComponent<Projectile>()) projectile->SetDirection(facing);
}

EMBER_REGISTER_COMPONENT(PlayerAttack);

}  // namespace ember
