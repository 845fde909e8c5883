#pragma once
#include "platform/audio/audio_clip.hpp"
#include "platform/core/asset.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class Collider;
class varValues;
template <class T>
class TypeBuilder;

/// One ball of the second boss's defensive ring: touching the player costs it the tuning's enemy
/// damage and spends the ball.
class DefensiveDamageBoss final : public Behaviour {
public:
    Ref<varValues> VarsValues;   ///< the ball's own tuning, looked up on start
    float damage = 0;            ///< not read: the damage is the tuning's
    AssetRef<AudioClip> sound;   ///< played when the ball hits the player

    static void Describe(TypeBuilder<DefensiveDamageBoss>& t);
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ember
