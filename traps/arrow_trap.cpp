/*
 * Fires arrows from a fixed pool on a timer. OnFrame adds up frame time and calls Attack once the
 * cooldown is reached; Attack plays the sound, asks FindArrow for a slot, moves that arrow to the
 * fire point and hands it to its EnemyProjectile. Nothing is created or destroyed, so the pool's
 * size limits how many arrows can fly at once.
 */
#include "traps/arrow_trap.hpp"

#include "enemies/enemy_projectile.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"

namespace ember {

void ArrowTrap::Describe(TypeBuilder<ArrowTrap>& t) {
    t.Field("attackCooldown", &ArrowTrap::attackCooldown)
        .Field("firePoint", &ArrowTrap::firePoint)
        .Field("arrows", &ArrowTrap::arrows)
        .Field("cooldownTimer", &ArrowTrap::cooldownTimer)
        .Field("audioData", &ArrowTrap::audioData);
}

void ArrowTrap::OnFrame() {
    cooldownTimer += GetWorld().Clock().FrameTime();
    if (attackCooldown <= cooldownTimer) Attack();
}

void ArrowTrap::Attack() {
    // Restarted before the early return below, so a skipped shot still waits a full cooldown.
    cooldownTimer = 0;
    audioData.Reset(GetObject().GetComponent<AudioSource>());
    if (audioData) audioData->Play();
    const std::optional<std::size_t> index = FindArrow();
    // An empty pool, or a first arrow that is gone, skips the shot.
    if (!index) return;
    SceneObject& arrow = *arrows[*index];
    // Placed before activation, so the arrow starts its flight from the fire point.
    if (firePoint) arrow.GetTransform().SetPosition(firePoint->Position());
    if (EnemyProjectile* projectile = arrow.GetComponent<EnemyProjectile>()) projectile->ActivateProjectile();
}

std::optional<std::size_t> ArrowTrap::FindArrow() const {
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        if (arrows[i] && !arrows[i]->ActiveInScene()) return i;
    }
    // Reached when no slot holds an idle arrow.
    if (!arrows.empty() && arrows[0]) return 0;
    return std::nullopt;
}

EMBER_REGISTER_COMPONENT(ArrowTrap);

}  // namespace ember
