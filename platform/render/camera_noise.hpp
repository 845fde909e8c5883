#pragma once
#include <cstdint>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace ember {

template <class T>
class TypeBuilder;

/// Smooth random shake of the follow camera on the same object: position and z angle wander by a
/// gradient noise whose size and speed the two gains scale (a camera shake sets them and fades the
/// amplitude gain out). The noise advances with game time, so a paused game holds it. Its random
/// offsets come from a copy of the game's random numbers at creation (none are drawn from the
/// game's own sequence) and the object's path, so a run with a given seed shakes the same each time.
class CameraNoise final : public Component {
public:
    static void Describe(TypeBuilder<CameraNoise>& t);

    /// Multiplies the amplitudes; 0 holds the camera still. 0 at first: still until shaken.
    float amplitudeGain = 0;
    /// Multiplies the frequency.
    float frequencyGain = 1;
    /// World units the position wanders at gain 1, per axis.
    Vector2 positionAmplitude{0.1f, 0.1f};
    /// Degrees the view turns at gain 1.
    float rotationAmplitude = 0.5f;
    /// Wanders per second at gain 1 (> 0).
    float frequency = 1;

    /// Moves the noise on by `seconds` of game time (the follow camera calls it every frame).
    void Advance(float seconds);
    /// The offsets now, amplitude gain included.
    Vector2 PositionOffset() const;
    float RotationOffset() const;

    void OnCreate() override;

    /// Gradient noise of `x` for channel `seed`: smooth, 0 at whole x, within -1..1.
    static float Noise(double x, std::uint32_t seed);

private:
    double phase_ = 0;
    std::uint32_t seeds_[3] = {0x9e3779b9u, 0x85ebca6bu, 0xc2b2ae35u};
};

}  // namespace ember
