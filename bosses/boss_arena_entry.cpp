#include "bosses/boss_arena_entry.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/system/log.hpp"
#include "player/health.hpp"
#include "player/sound_manager.hpp"

namespace ember {

void BossArenaEntry::Describe(TypeBuilder<BossArenaEntry>& t) {
    t.Field("boss", &BossArenaEntry::boss).Required()
        .Field("wake", &BossArenaEntry::wake)
        .Field("music", &BossArenaEntry::music)
        .Field("bossTrack", &BossArenaEntry::bossTrack)
        .Field("endSting", &BossArenaEntry::endSting)
        .Field("started", &BossArenaEntry::started)
        .Field("ended", &BossArenaEntry::ended);
}

// The level's music lives under the sound manager, made by the scene rather than the map; without
// a source named in the data, that one is taken.
void BossArenaEntry::OnStart() {
    if (!music && SoundManager::instance) music = SoundManager::instance->MusicSource;
    if (!music) {
        GetWorld().GetLog().Warning(GetObject().Path() +
                                    ": field BossArenaEntry.music: not set and no sound manager's music; the fight "
                                    "keeps the level's music");
    }
}

void BossArenaEntry::OnTriggerEnter(Collider& other) {
    if (started || ended || !other.GetObject().CompareTag(tags::kPlayer)) return;
    started = true;
    for (const Ref<SceneObject>& object : wake) {
        if (SceneObject* o = object.Get()) o->SetActive(true);
    }
    if (AudioSource* source = music.Get()) {
        source->Stop();
        source->clip = bossTrack;
        source->loop = true;
        source->Play();
    }
}

void BossArenaEntry::OnFrame() {
    // A beaten boss is removed at the end of its death animation: gone counts as dead.
    const bool beaten = boss ? boss->dead : started;
    if (ended || !beaten) return;
    ended = true;
    if (AudioSource* source = music.Get()) source->Stop();
    SoundManager::PlayShared(endSting);
}

EMBER_REGISTER_COMPONENT(BossArenaEntry);

}  // namespace ember
