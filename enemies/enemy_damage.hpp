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

/// Contact damage to the player. Used as it stands on anything that hurts by touch, and as the base of
/// the enemy projectiles and of the spike block, which pass their own contacts to HurtOnContact.
class EnemyDamage : public Behaviour {
public:
    Ref<varValues> VarsValues;  ///< the level's tuning; on start damage becomes its damageEnenemy
    float damage = 1;           ///< hit points taken from the player per contact
    AssetRef<AudioClip> sound;  ///< played through the shared sound manager on a hit; may be empty

    static void Describe(TypeBuilder<EnemyDamage>& t);
    /// Takes the difficulty's enemy damage. A derived class with its own start does not call this.
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

protected:
    /// The damage step: a "Player" collider plays `sound` and loses `damage`; anything else, or no
    /// collider at all, is ignored.
    void HurtOnContact(Collider* other);
};

}  // namespace ember
