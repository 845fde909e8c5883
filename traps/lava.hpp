#pragma once
#include "platform/audio/audio_clip.hpp"
#include "platform/core/asset.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class AudioSource;
template <class T>
class TypeBuilder;

/// A lava pool: bubbles on its own source from the start and hurts the player who steps in.
class lava final : public Behaviour {
public:
    float damage = 0;             ///< hit points taken per entry
    Ref<AudioSource> lavaSfx;     ///< the object's own source, taken on start
    AssetRef<AudioClip> hurtSfx;  ///< played through the sound manager on every entry

    static void Describe(TypeBuilder<lava>& t);
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ember
