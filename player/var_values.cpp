/*
 * Turns the stored difficulty and equipped item numbers into a level's gameplay figures. OnCreate
 * reads the store and hands a Loadout to Compute, which assigns base values, replaces the enemy
 * and boss figures by difficulty, then adds the rows for skin, weapon and bonus. The order
 * matters, because each step works on the result of the last and an unknown skin or weapon
 * overwrites most of what came before it.
 */
#include "player/var_values.hpp"

#include <array>

#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/store/store.hpp"
#include "save/store_keys.hpp"

namespace ember {

namespace {

// What one equipped item adds. Sums are float additions in the order skin, weapon, bonus.
struct ItemBonus {
    // The tables' designated initializers must follow this field order, and a field they leave out
    // adds zero.
    int healthPlayer = 0;
    float playerSpeed = 0;
    int fireballSpeed = 0;
    int playerJump = 0;
    float coinReward = 0;
    float damagePlayer = 0;
};

// The stored skin number is the row index, so reordering rows would change what an existing save
// grants. Row 0, used when nothing is stored, adds nothing.
constexpr std::array<ItemBonus, 6> kSkins{{
    {},
    {.fireballSpeed = 2, .damagePlayer = 0.2f},
    {.healthPlayer = 1, .coinReward = 0.5f},
    {.playerJump = 2, .damagePlayer = 0.5f},
    {.healthPlayer = 1, .fireballSpeed = 3, .damagePlayer = 0.2f},
    {.healthPlayer = 1, .coinReward = 1.0f, .damagePlayer = 0.3f},
}};

// Indexed by the stored weapon number, with the same empty row 0 as the skins.
constexpr std::array<ItemBonus, 10> kWeapons{{
    {},
    {.fireballSpeed = 3, .damagePlayer = 0.2f},
    {.fireballSpeed = 3, .coinReward = 0.3f, .damagePlayer = 0.5f},
    {.fireballSpeed = 5, .coinReward = 0.5f},
    {.fireballSpeed = 3, .coinReward = 0.5f, .damagePlayer = 0.2f},
    {.healthPlayer = 1, .damagePlayer = 0.2f},
    {.healthPlayer = 1, .fireballSpeed = 3, .damagePlayer = 0.4f},
    {.healthPlayer = 2, .fireballSpeed = 5, .playerJump = 3, .damagePlayer = 0.4f},
    {.fireballSpeed = 5, .playerJump = 3, .coinReward = 1.0f, .damagePlayer = 1.0f},
    {.healthPlayer = 2, .fireballSpeed = 5, .coinReward = 1.5f, .damagePlayer = 0.8f},
}};

// Row 0 is not empty here, so a store without an equipped bonus still grants 5 fireball speed and
// 0.5 damage.
constexpr std::array<ItemBonus, 4> kBonuses{{
    {.fireballSpeed = 5, .damagePlayer = 0.5f},  // the free bonus every player owns
    {.healthPlayer = 2},
    {.playerSpeed = 5, .fireballSpeed = 5, .playerJump = 3},
    {.coinReward = 1.0f},
}};

template <std::size_t N>
const ItemBonus* Lookup(const std::array<ItemBonus, N>& table, int index) {
    // Negative numbers are caught before the cast below, which would turn them into huge indices.
    // Null tells the caller that the number has no row.
    if (index < 0 || index >= static_cast<int>(N)) return nullptr;
    return &table[static_cast<std::size_t>(index)];
}

void Add(varValues& v, const ItemBonus& item) {
    v.healthPlayer += item.healthPlayer;
    v.playerSpeed += item.playerSpeed;
    v.fireballSpeed += item.fireballSpeed;
    v.playerJump += item.playerJump;
    v.coinReward += item.coinReward;
    v.damagePlayer += item.damagePlayer;
}

}  // namespace

void varValues::Describe(TypeBuilder<varValues>& t) {
    t.Field("healthPlayer", &varValues::healthPlayer)
        .Field("healthEnemy", &varValues::healthEnemy)
        .Field("healthBoss", &varValues::healthBoss)
        .Field("fireballSpeed", &varValues::fireballSpeed)
        .Field("playerSpeed", &varValues::playerSpeed)
        .Field("playerJump", &varValues::playerJump)
        .Field("coinReward", &varValues::coinReward)
        .Field("damagePlayer", &varValues::damagePlayer)
        .Field("damageEnenemy", &varValues::damageEnenemy);
}

void varValues::OnCreate() {
    const Store& store = GetWorld().Get<Store>();
    Compute({.dificulty = store.GetInt(keys::kDificulty, 0),
             .skin = store.GetInt(keys::kEquipedSkin, 0),
             .weapon = store.GetInt(keys::kEquipedWeapon, 0),
             .bonus = store.GetInt(keys::kEquipedBonus, 0)});
}

// For example, skin 1, weapon 2 and bonus 0 give damagePlayer 1 + 0.2 + 0.5 + 0.5 = 2.2 and
// fireballSpeed 10 + 2 + 3 + 5 = 20.
void varValues::Compute(const Loadout& loadout) {
    ApplyBase();
    ApplyDificulty(loadout.dificulty);
    ApplySkin(loadout.skin);
    ApplyWeapon(loadout.weapon);
    ApplyBonus(loadout.bonus);
}

// Assigns every figure instead of adding to it, so a repeated Compute does not pile items on top
// of an earlier result.
void varValues::ApplyBase() {
    healthPlayer = 3;
    healthEnemy = 3;
    healthBoss = 10;
    fireballSpeed = 10;
    playerSpeed = 10;
    playerJump = 18;
    coinReward = 0;
    damagePlayer = 1;
    damageEnenemy = 1;
}

void varValues::ApplyDificulty(int dificulty) {
    if (dificulty == dificulty::kEasy) {
        healthEnemy = 3, healthBoss = 20, damageEnenemy = 1;
    } else if (dificulty == dificulty::kNormal) {
        healthEnemy = 4, healthBoss = 25, damageEnenemy = 2;
    } else {
        // Any number other than easy and normal lands here, so an unexpected stored value gets the
        // highest enemy figures.
        healthEnemy = 6, healthBoss = 30, damageEnenemy = 3;
    }
}

void varValues::ApplySkin(int skin) {
    if (const ItemBonus* item = Lookup(kSkins, skin))
        Add(*this, *item);
    else
        ResetForUnknownItem();
}

// An unknown weapon also discards what the skin added: skin 3 raises playerJump from 18 to 20, and
// weapon 10 puts it back to 18. The bonus is applied afterwards and still counts.
void varValues::ApplyWeapon(int weapon) {
    if (const ItemBonus* item = Lookup(kWeapons, weapon))
        Add(*this, *item);
    else
        ResetForUnknownItem();
}

// Unlike an unknown skin or weapon, an unknown bonus leaves the sums so far untouched.
void varValues::ApplyBonus(int bonus) {
    if (const ItemBonus* item = Lookup(kBonuses, bonus)) Add(*this, *item);
}

// An item number the shop never hands out falls back to plain numbers, with one extra coin per
// coin; boss health keeps its difficulty value.
void varValues::ResetForUnknownItem() {
    fireballSpeed = 10;
    playerSpeed = 10;
    playerJump = 18;
    healthPlayer = 3;
    healthEnemy = 3;
    damageEnenemy = 1;
    coinReward = 1;
    damagePlayer = 1;
}

EMBER_REGISTER_COMPONENT(varValues);

}  // namespace ember
