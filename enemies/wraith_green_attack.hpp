#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"

namespace ember {

class Animator;
class AudioSource;
class SceneObject;
template <class T>
class TypeBuilder;

/// Faces the player and, with the player in reach, plays its attack, whose event (SpawnBat)
/// releases a new bat from the template; never inside the level's solid tiles.
class WraithGreenAttack final : public Behaviour {
public:
    static constexpr float kReleaseCooldown = 10;  ///< seconds, strictly more between releases
    static constexpr float kFacingScale = 0.5f;

    Ref<SceneObject> player;            ///< the first object tagged "Player", found on start
    Ref<SceneObject> bat;               ///< the template copied for every bat released
    int itemCount = 0;                  ///< the wraith attacks only while this is 0 or less
    Ref<Animator> anim;                 ///< on this object, found on start
    float cooldownTimerFireball = 10;   ///< seconds since the last release
    float distancePlayer = 0;           ///< the reach within which it attacks (strictly)
    bool active = true;                 ///< false: never attacks again
    Ref<AudioSource> fireballSound;     ///< played as an attack begins

    static void Describe(TypeBuilder<WraithGreenAttack>& t);
    void OnStart() override;
    void OnFrame() override;

    /// Releases one bat; the attack animation's event calls it.
    void SpawnBat();
    /// Ends the wraith's attacks for good.
    void DeactivateWraith();

private:
    bool InsideSolidTiles(Vector2 at) const;
    bool toldInsideRock_ = false;
};

}  // namespace ember
