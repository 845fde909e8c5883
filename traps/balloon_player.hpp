#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class Animator;

/// A rising balloon: climbs at a steady speed, bursts `time` seconds after it starts and is
/// removed a second later, still climbing while it bursts.
class BalloonPlayer final : public Behaviour {
public:
    static void Describe(TypeBuilder<BalloonPlayer>& t);

    /// Climbing speed, world units per second; the source that releases it overwrites it.
    float speed = 1;
    /// Not read by any behaviour; kept for the level data.
    float explosionDistance = 5;
    /// Seconds from start to the burst.
    float time = 15;
    /// Its animator, taken on start.
    Ref<Animator> anim;

    /// Starts the burst (trigger "Explode") and removes the balloon a second later.
    void Explode();
    /// Removes the balloon's object.
    void Explode2();

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace ember
