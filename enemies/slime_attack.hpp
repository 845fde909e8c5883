#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class AudioSource;
class SceneObject;
template <class T>
class TypeBuilder;

/// Launches the slime's one homing ball when the player comes near, and calls it back when the
/// player is far away.
class SlimeAttack final : public Behaviour {
public:
    static constexpr float kLaunchCooldown = 5;   ///< seconds, strictly more between launches
    static constexpr float kLaunchDistance = 7;   ///< units, strictly closer to launch
    static constexpr float kRecallDistance = 20;  ///< units or more: the ball is switched off

    Ref<AudioSource> attackSound;     ///< played at each launch
    Ref<SceneObject> fireball;        ///< the ball (carries AttractorFireballSlime); shares the slime's parent
    float cooldownTimerFireball = 0;  ///< seconds since the last launch
    bool explode = true;              ///< the ball is not in flight; recomputed every frame
    Ref<SceneObject> player;          ///< the first object tagged "Player", found on start

    static void Describe(TypeBuilder<SlimeAttack>& t);
    void OnStart() override;
    void OnFrame() override;

private:
    void Launch();
};

}  // namespace ember
