/*
 * Each frame the two bar images are shown or hidden by whether the enemy counts as unhurt, and the
 * current bar is filled. The background image is filled once at start and so keeps the starting
 * level.
 */
#include "enemies/health_bar_enemy.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/image.hpp"
#include "player/health.hpp"
#include "player/var_values.hpp"

namespace ember {

void HealthBarEnemy::Describe(TypeBuilder<HealthBarEnemy>& t) {
    t.Field("playerHealth", &HealthBarEnemy::playerHealth).Required()
        .Field("totalhealthbar", &HealthBarEnemy::totalhealthbar)
        .Field("currenthealBar", &HealthBarEnemy::currenthealBar)
        .Field("VarsValues", &HealthBarEnemy::VarsValues);
}

void HealthBarEnemy::OnStart() {
    // Must precede ShowOnceHurt, which compares against this tuning.
    if (!VarsValues && playerHealth) VarsValues = playerHealth->VarsValues;
    ShowOnceHurt();
    if (playerHealth && totalhealthbar) totalhealthbar->SetFillFraction(playerHealth->currentHealth() / kFullBar);
}

void HealthBarEnemy::OnFrame() {
    ShowOnceHurt();
    // A health of 3 fills 0.3 of the image.
    if (playerHealth && currenthealBar) currenthealBar->SetFillFraction(playerHealth->currentHealth() / kFullBar);
}

void HealthBarEnemy::ShowOnceHurt() {
    if (!playerHealth) return;
    // Without tuning, or on an object tagged as the player, the bars are shown even at full
    // health. Healing back to healthEnemy hides them again.
    const bool unhurt = VarsValues && playerHealth->currentHealth() >= static_cast<float>(VarsValues->healthEnemy) &&
                        !GetObject().CompareTag(tags::kPlayer);
    if (totalhealthbar) totalhealthbar->GetObject().SetActive(!unhurt);
    if (currenthealBar) currenthealBar->GetObject().SetActive(!unhurt);
}

EMBER_REGISTER_COMPONENT(HealthBarEnemy);

}  // namespace ember
