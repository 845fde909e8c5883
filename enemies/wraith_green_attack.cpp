/*
 * Runs an attack in two parts joined by the animation: OnFrame turns the object to the player and
 * starts the attack state once every condition holds, and SpawnBat, called during that state,
 * clones the template and resets the timer. OnFrame itself leaves the timer running, so the next
 * wait is counted from the release and not from the start of the attack. InsideSolidTiles can veto
 * a release, and a vetoed one costs the same cooldown.
 */
#include "enemies/wraith_green_attack.hpp"

#include <string>

#include "platform/audio/audio_source.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/animator.hpp"
#include "platform/system/log.hpp"

namespace ember {

namespace {
// Used both to start the state and to recognise it, so it must match the animator's name for it;
// otherwise the check in OnFrame never holds and the sound restarts on each frame.
constexpr const char* kAttackState = "attack";
}

void WraithGreenAttack::Describe(TypeBuilder<WraithGreenAttack>& t) {
    t.Field("player", &WraithGreenAttack::player)
        .Field("bat", &WraithGreenAttack::bat).Required()
        .Field("itemCount", &WraithGreenAttack::itemCount)
        .Field("anim", &WraithGreenAttack::anim)
        .Field("cooldownTimerFireball", &WraithGreenAttack::cooldownTimerFireball)
        .Field("distancePlayer", &WraithGreenAttack::distancePlayer)
        .Field("active", &WraithGreenAttack::active)
        .Field("fireballSound", &WraithGreenAttack::fireballSound)
        .Method("SpawnBat", &WraithGreenAttack::SpawnBat)
        .Method("DeactivateWraith", &WraithGreenAttack::DeactivateWraith);
}

void WraithGreenAttack::OnStart() {
    player.Reset(GetWorld().FindWithTag(tags::kPlayer));
    anim.Reset(GetObject().GetComponent<Animator>());
}

void WraithGreenAttack::OnFrame() {
    // Counted before the player test, so the cooldown also runs while there is no player.
    cooldownTimerFireball += GetWorld().Clock().FrameTime();
    if (!player) return;
    const Vector3 here = GetTransform().Position();
    const Vector3 there = player->GetTransform().Position();
    const float d = glm::length(there - here);
    const float sx = there.x < here.x ? -kFacingScale : kFacingScale;
    // Replaces the whole local scale; only the sign of x carries the facing, and at equal x it is
    // positive.
    GetTransform().SetLocalScale({sx, kFacingScale, kFacingScale});
    // The timer defaults to 10, so the first frame's time already lifts it above the cooldown and
    // the first attack needs no wait.
    if (d < distancePlayer && active && itemCount <= 0 && cooldownTimerFireball > kReleaseCooldown) {
        // The attack is asked for on every frame until its event releases the bat; its sound
        // plays once, as it begins, not on each of those frames.
        if (anim && anim->CurrentStateName() == kAttackState) return;
        if (fireballSound) fireballSound->Play();
        if (anim) anim->Play(kAttackState);
    }
}

void WraithGreenAttack::SpawnBat() {
    if (!bat) {
        GetWorld().GetLog().Error(GetObject().Path() + ": field WraithGreenAttack.bat: not set; no bat is released");
        return;
    }
    const Vector3 here = GetTransform().Position();
    if (InsideSolidTiles(Vector2(here.x, here.y))) {
        // A bat let out inside rock would hang there stuck, hurting through the wall: none comes.
        if (!toldInsideRock_) {
            // Not cleared again here, so later releases refused elsewhere stay silent too.
            toldInsideRock_ = true;
            GetWorld().GetLog().Warning(GetObject().Path() + ": WraithGreenAttack: the wraith is inside solid tiles at (" +
                                        std::to_string(here.x) + ", " + std::to_string(here.y) +
                                        "); it releases no bat there");
        }
        // Without this reset OnFrame would ask for the attack again at once; now the wraith waits
        // out the cooldown and is tested again from wherever it then stands.
        cooldownTimerFireball = 0;
        return;
    }
    SceneObject& released = GetWorld().Clone(*bat, Vector3(here.x, here.y, 0), Quaternion(1, 0, 0, 0));
    // Switched on explicitly, so that the release does not depend on the template's own active
    // state.
    released.SetActive(true);
    cooldownTimerFireball = 0;
}

void WraithGreenAttack::DeactivateWraith() { active = false; }

// Builds a mask from the layers of the tile maps that have a box collider, then probes a tiny box
// at the given point. It tests that point and not the wraith's whole body, so a wraith that only
// overlaps a wall with its edge can still release.
bool WraithGreenAttack::InsideSolidTiles(Vector2 at) const {
    LayerMask tiles;
    for (SceneObject* layer : GetWorld().FindAllWithTag(tags::kTileMap)) {
        if (layer->GetComponent<BoxCollider2D>()) tiles.bits |= LayerMask::Of(layer->Layer()).bits;
    }
    const PhysicsWorld* physics = GetWorld().Find<PhysicsWorld>();
    // With no such tile map, or no physics world, the point counts as open and the bat is
    // released.
    if (tiles.bits == 0 || !physics) return false;
    const CastHit hit = physics->BoxCast(at, Vector2(0.1f, 0.1f), 0, Vector2(-1, 0), 0, tiles);
    // Other objects may share a tile map's layer, so the hit must also carry the tag and be solid.
    // Only the first hit is judged.
    return hit && !hit.collider->IsTrigger() && hit.collider->GetObject().CompareTag(tags::kTileMap);
}

EMBER_REGISTER_COMPONENT(WraithGreenAttack);

}  // namespace ember
