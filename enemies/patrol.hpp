#pragma once
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class Animator;
class SpriteRenderer;
class Transform;
template <class T>
class TypeBuilder;

/// The waypoint flyer: flies from waypoint to waypoint, drawing each next one at random (it may
/// draw the one it stands on again).
class patrol final : public Behaviour {
public:
    float movementSpeed = 0;                   ///< units per second
    std::vector<Ref<Transform>> movementPoints;///< the waypoints
    float minDistance = 0;                     ///< this close (strictly) to a waypoint reaches it
    int randomNumber = 0;                      ///< index of the waypoint flown to
    Ref<SpriteRenderer> spriteRenderer;        ///< on this object, found on start
    Ref<Animator> anim;                        ///< on this object, found on start

    static void Describe(TypeBuilder<patrol>& t);
    void OnStart() override;
    void OnFrame() override;

private:
    void PickTarget();
    Transform* Target() const;
    bool warned_ = false;
};

}  // namespace ember
