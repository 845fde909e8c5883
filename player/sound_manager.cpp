/*
 * Gives other code one place to play one-shot sounds: a manager registers itself on creation, and
 * PlayShared forwards the clip to the registered one or does nothing when there is none.
 */
#include "player/sound_manager.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"

namespace ember {

void SoundManager::Describe(TypeBuilder<SoundManager>& t) {
    t.Field("source", &SoundManager::source).Field("MusicSource", &SoundManager::MusicSource);
}

void SoundManager::OnCreate() {
    instance.Set(this);
    source.Reset(GetObject().GetComponent<AudioSource>());
    const auto& children = GetObject().Children();
    // Without children there is no front element to read, so the music source is left empty.
    MusicSource.Reset(children.empty() ? nullptr : children.front()->GetComponent<AudioSource>());
}

void SoundManager::PlaySound(AssetRef<AudioClip> clip) {
    if (!clip || !source) return;
    source->PlayOneShot(clip);
}

void SoundManager::PlayShared(const AssetRef<AudioClip>& clip) {
    if (SoundManager* current = instance.Get()) current->PlaySound(clip);
}

EMBER_REGISTER_COMPONENT(SoundManager);

}  // namespace ember
