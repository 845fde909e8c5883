#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class AudioSource;
class Rigidbody2D;
template <class T>
class TypeBuilder;

/// Keeps a pendulum blade swinging: each pass near the hanging position renews its angular speed
/// in the direction it already turns. It deals no damage itself.
class SwingBlade final : public Behaviour {
public:
    Ref<AudioSource> soundFX;  ///< taken on start; played on every push
    Ref<Rigidbody2D> rb;       ///< taken on start
    /// Bounds on the z part of the blade's rotation quaternion (the sine of half the swing angle) for a
    /// push: right pushes need 0 < z < rightLimit, left ones leftLimit < z < 0.
    float leftLimit = 0.3f;
    float rightLimit = 0.3f;
    float speed = 0;           ///< degrees per second set by each push

    static void Describe(TypeBuilder<SwingBlade>& t);
    void OnStart() override;
    void OnFrame() override;

private:
    void Push(float angularVelocity);
};

}  // namespace ember
