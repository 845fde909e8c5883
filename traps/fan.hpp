#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"

namespace ember {

class Animator;
class AudioSource;
class Collider;
class ParticleSystem;
class Rigidbody2D;
template <class T>
class TypeBuilder;

/// A fan that blows on a fixed cycle: 5 seconds on, `time` seconds off. While on it pushes the
/// player standing in its air stream along its own left or right axis, so a fan turned a quarter
/// round blows upwards (a shaft) and an upright one sideways.
class Fan final : public Behaviour {
public:
    static constexpr float kOnSeconds = 5;          ///< the fixed length of the on phase
    static constexpr float kEntryGravity = 0.1f;    ///< the player's gravity scale just after entering
    static constexpr float kGravityRestoreSeconds = 0.5f;

    float fuerzaVentilador = 100000;  ///< force added to the player's body at each stay contact
    Ref<Rigidbody2D> jugadorRb;       ///< the player's body, taken on the first entry while on
    float gravedadOriginal = 0;       ///< the player's gravity scale saved at entry
    Ref<ParticleSystem> Particles;    ///< the visible air stream
    float cooldown = 4;               ///< seconds since the fan last switched off
    bool active = false;              ///< blowing
    Ref<Animator> anim;               ///< taken on start; triggers "on" and "off"
    bool isParticlePlaying = false;   ///< in the on phase
    bool left = true;                 ///< blows towards its own -x (else +x)
    float time = 3;                   ///< seconds of the off phase
    Ref<AudioSource> fanSound;

    static void Describe(TypeBuilder<Fan>& t);
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    void Active();
    void Stop();
    void RestaurarGravedad();
    /// The push of one stay contact, in world units: the fan's own left or right turned by its pose.
    Vector2 Push() const;
};

}  // namespace ember
