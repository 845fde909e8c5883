#include "bosses/boss_music.hpp"

#include <algorithm>

#include "platform/audio/audio_source.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "player/health.hpp"
#include "player/sound_manager.hpp"

namespace ember {

void BossMusic::Describe(TypeBuilder<BossMusic>& t) {
    t.Field("levelMusic", &BossMusic::levelMusic)
        .Field("bossMusic", &BossMusic::bossMusic).Required()
        .Field("boss", &BossMusic::boss).Required()
        .Field("fadeSeconds", &BossMusic::fadeSeconds)
        .Field("victorySound", &BossMusic::victorySound)
        .Field("playing", &BossMusic::playing)
        .Field("ended", &BossMusic::ended);
}

void BossMusic::OnEnable() {
    if (playing || ended || !bossMusic) return;
    if (!levelMusic) FindLevelMusic();
    if (levelMusic) levelMusic->Stop();
    volume_ = bossMusic->volume;
    bossMusic->loop = true;
    bossMusic->Play();
    playing = true;
}

// A level's map cannot point at its scene's sound manager, so the track is found through it: the
// source of its child "Music".
void BossMusic::FindLevelMusic() {
    const SoundManager* manager = SoundManager::instance.Get();
    if (!manager) return;
    for (const SceneObject* child : manager->GetObject().Children()) {
        if (child->Name() == kLevelMusicChild) {
            levelMusic.Reset(child->GetComponent<AudioSource>());
            return;
        }
    }
}

void BossMusic::OnDisable() {
    // Walking back out of the arena puts the level's track back on; the fight's comes back with it.
    if (!playing || ended) return;
    playing = false;
    if (levelMusic) levelMusic->Play();
}

void BossMusic::OnFrame() {
    if (!playing || ended) return;
    const Health* health = boss.Get();
    if (health && !health->dead) return;
    fade_ += GetWorld().Clock().FrameTime();
    const float left = fadeSeconds > 0 ? std::max(0.0f, 1 - fade_ / fadeSeconds) : 0;
    if (bossMusic) bossMusic->volume = volume_ * left;
    if (left > 0) return;
    if (bossMusic) {
        bossMusic->Stop();
        bossMusic->volume = volume_;
    }
    SoundManager::PlayShared(victorySound);
    playing = false;
    ended = true;
}

EMBER_REGISTER_COMPONENT(BossMusic);

}  // namespace ember
