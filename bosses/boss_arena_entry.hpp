#pragma once
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/asset.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class AudioSource;
class Collider;
class Health;
class SceneObject;
template <class T>
class TypeBuilder;

/// The start and end of a boss fight, on the arena's entry trigger. The player walking in wakes the
/// boss (its objects wait switched off, so it neither wanders out of its arena nor fires at a player
/// still on the approach) and swaps the level's music for the boss track; the boss's death stops the
/// track and plays the closing sting, so the end of the fight is heard as well as seen. A fight starts
/// once: a player back from a checkpoint walks into a fight already under way.
class BossArenaEntry final : public Behaviour {
public:
    Ref<Health> boss;                ///< the boss whose death ends the fight
    std::vector<Ref<SceneObject>> wake;  ///< switched on when the fight starts (the boss, its bar)
    Ref<AudioSource> music;          ///< the level's music source (the sound manager's child)
    AssetRef<AudioClip> bossTrack;   ///< looped from the player's first entry
    AssetRef<AudioClip> endSting;    ///< played once through the shared sound manager at the boss's death
    bool started = false;            ///< the boss track has begun
    bool ended = false;              ///< the boss is dead and its track stopped

    static void Describe(TypeBuilder<BossArenaEntry>& t);
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ember
