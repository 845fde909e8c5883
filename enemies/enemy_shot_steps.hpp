#pragma once

// The steps the arrow trap's shot and the ranged enemy's shot share; each keeps its own flight
// and its own launch.

namespace ember {

class Animator;
class BoxCollider2D;
class SceneObject;

/// Adds `frameTime` seconds to a flying shot's `lifetime` and switches `shot` off once it has
/// flown longer than `resetTime` seconds.
void AgeEnemyShot(SceneObject& shot, float& lifetime, float resetTime, float frameTime);

/// Stops a shot that struck something: `coll` (may be null) is disabled, then `anim` plays
/// "explode", whose end switches the shot off; with no animator `shot` is switched off at once.
void ExplodeEnemyShot(SceneObject& shot, BoxCollider2D* coll, Animator* anim);

}  // namespace ember
