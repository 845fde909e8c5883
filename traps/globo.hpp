#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class Animator;

/// A target balloon: bobs up and down in step with game time while drifting from side to side.
/// Fireballs burst it through Explode.
class Globo final : public Behaviour {
public:
    static void Describe(TypeBuilder<Globo>& t);

    /// Sideways speed, world units per second.
    float speed = 1;
    /// Bobbing height, world units.
    float amplitude = 1;
    /// Bobbing angular frequency, radians per second of game time.
    float frequency = 1;
    /// How far it drifts to each side of its start, world units.
    float horizontalRange = 5;
    /// Its position on start.
    Vector3 startPos{0, 0, 0};
    bool movingRight = true;
    /// Its animator, taken on start.
    Ref<Animator> anim;

    /// Starts the burst animation (trigger "Explode"); it keeps drifting meanwhile.
    void Explode();
    /// Switches the balloon off; the level data calls it once the burst has shown.
    void Deactivate();

    void OnStart() override;
    void OnFrame() override;

private:
    void Bob();
    void Drift();
};

}  // namespace ember
