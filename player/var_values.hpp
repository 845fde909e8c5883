#pragma once
#include "platform/core/behaviour.hpp"

namespace ember {

template <class T>
class TypeBuilder;

/// The level's tuning: player, enemy and boss numbers worked out once, on creation, from the stored
/// difficulty and the equipped skin, weapon and bonus. Other components read the fields.
class varValues final : public Behaviour {
public:
    int healthPlayer = 0;     ///< the player's starting and maximum hit points
    int healthEnemy = 0;      ///< hit points of enemies and throwable enemies
    int healthBoss = 0;       ///< hit points of bosses
    int fireballSpeed = 0;    ///< worked out but read by nothing
    float playerSpeed = 0;    ///< run speed, world units per second per unit of input
    int playerJump = 0;       ///< upward jump speed, world units per second
    float coinReward = 0;     ///< extra coins per coin picked up; only the whole part counts
    float damagePlayer = 1;   ///< damage of one player fireball
    float damageEnenemy = 1;  ///< damage enemy attacks, projectiles and traps deal the player

    static void Describe(TypeBuilder<varValues>& t);
    void OnCreate() override;

    /// The stored choices the numbers are worked out from.
    struct Loadout {
        int dificulty = 0;
        int skin = 0;
        int weapon = 0;
        int bonus = 0;
    };
    /// Works out every field from `loadout`; OnCreate calls it with the stored values.
    void Compute(const Loadout& loadout);

private:
    void ApplyBase();
    void ApplyDificulty(int dificulty);
    void ApplySkin(int skin);
    void ApplyWeapon(int weapon);
    void ApplyBonus(int bonus);
    void ResetForUnknownItem();
};

}  // namespace ember
