#pragma once
#include <string_view>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/asset.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class AudioSource;
class Health;
template <class T>
class TypeBuilder;

/// A boss fight's own music: switched on with the fight, it silences the level's track and plays
/// the boss track; once the boss's Health is dead (or the boss is gone) the track fades out and a
/// victory sting plays, so the end of the fight is heard as well as seen.
class BossMusic final : public Behaviour {
public:
    /// The child of the level's sound manager whose source plays the level's track.
    static constexpr std::string_view kLevelMusicChild = "Music";

    Ref<AudioSource> levelMusic;      ///< the level's track, stopped while the fight lasts; by default the sound manager's

    Ref<AudioSource> bossMusic;       ///< the boss track; played from the start when the fight begins
    Ref<Health> boss;                 ///< whose death ends the music
    float fadeSeconds = 1.5f;         ///< how long the boss track takes to fall silent
    AssetRef<AudioClip> victorySound; ///< played once the track is silent
    bool playing = false;             ///< the boss track is on
    bool ended = false;               ///< the boss is beaten and the track has ended

    static void Describe(TypeBuilder<BossMusic>& t);
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void FindLevelMusic();

    float volume_ = 1;  // the boss track's own volume, restored if it plays again
    float fade_ = 0;
};

}  // namespace ember
