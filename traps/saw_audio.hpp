#pragma once
#include "platform/audio/audio_clip.hpp"
#include "platform/core/asset.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class AudioSource;
template <class T>
class TypeBuilder;

/// A saw's sound: its own source plays from the start (clip and looping from the level data),
/// and a hurt sound plays when the player touches the saw.
class sawAudio final : public Behaviour {
public:
    Ref<AudioSource> sawSfx;      ///< the object's own source, taken on start
    AssetRef<AudioClip> hurtSfx;  ///< may be empty: then no hurt sound

    static void Describe(TypeBuilder<sawAudio>& t);
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ember
