/*
 * Fires copies of a bullet template and keeps a record of them. OnStart fixes the flight
 * direction, Shoot hands it to the copy and records the copy, and RemoveBullets and
 * BulletsInFlight work from that record. Its references turn empty once a bullet is gone, so they
 * are tested before use.
 */
#include "bosses/gun_boss.hpp"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "enemies/fireball_boss2.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/system/log.hpp"

namespace ember {

void GunBoss::Describe(TypeBuilder<GunBoss>& t) {
    t.Field("bullet", &GunBoss::bullet).Required()
        .Field("Boss", &GunBoss::Boss)
        .Field("direction", &GunBoss::direction)
        .Method("Shoot", &GunBoss::Shoot);
}

void GunBoss::OnStart() {
    // Turns the unit x axis by the gun's rotation: 90 degrees about z gives (0, 1). Dropping z can
    // shorten the result, so it is scaled back to length 1; an axis pointing straight along z
    // leaves length 0 and falls back to (1, 0), avoiding a division by zero.
    const Vector3 right = GetTransform().LocalRotation() * Vector3(1, 0, 0);
    const Vector2 flat(right.x, right.y);
    const float length = glm::length(flat);
    direction = length > 0 ? flat / length : Vector2(1, 0);
}

void GunBoss::Shoot() {
    if (!bullet) {
        GetWorld().GetLog().Error(GetObject().Path() + ": field GunBoss.bullet: not set; the gun does not fire");
        return;
    }
    const Vector3 here = GetTransform().Position();
    const float x = Boss ? Boss->GetTransform().Position().x : here.x;
    const float angle = GetTransform().EulerAngles().z;
    SceneObject& copy = GetWorld().Clone(bullet->GetObject(), Vector3(x, here.y, 0),
                                         QuaternionFromEuler(Vector3(0, 0, angle)));
    // Set before the copy is switched on, so the bullet has its direction when it starts to run.
    if (FireballBoss2* flight = copy.GetComponent<FireballBoss2>()) flight->direction = direction;
    copy.SetActive(true);  // the template waits switched off
    // Clearing out spent references at each shot keeps the list from growing through a long fight.
    std::erase_if(inFlight_, [](const Ref<SceneObject>& shot) { return !shot; });
    inFlight_.emplace_back(&copy);
}

void GunBoss::RemoveBullets() {
    for (const Ref<SceneObject>& shot : inFlight_) {
        if (SceneObject* object = shot.Get()) GetWorld().Destroy(*object);
    }
    inFlight_.clear();
}

int GunBoss::BulletsInFlight() const {
    return static_cast<int>(std::count_if(inFlight_.begin(), inFlight_.end(),
                                          [](const Ref<SceneObject>& shot) { return static_cast<bool>(shot); }));
}

EMBER_REGISTER_COMPONENT(GunBoss);

}  // namespace ember
