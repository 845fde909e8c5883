/*
 * Turns the graphic by the sign of the agent's desired horizontal velocity, setting a fixed scale
 * each time.
 */
#include "enemies/enemy_gfx.hpp"

#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/navigation/path_agent.hpp"

namespace ember {

void EnemyGFX::Describe(TypeBuilder<EnemyGFX>& t) { t.Field("aIPath", &EnemyGFX::aIPath).Required(); }

void EnemyGFX::OnFrame() {
    if (!aIPath) return;
    const float vx = aIPath->desiredVelocity.x;
    // The limits themselves count: 0.01 gives x scale -5, -0.01 gives 5, and 0.005 changes
    // nothing.
    if (vx >= kDeadZone) {
        GetTransform().SetLocalScale({-kScale, kScale, kScale});
    } else if (vx <= -kDeadZone) {
        GetTransform().SetLocalScale({kScale, kScale, kScale});
    }
}

EMBER_REGISTER_COMPONENT(EnemyGFX);

}  // namespace ember
