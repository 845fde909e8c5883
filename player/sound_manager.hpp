#pragma once
#include "platform/audio/audio_clip.hpp"
#include "platform/core/asset.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/core/static_instance.hpp"

namespace ember {

class AudioSource;
template <class T>
class TypeBuilder;

/// The shared one-shot sound player. The most recently created one is `instance`:
/// `if (SoundManager::instance) SoundManager::instance->PlaySound(clip);`
/// or simply `SoundManager::PlayShared(clip);`.
class SoundManager final : public Behaviour {
public:
    /// The current sound manager; empty before any is created and once the current one is
    /// destroyed. Only a SoundManager's creation sets it.
    static inline StaticInstance<SoundManager> instance;

    Ref<AudioSource> source;       ///< on this object: plays every one-shot effect
    Ref<AudioSource> MusicSource;  ///< on the first child; read by nothing

    static void Describe(TypeBuilder<SoundManager>& t);
    void OnCreate() override;

    /// Plays `clip` once on `source`, over whatever it is already playing. An empty clip is skipped.
    void PlaySound(AssetRef<AudioClip> clip);

    /// Plays `clip` once on the current sound manager, when there is one.
    static void PlayShared(const AssetRef<AudioClip>& clip);
};

}  // namespace ember
