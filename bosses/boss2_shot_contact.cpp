/*
 * Settles one contact of a shot by the tag of what it touched and keeps no state of its own. The
 * caller passes in the tuning and the type name, which serves only to tell the log whose field is
 * empty.
 */
#include "bosses/boss2_shot_contact.hpp"

#include <string>

#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/system/log.hpp"
#include "player/health.hpp"
#include "player/var_values.hpp"

namespace ember {

void Boss2ShotContact(SceneObject& shot, Collider& other, const varValues* tuning, const char* type) {
    SceneObject& target = other.GetObject();
    if (target.CompareTag(tags::kPlayer)) {
        if (!tuning) {
            shot.GetWorld().GetLog().Error(shot.Path() + ": field " + type +
                                           ".VarsValues: not set; the hit deals no damage");
        } else if (Health* health = target.GetComponent<Health>()) {
            health->TakeDamage(tuning->damageEnenemy);
        }
        // Reached with or without tuning or a Health on the player, so the shot is spent either
        // way.
        shot.SetActive(false);
        return;
    }
    if (target.CompareTag(tags::kTileMap)) shot.SetActive(false);
}

}  // namespace ember
