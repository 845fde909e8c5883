/*
 * Drops a hanging weight when the player comes near and damages the player it collides with. Three
 * flags steer the fixed step: isDropping starts the fall, activeSfx limits the sound to one
 * playing, and landed ends all further movement. Collisions do not consult these flags, so the
 * head hurts whether it hangs, falls or lies.
 */
#include "traps/spike_head2.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collision.hpp"
#include "platform/physics/physics_world.hpp"
#include "player/health.hpp"
#include "player/var_values.hpp"

namespace ember {

void SpikeHead2::Describe(TypeBuilder<SpikeHead2>& t) {
    t.Field("player", &SpikeHead2::player)
        .Field("detectionDistance", &SpikeHead2::detectionDistance)
        .Field("dropSpeed", &SpikeHead2::dropSpeed)
        .Field("groundLayer", &SpikeHead2::groundLayer)
        .Field("VarsValues", &SpikeHead2::VarsValues).Required()
        .Field("isDropping", &SpikeHead2::isDropping)
        .Field("playerHealth", &SpikeHead2::playerHealth)
        .Field("activeSfx", &SpikeHead2::activeSfx)
        .Field("fireballSound", &SpikeHead2::fireballSound)
        .Field("landed", &SpikeHead2::landed);
}

void SpikeHead2::OnStart() {
    if (SceneObject* found = GetWorld().FindWithTag(tags::kPlayer)) player.Reset(&found->GetTransform());
}

// A head that has landed stays landed: the player lingering near it would otherwise draw it down
// one step at a time, into the floor and through it.
void SpikeHead2::OnFixedStep() {
    if (landed) return;
    if (!isDropping) {
        if (!player) return;
        const Vector3 offset = player->Position() - GetTransform().Position();
        // Measured in x and y alone, and in every direction, not just below. A player 3 across and
        // 4 down is exactly 5 away, which the default distance still accepts.
        if (glm::length(Vector2(offset.x, offset.y)) > detectionDistance) return;
        // The fall begins in this same step, and the distance is not tested again, so a player who
        // walks off does not stop it.
        isDropping = true;
    }
    if (!activeSfx) {
        if (fireballSound) fireballSound->Play();
        activeSfx = true;
    }
    GetTransform().Translate(Vector3(0, -dropSpeed * GetWorld().Clock().FixedStep(), 0));
    const PhysicsWorld* physics = GetWorld().Find<PhysicsWorld>();
    if (!physics) return;
    const Vector3 at = GetTransform().Position();
    // Probed after the move and from the object's position, not its lower edge: it lands once
    // ground lies within 0.5 units below that point.
    if (physics->Raycast({at.x, at.y}, {0, -1}, kGroundProbe, groundLayer)) {
        isDropping = false;
        landed = true;
    }
}

void SpikeHead2::OnCollisionEnter(const Collision& collision) {
    if (!collision.GetObject().CompareTag(tags::kPlayer)) return;
    playerHealth.Reset(collision.GetObject().GetComponent<Health>());
    if (playerHealth && VarsValues) playerHealth->TakeDamage(VarsValues->damageEnenemy);
}

EMBER_REGISTER_COMPONENT(SpikeHead2);

}  // namespace ember
