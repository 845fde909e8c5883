#pragma once
#include "platform/audio/audio_clip.hpp"
#include "platform/core/asset.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class AudioSource;
template <class T>
class TypeBuilder;

/// The shared one-shot sound player. The most recently created one is `instance`:
/// `if (SoundManager::instance) SoundManager::instance->PlaySound(clip);`
/// or simply `SoundManager::PlayShared(clip);`.
class SoundManager final : public Behaviour {
public:
    /// Read-only handle to the current sound manager; reads as empty before any is created and
    /// once the current one is destroyed. Only a SoundManager's creation sets it.
    class Instance {
    public:
        Instance() = default;
        Instance(const Instance&) = delete;
        Instance& operator=(const Instance&) = delete;
        SoundManager* Get() const { return ref_.Get(); }
        SoundManager* operator->() const { return ref_.Get(); }
        explicit operator bool() const { return ref_.Get() != nullptr; }

    private:
        friend class SoundManager;
        Ref<SoundManager> ref_;
    };
    static inline Instance instance;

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
