/*
 * Runs a boss fight as a chain of routines gated by canAttack. Each frame may start a cycle, which
 * clears the flag, waits, and picks an attack; whichever step ends the attack sets the flag again.
 * The laser is the long path: jump to a side spot, countdown, beam, then a return jump that
 * reopens the cycle. Facing is updated every frame unless the laser or the end of the fight holds
 * it. Being switched off stops the routines and clears the laser's leftovers, and being switched
 * on again restarts the cycle. fightOver outranks canAttack, since a routine still running may set
 * the latter.
 */
#include "bosses/boss2_controller.hpp"

#include <cmath>
#include <string>

#include "bosses/boss2_attack1.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/system/log.hpp"
#include "platform/system/random.hpp"
#include "platform/ui/text_label.hpp"
#include "player/sound_manager.hpp"

namespace ember {

// The methods are registered by name beside the fields, so level data can call them. attack2Prefab
// is not marked required, as no attack uses it.
void Boss2Controller::Describe(TypeBuilder<Boss2Controller>& t) {
    t.Field("maxHealth", &Boss2Controller::maxHealth)
        .Field("currentHealth", &Boss2Controller::currentHealth)
        .Field("attackDelay", &Boss2Controller::attackDelay)
        .Field("attackRange", &Boss2Controller::attackRange)
        .Field("player", &Boss2Controller::player)
        .Field("canAttack", &Boss2Controller::canAttack)
        .Field("attack1Prefab", &Boss2Controller::attack1Prefab).Required()
        .Field("attack2Prefab", &Boss2Controller::attack2Prefab)
        .Field("attack3Prefab", &Boss2Controller::attack3Prefab).Required()
        .Field("teleportArea", &Boss2Controller::teleportArea).Required()
        .Field("teleportArea1", &Boss2Controller::teleportArea1).Required()
        .Field("teleportArea2", &Boss2Controller::teleportArea2).Required()
        .Field("laserPrefab", &Boss2Controller::laserPrefab).Required()
        .Field("laserSizeX", &Boss2Controller::laserSizeX)
        .Field("laserSizeY", &Boss2Controller::laserSizeY)
        .Field("laserDuration", &Boss2Controller::laserDuration)
        .Field("teleportPositionAfterLaser", &Boss2Controller::teleportPositionAfterLaser).Required()
        .Field("area", &Boss2Controller::area)
        .Field("shouldTurn", &Boss2Controller::shouldTurn)
        .Field("anim", &Boss2Controller::anim)
        .Field("countdownText", &Boss2Controller::countdownText)
        .Field("rewards", &Boss2Controller::rewards)
        .Field("Parent", &Boss2Controller::Parent).Required()
        .Field("countdown", &Boss2Controller::countdown)
        .Field("beam", &Boss2Controller::beam)
        .Field("rewardsShown", &Boss2Controller::rewardsShown)
        .Field("fightOver", &Boss2Controller::fightOver)
        .Field("wallMask", &Boss2Controller::wallMask)
        .Field("clearance", &Boss2Controller::clearance)
        .Field("teleportEffect", &Boss2Controller::teleportEffect)
        .Field("throwSound", &Boss2Controller::throwSound)
        .Field("volleySound", &Boss2Controller::volleySound)
        .Field("countdownSound", &Boss2Controller::countdownSound)
        .Field("teleportSound", &Boss2Controller::teleportSound)
        .Method("TakeDamage", &Boss2Controller::TakeDamage)
        .Method("AppearRewards", &Boss2Controller::AppearRewards)
        .Method("DeactiveBoss2", &Boss2Controller::DeactiveBoss2)
        .Method("TeleportToRandomLocation", &Boss2Controller::TeleportToRandomLocation)
        .Method("TeleportToSpecificPosition", &Boss2Controller::TeleportToSpecificPosition)
        .Method("LaserAttack", &Boss2Controller::LaserAttack);
}

void Boss2Controller::OnCreate() {
    anim.Reset(GetObject().GetComponent<Animator>());
}

void Boss2Controller::OnStart() {
    // currentHealth defaults to 0, and OnFrame destroys the boss at 0 or less, so this has to be
    // set before the first frame.
    currentHealth = maxHealth;
    player.Reset(GetWorld().FindWithTag(tags::kPlayer));
    if (!player) GetWorld().GetLog().Error(GetObject().Path() + ": Boss2Controller: no object tagged \"Player\"; the boss throws at itself");
}

// The stopped routine can no longer set canAttack or shouldTurn, so both are restored here;
// otherwise a boss switched off mid-attack would stand idle for good. The first switch-on finds
// interrupted_ false and leaves the flags as the level set them, and a finished fight stays
// finished.
void Boss2Controller::OnEnable() {
    if (!interrupted_) return;
    interrupted_ = false;
    if (fightOver) return;
    canAttack = true;
    shouldTurn = true;
}

// Switched off (its Health died, or its object went) in the middle of a laser, the boss would
// leave the countdown on screen for good and, from spot 2, a beam outside the fight's container.
void Boss2Controller::OnDisable() {
    StopAllRoutines();
    EndLaser();
    interrupted_ = true;
}

void Boss2Controller::OnDestroy() {
    EndLaser();
}

// May run at any time and more than once: after a normal laser, on switching off and on
// destruction. The mark check avoids destroying a beam twice, and the emptied reference makes a
// repeat call do nothing to it.
void Boss2Controller::EndLaser() {
    ShowCountdown(false);
    if (SceneObject* burning = beam.Get(); burning && !burning->IsMarkedForDestruction()) GetWorld().Destroy(*burning);
    beam.Reset(nullptr);
}

void Boss2Controller::OnFrame() {
    // Reaching 0 through TakeDamage removes the object without touching the rewards; those appear
    // only through AppearRewards.
    if (currentHealth <= 0) {
        GetWorld().Destroy(GetObject());
        return;
    }
    if (canAttack && !fightOver) StartRoutine(PerformAttack());
    if (!shouldTurn || fightOver || !player) return;
    const float px = player->GetTransform().Position().x;
    const float x = GetTransform().Position().x;
    // At equal x neither branch runs and the last facing stays, so the boss does not flip while
    // the player is straight above or below.
    if (px < x) GetTransform().SetLocalScale(Vector3(-kScale, kScale, kScale));
    else if (px > x) GetTransform().SetLocalScale(Vector3(kScale, kScale, kScale));
}

Routine Boss2Controller::PerformAttack() {
    // Cleared before the first wait, so the frames that pass during the pause do not start further
    // cycles.
    canAttack = false;
    co_await WaitSeconds(kPauseBetweenAttacks);
    Log& log = GetWorld().GetLog();
    switch (GetWorld().Get<Random>().Range(0, kAttackCount)) {
        case 0: {
            log.Info("Ataque 1");
            SoundManager::PlayShared(throwSound);
            if (SceneObject* shot = Spawn(attack1Prefab, "attack1Prefab", Parent.Get())) {
                // Aimed at where the player is now; it does not follow.
                const Vector3 target = player ? player->GetTransform().Position() : GetTransform().Position();
                // Without this the shot would fly to the target held by its template, by default
                // the world's origin.
                if (Boss2Attack1* flight = shot->GetComponent<Boss2Attack1>()) flight->targetPosition = target;
            }
            canAttack = true;
            break;
        }
        case 1:
            log.Info("Ataque 2");
            // canAttack stays false here: the laser runs in its own routines, and
            // TeleportToSpecificPosition reopens the cycle at their end.
            LaserAttack();
            break;
        case 2:
            log.Info("Ataque 3");
            for (int i = 0; i < kVolleyShots; ++i) {
                // The wait precedes each shot, so the three leave about 0.5, 1 and 1.5 seconds
                // after the pick, and the cycle reopens with the last.
                co_await WaitSeconds(kVolleyInterval);
                if (anim) anim->SetTrigger("attack");
                SoundManager::PlayShared(volleySound);
                Spawn(attack3Prefab, "attack3Prefab", Parent.Get());
            }
            canAttack = true;
            break;
        default:
            log.Info("Ataque 4");
            TeleportToRandomLocation();
            break;
    }
}

// Makes an active copy of a template at the boss's position, unrotated. A missing template is
// logged under its field name and gives null; the callers carry on, so the cycle still reopens.
SceneObject* Boss2Controller::Spawn(const Ref<SceneObject>& prefab, const char* field, Transform* under) {
    if (!prefab) {
        GetWorld().GetLog().Error(GetObject().Path() + ": field Boss2Controller." + field + ": not set; the attack makes nothing");
        return nullptr;
    }
    SceneObject& copy = GetWorld().Clone(*prefab, GetTransform().Position(), Quaternion(1, 0, 0, 0),
                                         under ? &under->GetObject() : nullptr);
    copy.SetActive(true);  // templates wait switched off
    return &copy;
}

void Boss2Controller::LaserAttack() {
    StartRoutine(TeleportToRandomLocationAttack2());
}

void Boss2Controller::TeleportToRandomLocation() {
    MoveTo(GetClearTeleportPosition());
    canAttack = true;
}

// Closes the laser sequence. Both flags are set even when no return point is given; the boss then
// stays at the laser spot but goes on fighting.
void Boss2Controller::TeleportToSpecificPosition() {
    if (teleportPositionAfterLaser) MoveTo(teleportPositionAfterLaser->GetTransform().Position());
    shouldTurn = true;
    canAttack = true;
}

void Boss2Controller::MoveTo(const Vector3& position) {
    // Read before the move, because one flash marks the place being left. Both flashes and the
    // boss are put at z 0 whatever the depth of the target.
    const Vector3 from = GetTransform().Position();
    const Vector3 to(position.x, position.y, 0);
    if (teleportEffect) {
        for (const Vector3& at : {from, to}) {
            SceneObject& flash = GetWorld().Clone(*teleportEffect, Vector3(at.x, at.y, 0), Quaternion(1, 0, 0, 0));
            flash.SetActive(true);
        }
    }
    SoundManager::PlayShared(teleportSound);
    GetTransform().SetPosition(to);
}

// Without an area this is the boss's own place; an area without a sprite has size zero and gives
// its centre. A sprite of 10 by 4 scaled by 2 and 1, centred on (5, 0), gives x from -5 to 15 and
// y from -2 to 2.
Vector3 Boss2Controller::GetRandomTeleportPosition() {
    if (!teleportArea) return GetTransform().Position();
    const Vector3 c = teleportArea->GetTransform().Position();
    Vector2 size(0, 0);
    if (const SpriteRenderer* renderer = teleportArea->GetComponent<SpriteRenderer>(); renderer && renderer->sprite) {
        const Vector3 scale = teleportArea->GetTransform().LossyScale();
        // A mirrored area has a negative scale, which would swap the ends of the ranges below; the
        // absolute value keeps them in order.
        size = renderer->sprite->Size() * Vector2(std::fabs(scale.x), std::fabs(scale.y));
    }
    Random& random = GetWorld().Get<Random>();
    const float x = random.Range(c.x - size.x / 2, c.x + size.x / 2);
    const float y = random.Range(c.y - size.y / 2, c.y + size.y / 2);
    return Vector3(x, y, 0);
}

// A point inside a ledge or a wall would bury the boss where the player's fireballs cannot reach
// it, and one on the player would hurt with no warning, so points are drawn again; after
// kTeleportTries misses the boss stays put.
Vector3 Boss2Controller::GetClearTeleportPosition() {
    for (int i = 0; i < kTeleportTries; ++i) {
        const Vector3 point = GetRandomTeleportPosition();
        if (IsClearOfWalls(point)) return point;
    }
    GetWorld().GetLog().Warning(GetObject().Path() + ": Boss2Controller: no teleport point clear of walls in " +
                                std::to_string(kTeleportTries) + " tries; the boss stays where it is");
    return GetTransform().Position();
}

// The point is where the feet stand, so the box is raised by half its height: with clearance 2 by
// 4 at (0, 0) it covers x from -1 to 1 and y from 0 to 4. Without a physics world every point
// passes.
bool Boss2Controller::IsClearOfWalls(const Vector3& point) const {
    const PhysicsWorld* physics = GetWorld().Find<PhysicsWorld>();
    if (!physics) return true;
    static thread_local std::vector<Collider*> found;
    physics->OverlapBoxAll(Vector2(point.x, point.y + clearance.y / 2), clearance, 0, wallMask, found);
    for (const Collider* collider : found) {
        const SceneObject& object = collider->GetObject();
        // The mask picks layers and the tags decide: colliders with other tags on those layers do
        // not block a teleport.
        if (object.CompareTag(tags::kTileMap) || object.CompareTag(tags::kPlayer)) return false;
    }
    return true;
}

// area is set even if the chosen spot is empty, since the facing and the beam's side are taken
// from it later.
SceneObject* Boss2Controller::GetRandomTeleportArea() {
    if (GetWorld().Get<Random>().Range(0, 2) == 1) {
        area = 2;
        return teleportArea2.Get();
    }
    area = 1;
    return teleportArea1.Get();
}

std::string Boss2Controller::CountdownDigits(float seconds) {
    // The default rounding mode sends halves to the even number; -0 prints as 0.
    return std::to_string(static_cast<int>(std::nearbyint(seconds)) + 0);
}

void Boss2Controller::ShowCountdown(bool shown) {
    TextLabel* text = countdownText.Get();
    if (!text) return;
    if (!shown) text->SetText("");
    text->GetObject().SetActive(shown);
}

Routine Boss2Controller::TeleportToRandomLocationAttack2() {
    // Turned off first, or OnFrame would turn the boss back to the player and undo the facing set
    // below.
    shouldTurn = false;
    if (SceneObject* spot = GetRandomTeleportArea()) MoveTo(spot->GetTransform().Position());
    GetTransform().SetLocalScale(Vector3(area == 1 ? kScale : -kScale, kScale, kScale));
    ShowCountdown(true);
    countdown = kCountdownSeconds;
    std::string shown;
    while (countdown >= 0) {
        countdown -= GetWorld().Clock().FrameTime();
        std::string digits = CountdownDigits(countdown);
        // Text and sound change only with the number. shown starts empty, so the first pass always
        // counts as a change; at ordinary frame rates 3, 2, 1 and 0 each sound once, with 3 and 0
        // lasting about half a second and the others a full one.
        if (digits != shown) {
            SoundManager::PlayShared(countdownSound);
            shown = std::move(digits);
            if (countdownText) countdownText->SetText(shown);
        }
        co_await NextFrame();
    }
    ShowCountdown(false);
    countdown = 0;
    StartRoutine(CreateLaser());
}

Routine Boss2Controller::CreateLaser() {
    if (anim) anim->SetTrigger("attack");
    const Vector3 at = GetTransform().Position();
    // From spot 1 the beam goes under the fight's container; from spot 2 it stands at the top of
    // the scene (the level data relies on neither: the end of this routine removes it either way).
    const bool fromLeft = area != 2;
    // The origin lies 27 units into the arena: from spot 1 at x -10 the beam stands at 17, from
    // spot 2 at x 40 it stands at 13. The sign of its x scale below mirrors it to match.
    const Vector3 origin(at.x + (fromLeft ? kLaserReach : -kLaserReach), at.y, at.z);
    if (laserPrefab) {
        SceneObject& made = GetWorld().Clone(*laserPrefab, origin, Quaternion(1, 0, 0, 0),
                                             fromLeft && Parent ? &Parent->GetObject() : nullptr);
        made.GetTransform().SetLocalScale(Vector3(fromLeft ? -kLaserScale.x : kLaserScale.x, kLaserScale.y, kLaserScale.z));
        made.SetActive(true);
        // Kept in a field because the wait below may never finish: OnDisable stops this routine
        // and finds the beam here to remove it.
        beam.Reset(&made);
    } else {
        GetWorld().GetLog().Error(GetObject().Path() + ": field Boss2Controller.laserPrefab: not set; no beam");
    }
    // The wait and the return jump happen even with no beam made, because only they reopen the
    // cycle.
    co_await WaitSeconds(laserDuration);
    EndLaser();
    TeleportToSpecificPosition();
}

void Boss2Controller::TakeDamage(int damage) {
    currentHealth -= damage;
}

void Boss2Controller::AppearRewards() {
    // These come before the repeat check, so a later call still holds the boss back. A cycle
    // already past its start is not cut short and may set canAttack again; fightOver is what keeps
    // OnFrame from starting another.
    canAttack = false;
    shouldTurn = false;
    fightOver = true;
    // The death animation and a level's own trigger may both call this; rewards come once.
    if (rewardsShown) return;
    rewardsShown = true;
    for (const Ref<SceneObject>& reward : rewards) {
        if (SceneObject* object = reward.Get()) object->SetActive(true);
    }
}

// Ends the fight without showing rewards. With no container set only the flags change, and the
// boss stays in the scene without new cycles.
void Boss2Controller::DeactiveBoss2() {
    canAttack = false;
    shouldTurn = false;
    fightOver = true;
    if (Parent) GetWorld().Destroy(Parent->GetObject());
}

EMBER_REGISTER_COMPONENT(Boss2Controller);

}  // namespace ember
