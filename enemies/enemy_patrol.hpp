#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "player/patrol.hpp"

namespace ember {

class Animator;
class Transform;
template <class T>
class TypeBuilder;

/// Walks an enemy body back and forth between two edge markers, pausing at each end.
class EnemyPatrol final : public Patrol {
public:
    Ref<Transform> leftEdge;     ///< turning point on the left; only its x is read
    Ref<Transform> rightEdge;    ///< turning point on the right; only its x is read
    Ref<Transform> enemy;        ///< the body moved and mirrored
    float speed = 0;             ///< world units per second
    Vector3 initScale{1, 1, 1};  ///< the body's local scale, recorded on creation
    bool movingLeft = false;     ///< current direction
    float idleDuration = 0;      ///< seconds paused at each edge
    float idleTimer = 0;         ///< seconds paused so far at the current edge
    Ref<Animator> anim;          ///< the body's animator; has the bool "moving"
    bool isWalking = false;      ///< the patrol moves only while true

    static void Describe(TypeBuilder<EnemyPatrol>& t);
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    /// Sets the patrol walking (and "moving" true).
    void StartWalking();
    /// Stops the patrol for good, until StartWalking (and "moving" false). Called on the enemy's death.
    void StopWalking() override;

private:
    void MoveInDirection(int direction);
    void DirectionChange();
    void SetMoving(bool moving);
};

}  // namespace ember
