#pragma once
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/asset.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/core/routine.hpp"

namespace ember {

class Animator;
class Patrol;
class SceneObject;
class SpriteRenderer;
class varValues;
template <class T>
class TypeBuilder;

/// Hit points of the player, enemies and bosses, with invulnerability and red flashing after a hit.
class Health final : public Behaviour {
public:
    /// The physics layers whose contacts are switched off during any invulnerability.
    static constexpr int kInvulnerableLayerA = 10;
    static constexpr int kInvulnerableLayerB = 11;

    Ref<varValues> VarsValues;               ///< the level's tuning; gives the starting hit points by tag
    float startingHealth = 0;                ///< maximum and starting hit points
    Ref<Animator> anim;                      ///< taken on start
    bool dead = false;                       ///< the death steps have run
    float iFramesDuration = 0;               ///< seconds of invulnerability after a hit
    float numberofFlashes = 0;               ///< red-white cycles shown during it
    Ref<SpriteRenderer> spriteRend;          ///< taken on start
    std::vector<Ref<Behaviour>> components;  ///< switched off on death, on again on respawn
    bool invulnerable = false;               ///< while true TakeDamage does nothing
    AssetRef<AudioClip> deathSound;
    AssetRef<AudioClip> hurtSound;
    Ref<SceneObject> stars;        ///< effect shown where an enemy died
    Ref<Patrol> enemyPatrol;       ///< stopped on death; may be empty

    /// Current hit points, 0 to startingHealth.
    float currentHealth() const { return currentHealth_; }

    static void Describe(TypeBuilder<Health>& t);
    void OnStart() override;

    /// Removes `_damage` hit points (negative heals); a hit that leaves some starts the invulnerability,
    /// one that leaves none runs the death steps once. Ignored while invulnerable.
    void TakeDamage(float _damage);
    /// True at full health.
    bool current() const;
    /// Adds `_value` hit points, clamped to 0..startingHealth.
    void AddHealth(float _value);
    /// Brings a dead object back at full health, invulnerable for a while.
    void Respawn();
    /// Kills at once, whatever the health or invulnerability (death zones).
    void Fall();

private:
    float currentHealth_ = 0;

    void Deactivate();  // end of an enemy's or boss's death animation
    void Die();
    void SetComponentsEnabled(bool enabled);
    void DisableOwnColliders();
    void SetGroundedIfClipPlaying();
    Routine Invulnerability();
};

}  // namespace ember
