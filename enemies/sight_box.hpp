#pragma once
#include "platform/core/layer_mask.hpp"

namespace ember {

class BoxCollider2D;
class Collider;
class Health;
class Transform;
class World;

/// What a sight test found: the first collider on the mask in the box (null for none), and the
/// player's health when that collider is the player's.
struct SightResult {
    Collider* first = nullptr;
    bool seen = false;        ///< the first collider is tagged "Player"
    Health* player = nullptr; ///< its health, when seen (it may have none)
};

/// The box in front of an enemy that its melee blows and sight tests look into. Centre: the middle
/// of `body`'s bounds pushed along the enemy's right by range x its x scale x colliderDistance (a
/// mirrored enemy looks left); size: the bounds' width times range by their height. An overlap
/// test against `mask`; it sees the player when the first collider found is tagged "Player".
SightResult LookInSightBox(const World& world, const Transform& enemy, const BoxCollider2D* body, float range,
                           float colliderDistance, LayerMask mask);

}  // namespace ember
