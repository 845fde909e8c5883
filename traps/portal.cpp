/*
 * Moves the player to a destination after a short wait, then keeps the portals at both ends quiet
 * for a time. Entering the trigger starts the Teleport routine; pending_ covers the wait and
 * restingUntil_ the time after the jump, and Resting joins the two for the trigger to test.
 */
#include "traps/portal.hpp"

#include <algorithm>

#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "player/sound_manager.hpp"

namespace ember {

void Portal::Describe(TypeBuilder<Portal>& t) {
    t.Field("portalDestination", &Portal::portalDestination).Required()
        .Field("teleportSfx", &Portal::teleportSfx)
        .Field("player", &Portal::player)
        .Field("cooldown", &Portal::cooldown);
}

void Portal::OnStart() { player.Reset(GetWorld().FindWithTag(tags::kPlayer)); }

// Switching off ends the routine, so a jump that was pending will not come.
void Portal::OnDisable() { pending_ = false; }

bool Portal::Resting() const { return pending_ || GetWorld().Clock().GameTime() < restingUntil_; }

// Keeping the later time means a shorter cooldown from another portal cannot cut a rest short.
void Portal::RestUntil(double gameTime) { restingUntil_ = std::max(restingUntil_, gameTime); }

void Portal::OnTriggerEnter(Collider& other) {
    if (!other.GetObject().CompareTag(tags::kPlayer) || Resting()) return;
    // The player of the moment (a skin change swaps the object) is the one that stepped in.
    player.Reset(&other.GetObject());
    SoundManager::PlayShared(teleportSfx);
    StartRoutine(Teleport());
}

Routine Portal::Teleport() {
    pending_ = true;
    co_await WaitSeconds(kTeleportDelay);
    pending_ = false;
    // Tested after the wait, so what counts is whether both references are set when the jump is
    // due.
    if (!player || !portalDestination) co_return;
    const Vector3 to = portalDestination->GetTransform().Position();
    player->GetTransform().SetPosition(Vector3(to.x, to.y, 0));
    const double until = GetWorld().Clock().GameTime() + cooldown;
    RestUntil(until);
    // Climbs from the destination through its parents, so an exit point placed under a portal
    // still rests that portal. A jump at game time 10.5 with cooldown 1 rests them until 11.5.
    for (SceneObject* o = portalDestination.Get(); o; o = o->Parent()) {
        if (Portal* arrival = o->GetComponent<Portal>()) arrival->RestUntil(until);
    }
}

EMBER_REGISTER_COMPONENT(Portal);

}  // namespace ember
