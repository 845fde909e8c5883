#pragma once

namespace ember {

class Collider;
class SceneObject;
class varValues;

/// What the second boss's thrown and homing projectiles do on touching something: the player takes
/// the tuning's enemy damage and the shot is switched off; the tiles switch it off; anything else
/// (the arena area, pickups, other shots) is flown through. A shot without tuning still stops on
/// the player, dealing nothing, and says so in the log.
void Boss2ShotContact(SceneObject& shot, Collider& other, const varValues* tuning, const char* type);

}  // namespace ember
