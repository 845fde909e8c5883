#pragma once
#include "platform/audio/audio_clip.hpp"
#include "platform/core/asset.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class Collider;
class Health;
class Transform;
class GameOverHandler;
template <class T>
class TypeBuilder;

/// Remembers the last checkpoint the player touched and, once the death animation is over, brings
/// the player back there or ends the game. Respawns per level: easy 3, normal 2, extreme 1, any
/// other difficulty unlimited.
class PLayerRespawn final : public Behaviour {
public:
    AssetRef<AudioClip> checkpointSound;
    Ref<Transform> currentCheckpoint;  ///< the last checkpoint touched; none at the start of a level
    Ref<Health> playerHealth;          ///< the player's, taken on creation
    Ref<GameOverHandler> uiManager;    ///< the scene's first (its UIManager), found on creation
    int respawnCount = 0;              ///< respawns used in this level
    int dificulty = 0;                 ///< the stored difficulty, read on creation (absent: 0)

    static void Describe(TypeBuilder<PLayerRespawn>& t);
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    /// The end of the player's death animation: respawn at the last checkpoint, or game over when
    /// there is none or the level's respawns are used up.
    void CheckRespawn();

private:
    bool unlimited_ = false;  // the unlimited-respawns assist, read on creation
    bool RespawnsUsedUp() const;
    void RespawnAt(Transform& checkpoint);
    void GameOver();
};

}  // namespace ember
