/*
 * The player's entry sets a flag, and from then on each frame switches the light off and lowers
 * the opacity of the wall's tile map down to zero. Leaving the zone does not stop the fade.
 */
#include "traps/hidden_zone.hpp"

#include <algorithm>

#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/tile_map.hpp"

namespace ember {

void HiddenZone::Describe(TypeBuilder<HiddenZone>& t) {
    t.Field("alphaValue", &HiddenZone::alphaValue)
        .Field("disappearRate", &HiddenZone::disappearRate)
        .Field("playerEnter", &HiddenZone::playerEnter)
        .Field("toggleWall", &HiddenZone::toggleWall)
        .Field("wall", &HiddenZone::wall).Required()
        .Field("Light", &HiddenZone::Light);
}

void HiddenZone::OnTriggerEnter(Collider& other) {
    if (other.GetObject().CompareTag(tags::kPlayer)) playerEnter = true;
}

void HiddenZone::OnFrame() {
    if (!playerEnter) return;
    if (Light) Light->SetActive(false);
    // The subtraction goes on after the fade has ended, so the value is held at 0. From 1 at a
    // rate of 0.5, the wall is gone after two seconds.
    alphaValue = std::max(0.0f, alphaValue - GetWorld().Clock().FrameTime() * disappearRate);
    if (TileMap* tiles = wall ? wall->GetComponent<TileMap>() : nullptr) tiles->color.a = alphaValue;
}

EMBER_REGISTER_COMPONENT(HiddenZone);

}  // namespace ember
