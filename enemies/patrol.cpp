/*
 * Moves its object in a straight line towards one waypoint of a list and draws another when it
 * gets close. randomNumber links the steps: PickTarget writes it, Target turns it into a transform
 * or null, and OnFrame asks Target again each frame. OnStart must find the sprite renderer before
 * the first draw, because PickTarget also turns the sprite.
 */
#include "enemies/patrol.hpp"

#include "enemies/move_towards.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/system/log.hpp"
#include "platform/system/random.hpp"

namespace ember {

void patrol::Describe(TypeBuilder<patrol>& t) {
    t.Field("movementSpeed", &patrol::movementSpeed)
        .Field("movementPoints", &patrol::movementPoints)
        .Field("minDistance", &patrol::minDistance)
        .Field("randomNumber", &patrol::randomNumber)
        .Field("spriteRenderer", &patrol::spriteRenderer)
        .Field("anim", &patrol::anim);
}

Transform* patrol::Target() const {
    // randomNumber is a registered field, so its value is checked on each use: with 3 waypoints 0
    // to 2 pass, while -1 and 3 give null. An empty list gives null for every index.
    if (randomNumber < 0 || randomNumber >= static_cast<int>(movementPoints.size())) return nullptr;
    return movementPoints[static_cast<std::size_t>(randomNumber)].Get();
}

void patrol::PickTarget() {
    // An empty list (or one whose waypoints are gone) leaves the flyer where it is, said once.
    if (movementPoints.empty()) {
        if (!warned_) {
            warned_ = true;
            GetWorld().GetLog().Warning(GetObject().Path() + ": field patrol.movementPoints: empty; the flyer stays put");
        }
        return;
    }
    Random* random = GetWorld().Find<Random>();
    const int count = static_cast<int>(movementPoints.size());
    // Without a Random in the world the draw is always 0, so the flyer keeps to the first
    // waypoint.
    randomNumber = random ? random->Range(0, count) : 0;
    if (Transform* target = Target(); target && spriteRenderer) {
        // Facing is settled once per draw; a waypoint that changes sides during the flight does
        // not turn the sprite.
        spriteRenderer->flipX = GetTransform().Position().x < target->Position().x;
    }
}

void patrol::OnStart() {
    spriteRenderer.Reset(GetObject().GetComponent<SpriteRenderer>());
    anim.Reset(GetObject().GetComponent<Animator>());
    PickTarget();
    if (anim) anim->SetTrigger("arrived");
}

void patrol::OnFrame() {
    Transform* target = Target();
    if (!target) return;
    const Vector2 goal = ToVector2(target->Position());
    const Vector2 next = MoveTowards(ToVector2(GetTransform().Position()), goal,
                                     movementSpeed * GetWorld().Clock().FrameTime());
    GetTransform().SetPosition({next.x, next.y, 0});
    // Measured after the move, so arrival counts in the same frame. minDistance must be above 0:
    // standing exactly on the goal gives 0 < 0, which is false, and no new waypoint would be
    // drawn.
    if (glm::length(goal - next) < minDistance) PickTarget();
}

EMBER_REGISTER_COMPONENT(patrol);

}  // namespace ember
