/*
 * Moves a platform between two x positions, with movingLeft as its state: a frame either takes one
 * step or, past the turning point, counts the pause and finally flips the direction. Riders move
 * along as children of the platform. Before a step is applied, they are tested at the place it
 * would take them to, and blocked ones are unparented so that they stay behind.
 */
#include "traps/moving_platform.hpp"

#include <vector>

#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody_2d.hpp"

namespace ember {
namespace {

// Climbs from the object through its parents, so the root counts as within itself.
bool IsWithin(const SceneObject& object, const SceneObject& root) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (o == &root) return true;
    return false;
}

// A rider's box is tested a little above its feet, so the deck it stands on is never a wall.
constexpr float kFeetClearance = 0.1f;

}  // namespace

void movingPlatform::Describe(TypeBuilder<movingPlatform>& t) {
    t.Field("platform", &movingPlatform::platform).Required()
        .Field("startPoint", &movingPlatform::startPoint).Required()
        .Field("endPoint", &movingPlatform::endPoint).Required()
        .Field("idleDuration", &movingPlatform::idleDuration)
        .Field("idleTimer", &movingPlatform::idleTimer)
        .Field("speed", &movingPlatform::speed)
        .Field("movingLeft", &movingPlatform::movingLeft)
        .Field("solidLayers", &movingPlatform::solidLayers);
}

// The turning points are passed by up to one frame's step; the pause counts from the frame after.
void movingPlatform::OnFrame() {
    if (!platform || !startPoint || !endPoint) return;
    const float x = platform->Position().x;
    if (movingLeft && x >= endPoint->Position().x) {
        Move(-1);
        return;
    }
    if (!movingLeft && x <= startPoint->Position().x) {
        Move(1);
        return;
    }
    idleTimer += GetWorld().Clock().FrameTime();
    // Move zeroes the timer, so each pause counts from 0. With idleDuration 1 and frames of 0.4
    // seconds, it flips on the third frame, at 1.2.
    if (idleTimer > idleDuration) movingLeft = !movingLeft;
}

void movingPlatform::Move(float direction) {
    idleTimer = 0;
    const float dx = GetWorld().Clock().FrameTime() * direction * speed;
    LetGoOfBlockedRiders(dx);
    Vector3 position = platform->Position();
    position.x += dx;
    platform->SetPosition(position);
}

// Riders are the children with a body of their own (the player parents itself to the deck).
void movingPlatform::LetGoOfBlockedRiders(float dx) {
    const PhysicsWorld* physics = GetWorld().Find<PhysicsWorld>();
    if (!physics || dx == 0) return;
    const SceneObject& deck = platform->GetObject();
    std::vector<Transform*> blocked;
    std::vector<Collider*> found;
    for (int i = 0; i < platform->ChildCount(); ++i) {
        Transform& child = platform->GetChild(i);
        const Rigidbody2D* body = child.GetObject().GetComponent<Rigidbody2D>();
        const Collider* box = child.GetObject().GetComponent<Collider>();
        // Children without a dynamic body and a solid collider are parts of the platform, not
        // riders, and stay attached.
        if (!body || body->bodyType != BodyType::Dynamic || !box || box->IsTrigger()) continue;
        const Bounds2D bounds = box->Bounds();
        Vector2 size = bounds.size;
        Vector2 center = bounds.center;
        // Trims the bottom only: raising the centre by half the cut keeps the top in place. A box
        // from 0 to 2 in y is tested from 0.1 to 2.
        size.y -= kFeetClearance;
        center.y += kFeetClearance / 2;
        center.x += dx;
        physics->OverlapBoxAll(center, size, 0, solidLayers, found);
        for (const Collider* other : found) {
            // Whatever hangs under the deck, other riders included, makes the same step and so
            // cannot be in the way.
            if (other->IsTrigger() || IsWithin(other->GetObject(), deck) ||
                IsWithin(other->GetObject(), child.GetObject()))
                continue;
            blocked.push_back(&child);
            break;
        }
    }
    // Done after the loop, since unparenting inside it would shift the child indices and skip a
    // rider.
    for (Transform* rider : blocked) rider->SetParent(nullptr);
}

EMBER_REGISTER_COMPONENT(movingPlatform);

}  // namespace ember
