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

/// The damaging body of the first boss's homing ball (a child of the ball). It hurts the player it
/// touches by the difficulty's enemy damage and puts the whole ball out; solid tiles put it out too.
/// Everything else it flies through.
class FireballBoss final : public Behaviour {
public:
    Ref<varValues> VarsValues;     ///< the level's tuning; a hit deals its damageEnenemy
    AssetRef<AudioClip> spiketrap; ///< played through the shared sound manager when it hits the player

    static void Describe(TypeBuilder<FireballBoss>& t);
    void OnStart() override;

protected:
    void OnTriggerEnter(Collider& other) override;

private:
    void PutOut();
};

}  // namespace ember
