#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class AppearSpike;
class varValues;
template <class T>
class TypeBuilder;

/// Spikes raised and lowered by a lever; while raised they hurt the player (by the level's enemy
/// damage) and enemies (100) on entry, every stay and exit, bounded by each one's invulnerability.
class DamageEnemyTrap final : public Behaviour {
public:
    /// Damage dealt to an enemy per contact call.
    static constexpr float kEnemyDamage = 100;

    Ref<varValues> VarsValues;     ///< gives damageEnenemy, the damage to the player
    Ref<AppearSpike> appearSpike;  ///< the lever; its `active` is copied each frame
    bool active = false;           ///< the spikes are raised

    static void Describe(TypeBuilder<DamageEnemyTrap>& t);
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Hurt(Collider& other);
};

}  // namespace ember
