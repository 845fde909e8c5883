// The fireball throw: which weapon's pool is used, the cooldown, pausing, reuse of a spent pool and
// the direction a fireball leaves in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/transform.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "player/player_attack.hpp"
#include "player/projectile.hpp"
#include "player/var_values.hpp"
#include "save/store_keys.hpp"
#include "tests/support/game_world.hpp"

namespace ember {
namespace {

// Each test calls MakePlayer itself instead of relying on the constructor, because the equipped
// weapon has to be in the store first and some tests build several players in a row, clearing the
// scene in between.
class PlayerAttackTest : public test::GameWorld {
protected:
    // A frame of an eighth of a second is exact in binary, so four frames add up to exactly the
    // 0.5 cooldown and the boundary can be tested without rounding.
    PlayerAttackTest() : GameWorld(kEighth) { AddSoundManager(); }

    /// A player at (2, 1) facing `facing` with a fire point 1 unit ahead, and `weapons` holders of
    /// `poolSize` idle fireballs each, made live in one go.
    void MakePlayer(int weapons = 3, int poolSize = 2, float facing = 1) {
        // The tuning comes first because MakeHolder hands its component to each projectile.
        // Staging all of it keeps creation calls away until every field, reference and holder is
        // in place.
        SceneObject& tuning = Staged("Tuning");
        values = &tuning.AddComponent<varValues>();
        player = &Staged("Player");
        player->SetTag("Player");
        player->GetTransform().SetPosition(Vector3(2, 1, 0));
        player->GetTransform().SetLocalScale(Vector3(facing, 1, 1));
        playerAnim = &AddAnimator(*player, {"attack"});
        SceneObject& firePoint = Staged("FirePoint", player);
        firePoint.GetTransform().SetLocalPosition(Vector3(1, 0.5f, 0));
        attack = &player->AddComponent<PlayerAttack>();
        attack->attackCooldown = 0.5f;
        attack->firePoint = &firePoint.GetTransform();
        attack->fireballSound = test::Clip("fireball");
        attack->attack = InputActionRef("attack");
        std::vector<SceneObject*> roots{&tuning, player};
        // Holders are added in weapon order, so the position of a holder in FireballHolder is the
        // weapon number that selects it. Only roots are listed; the fire point and the fireballs
        // are children of theirs.
        for (int w = 0; w < weapons; ++w) roots.push_back(&MakeHolder(w, poolSize));
        Live(roots);
    }
    // Call this after `values` and `attack` are set, since it stores the first in the projectiles
    // and appends the holder to the second. Fireballs start inactive, which is what marks them as
    // idle in the pool.
    SceneObject& MakeHolder(int weapon, int poolSize) {
        SceneObject& holder = Staged("Holder" + std::to_string(weapon));
        for (int i = 0; i < poolSize; ++i) {
            SceneObject& fireball = Staged("Fireball" + std::to_string(i), &holder);
            fireball.SetActive(false);
            fireball.AddComponent<BoxCollider2D>().isTrigger = true;
            AddAnimator(fireball, {"explode"});
            Projectile& projectile = fireball.AddComponent<Projectile>();
            projectile.speed = 8;
            projectile.VarsValues = values;
        }
        attack->FireballHolder.emplace_back(&holder);
        return holder;
    }
    // Indexes the pool PlayerAttack collected, not the holders, so it is valid only once the
    // player is live; `at` throws on an index outside the pool.
    SceneObject& Fireball(int index) const { return *attack->children.at(static_cast<std::size_t>(index)); }
    int ActiveFireballs() const {
        int count = 0;
        for (const Ref<SceneObject>& fireball : attack->children) count += fireball->ActiveSelf();
        return count;
    }

    varValues* values = nullptr;
    SceneObject* player = nullptr;
    Animator* playerAnim = nullptr;
    PlayerAttack* attack = nullptr;
};

// Weapons 0, 2 and 4 are the first, middle and last of five holders. The weapon is stored before
// MakePlayer because the choice is checked straight after it, and the pool must list the fireballs
// in the order of the holder's children.
TEST_F(PlayerAttackTest, TheEquippedWeaponChoosesTheOnlyHolderSwitchedOnAndItsPool) {
    for (int weapon : {0, 2, 4}) {
        SCOPED_TRACE("weapon " + std::to_string(weapon));
        world.ClearScene();
        store->SetInt(keys::kEquipedWeapon, weapon);
        MakePlayer(5, 3);
        ASSERT_EQ(attack->FireballHolder.size(), 5u);
        for (int w = 0; w < 5; ++w) EXPECT_EQ(attack->FireballHolder[w]->ActiveSelf(), w == weapon);
        EXPECT_EQ(attack->test.Get(), attack->FireballHolder[weapon].Get());
        ASSERT_EQ(attack->children.size(), 3u);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(&Fireball(i), attack->test->Children()[i]);
    }
}

// With three holders, 3 is the first index past the end, 12 is far past it and -1 lies below it.
// All three must be reported, and every holder ends up switched off.
TEST_F(PlayerAttackTest, AWeaponWithoutAHolderLeavesAnEmptyPoolThatThrowsNothing) {
    for (int weapon : {3, 12, -1}) {
        SCOPED_TRACE("weapon " + std::to_string(weapon));
        world.ClearScene();
        store->SetInt(keys::kEquipedWeapon, weapon);
        MakePlayer(3, 2);
        EXPECT_TRUE(Logged(LogLevel::Error,
                           "Player: field PlayerAttack.FireballHolder: no holder for equipedWeapon " +
                               std::to_string(weapon)));
        for (const Ref<SceneObject>& holder : attack->FireballHolder) EXPECT_FALSE(holder->ActiveSelf());
        EXPECT_TRUE(attack->children.empty());
        Tap("attack");
        // The timer starts at infinity, so 0 shows that the press was accepted and restarted the
        // cooldown although there was no fireball to launch.
        EXPECT_EQ(attack->cooldownTimer, 0.0f);
    }
}

// Against a cooldown of 0.5, three frames give 0.375 and four give exactly 0.5, both refused; five
// give 0.625 and throw. The infinite start value is what lets the first press through.
TEST_F(PlayerAttackTest, ThrowsOnlyAfterStrictlyMoreThanTheCooldown) {
    MakePlayer();
    EXPECT_EQ(attack->cooldownTimer, std::numeric_limits<float>::infinity());
    Tap("attack");  // the first press of a level never waits
    ASSERT_EQ(ActiveFireballs(), 1);
    struct Case {
        int frames;  // of 0.125 s since the last throw
        bool throws;
    };
    for (Case c : {Case{3, false}, Case{4, false}, Case{5, true}}) {
        SCOPED_TRACE(std::to_string(c.frames) + " frames");
        // Clearing the pool makes the count below reflect this case's press alone, and setting the
        // timer by hand gives each case the same starting point whether or not the one before it
        // threw.
        for (const Ref<SceneObject>& fireball : attack->children) fireball->SetActive(false);
        if (c.frames > 0) attack->cooldownTimer = 0;
        Frames(c.frames);
        Tap("attack");
        EXPECT_EQ(ActiveFireballs(), c.throws ? 1 : 0);
    }
}

// No frame is run after the press, so the fireball is still where it was launched: the player at
// (2, 1) plus the fire point's offset (1, 0.5) gives (3, 1.5).
TEST_F(PlayerAttackTest, AThrowPlaysTheSoundSetsTheTriggerAndRestartsTheCooldown) {
    MakePlayer();
    Tap("attack");
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"fireball"}));
    EXPECT_TRUE(playerAnim->GetBool("attack"));
    EXPECT_EQ(attack->cooldownTimer, 0.0f);
    SceneObject& fireball = Fireball(0);
    EXPECT_TRUE(fireball.ActiveInScene());
    EXPECT_EQ(fireball.GetTransform().Position(), Vector3(3, 1.5f, 0));
}

// The frame run after time resumes is where a remembered press would show up as a throw. The last
// press then proves that the dropped one did not start the cooldown either.
TEST_F(PlayerAttackTest, PressesWhilePausedAreDroppedNotQueued) {
    MakePlayer();
    world.Clock().SetTimeScale(0);
    Tap("attack");
    EXPECT_EQ(ActiveFireballs(), 0);
    world.Clock().SetTimeScale(1);
    Frames(1);
    EXPECT_EQ(ActiveFireballs(), 0);
    Tap("attack");
    EXPECT_EQ(ActiveFireballs(), 1);
}

TEST_F(PlayerAttackTest, ADisabledAttackIgnoresTheButtonUntilEnabledAgain) {
    MakePlayer();
    attack->SetEnabled(false);
    Tap("attack");
    EXPECT_EQ(ActiveFireballs(), 0);
    attack->SetEnabled(true);
    Tap("attack");
    EXPECT_EQ(ActiveFireballs(), 1);
}

// The third throw finds both fireballs in flight, so FindFireball falls back to 0 and that one is
// launched again. Setting the timer to 1 puts each press past the 0.5 cooldown.
TEST_F(PlayerAttackTest, AFullPoolTakesBackTheFirstFireball) {
    MakePlayer(3, 2);
    for (int throwNumber = 0; throwNumber < 3; ++throwNumber) {
        attack->cooldownTimer = 1;
        Tap("attack");
        Frames(1);
    }
    // Fireball 0 was relaunched from the fire point: it has flown one frame since, fireball 1 two.
    EXPECT_EQ(ActiveFireballs(), 2);
    // At speed 8 a frame covers 1 unit, so fireball 0 is at 4 and fireball 1 at 5. Without the
    // relaunch fireball 0 would have flown three frames, to 6, with a lifetime of 0.375 instead of
    // 0.125.
    EXPECT_FLOAT_EQ(Fireball(0).GetTransform().Position().x, 3 + 8 * 0.125f);
    EXPECT_FLOAT_EQ(Fireball(1).GetTransform().Position().x, 3 + 8 * 0.25f);
    EXPECT_FLOAT_EQ(Fireball(0).GetComponent<Projectile>()->lifetime, 0.125f);
}

// A result of 0 has two meanings: fireball 0 is idle, or none is. With 0 and 2 active the answer
// is 1; with all three active it is 0 again, which is how a full pool reuses its first entry.
TEST_F(PlayerAttackTest, FindFireballGivesTheFirstIdleOneOrZero) {
    MakePlayer(1, 3);
    EXPECT_EQ(attack->FindFireball(), 0);
    Fireball(0).SetActive(true);
    EXPECT_EQ(attack->FindFireball(), 1);
    Fireball(2).SetActive(true);
    EXPECT_EQ(attack->FindFireball(), 1);
    Fireball(1).SetActive(true);
    EXPECT_EQ(attack->FindFireball(), 0);
    Fireball(0).SetActive(false);
    EXPECT_EQ(attack->FindFireball(), 0);
}

// Only the sign of the player's x scale counts, and 0 counts as facing right. The fireball keeps
// its own size: a player at 0.23 with a fireball at -0.5 gives 0.5, and the y scale of 2 is left
// alone.
TEST_F(PlayerAttackTest, AFireballLeavesTheWayThePlayerFacesWithItsSpriteTurned) {
    struct Case {
        float playerScaleX;
        float fireballScaleX;  // as the fireball was left by its last flight
        float direction;
        float turnedScaleX;
    };
    const Case cases[] = {
        {1, 1, 1, 1},        {1, -1, 1, 1},           {-1, 1, -1, -1}, {-1, -1, -1, -1},
        {-0.23f, 1, -1, -1}, {0.23f, -0.5f, 1, 0.5f}, {0, -1, 1, 1},   {0, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("player scale " + std::to_string(c.playerScaleX) + ", fireball scale " +
                     std::to_string(c.fireballScaleX));
        world.ClearScene();
        MakePlayer(1, 1, c.playerScaleX);
        // The scale is set after the player is live and before the press, so the throw itself has
        // to turn the sprite, as it must for a fireball reused after flying the other way.
        Fireball(0).GetTransform().SetLocalScale(Vector3(c.fireballScaleX, 2, 1));
        Tap("attack");
        EXPECT_EQ(Fireball(0).GetComponent<Projectile>()->direction, c.direction);
        EXPECT_EQ(Fireball(0).GetTransform().LocalScale(), Vector3(c.turnedScaleX, 2, 1));
    }
}

}  // namespace
}  // namespace ember
