/*
 * Each frame this undoes the boss's mirroring on the bar's own object and fills the bar with
 * current health over the difficulty's full boss health.
 */
#include "enemies/health_manger.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/ui/image.hpp"
#include "player/health.hpp"
#include "player/var_values.hpp"

namespace ember {

void healthManger::Describe(TypeBuilder<healthManger>& t) {
    t.Field("playerHealth", &healthManger::playerHealth)
        .Field("totalhealthbar", &healthManger::totalhealthbar)
        .Field("currenthealBar", &healthManger::currenthealBar)
        .Field("enemy", &healthManger::enemy)
        .Field("VarsValues", &healthManger::VarsValues);
}

// 15 of 20 hit points gives 0.75. The result is not clamped here, so health above `full` gives
// more than 1.
float healthManger::Fill(float current, float full) { return full > 0 ? current / full : 0.0f; }

// Only a turn of exactly -1 is undone; any other negative scale shows as it is.
void healthManger::OnFrame() {
    const bool mirrored = enemy && enemy->GetTransform().LocalScale().x == -1.0f;
    // Under a parent scaled by -1, a local -1 multiplies out to +1, so the bar reads the usual
    // way.
    GetTransform().SetLocalScale(Vector3(mirrored ? -1.0f : 1.0f, 1, 1));
    if (playerHealth && currenthealBar && VarsValues)
        currenthealBar->SetFillFraction(Fill(playerHealth->currentHealth(), static_cast<float>(VarsValues->healthBoss)));
}

EMBER_REGISTER_COMPONENT(healthManger);

}  // namespace ember
