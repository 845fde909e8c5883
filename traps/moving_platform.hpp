#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/layer_mask.hpp"
#include "platform/core/object.hpp"

namespace ember {

class Transform;
template <class T>
class TypeBuilder;

/// Moves a platform back and forth along x between two markers, pausing at each end. What rides
/// on it (the player is parented to anything tagged "movingPlatform" it lands on) goes along, but
/// a rider the next step would push into something solid is let go instead of being carried in.
class movingPlatform final : public Behaviour {
public:
    Ref<Transform> platform;   ///< what moves
    Ref<Transform> startPoint; ///< its x is the right turning point
    Ref<Transform> endPoint;   ///< its x is the left turning point
    float idleDuration = 0;    ///< seconds of pause at each end
    float idleTimer = 0;       ///< seconds paused so far
    float speed = 0;           ///< units per second
    bool movingLeft = false;   ///< the platform starts moving right
    /// What a rider may not be carried into; triggers and the platform's own colliders never count.
    LayerMask solidLayers = LayerMask::All();

    static void Describe(TypeBuilder<movingPlatform>& t);
    void OnFrame() override;

private:
    void Move(float direction);
    void LetGoOfBlockedRiders(float dx);
};

}  // namespace ember
