#pragma once

namespace ember {

class SceneObject;

/// Whether a straight enemy shot flies through `other` unchanged: pickups, chests, checkpoints,
/// traps, fans, balloons and zones.
bool EnemyShotPassesThrough(const SceneObject& other);

}  // namespace ember
