// The oracle's fight as level 13 ships it: the player's own fireballs against the oracle's shard,
// dart and orbs, and through the arena's area, with the real prefabs, physics and tuning.
#include <gtest/gtest.h>

#include "bosses/boss2_attack1.hpp"
#include "bosses/boss2_attack_defensive.hpp"
#include "bosses/boss2_controller.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "player/health.hpp"
#include "player/projectile.hpp"
#include "tests/support/game_world.hpp"

namespace ember {
namespace {

constexpr const char* kFight = "Level/Enemies/Boss2Fight";

class Level13FightTest : public test::GameWorld {
protected:
    Level13FightTest() : GameWorld(1.0 / 60, {"Start", "13Game"}) {}

    /// Level 13 at `dificulty`, the player walked into the arena (which wakes the oracle) and made
    /// invulnerable, the oracle's cycle held so that only what a test makes flies.
    void EnterArena(int dificulty = 2) {
        store->SetInt("dificulty", dificulty);
        ASSERT_TRUE(runtime->Scenes().LoadNow("13Game"));
        Frames(30);
        player = W().FindWithTag("Player");
        ASSERT_NE(player, nullptr);
        for (const float x : {110.0f, 115.0f, 118.0f, 121.0f, 129.0f}) {  // the last between the steps
            player->GetTransform().SetPosition({x, 6.1f, 0});
            Frames(5);
        }
        boss = W().FindByPath(std::string(kFight) + "/Boss");
        ASSERT_NE(boss, nullptr);
        ASSERT_TRUE(boss->ActiveInScene()) << "the arena's entry wakes the fight";
        controller = boss->GetComponent<Boss2Controller>();
        controller->canAttack = false;
        controller->fightOver = true;  // no cycle; the ring still turns
        player->GetComponent<Health>()->invulnerable = true;
    }

    /// The player's first fireball launched at `from` towards +x (or -x).
    Projectile& Launch(Vector2 from, float direction = 1) {
        SceneObject* ball = W().FindByPath("Level/Actors/Players/Player_0/Fireballs/Weapon_0/Fireball_0");
        EXPECT_NE(ball, nullptr);
        ball->GetTransform().SetPosition(Vector3(from.x, from.y, 0));
        Projectile& fireball = *ball->GetComponent<Projectile>();
        fireball.SetDirection(direction);
        return fireball;
    }

    SceneObject& Make(const Ref<SceneObject>& prefab, Vector2 at) {
        SceneObject& copy = W().Clone(*prefab, Vector3(at.x, at.y, 0), Quaternion(1, 0, 0, 0),
                                      &controller->Parent->GetObject());
        copy.SetActive(true);
        return copy;
    }

    SceneObject* player = nullptr;
    SceneObject* boss = nullptr;
    Boss2Controller* controller = nullptr;
};

TEST_F(Level13FightTest, TheOraclesHealthIsTheDifficultysBossHealth) {
    for (const auto& [dificulty, health] : {std::pair{1, 20.0f}, {2, 25.0f}, {3, 30.0f}}) {
        SCOPED_TRACE(dificulty);
        EnterArena(dificulty);
        EXPECT_FLOAT_EQ(boss->GetComponent<Health>()->currentHealth(), health);
    }
}

TEST_F(Level13FightTest, FireballsBurstTheShardAndTheDartAndFlyThroughTheArenasArea) {
    EnterArena();
    // The oracle and its orbs out of the way at the far end; each shot comes at the player along
    // the fireball's line, inside the arena's area.
    boss->GetTransform().SetPosition(Vector3(143, 6.8f, 0));
    const float line = player->GetTransform().Position().y + 0.95f;
    for (const char* kind : {"Shard", "Dart"}) {
        SCOPED_TRACE(kind);
        const bool dart = std::string(kind) == "Dart";
        SceneObject& shot = Make(dart ? controller->attack3Prefab : controller->attack1Prefab, {134, line});
        if (!dart) shot.GetComponent<Boss2Attack1>()->targetPosition = Vector3(129, line, 0);
        Projectile& fireball = Launch({129.5f, line});
        Frames(30);
        EXPECT_TRUE(fireball.hit) << "the fireball bursts on the shot";
        EXPECT_TRUE(shot.IsMarkedForDestruction() || !shot.IsAlive()) << "and the shot is gone";
        Frames(40);
    }
    // Through the arena's area (tag "AreaBoss2") at the oracle's height, clear of everything else:
    // it flies on.
    Projectile& through = Launch({127, 6.8f});
    Frames(20);  // a third of a second: inside the area, short of the second step
    EXPECT_FALSE(through.hit) << "the arena's area does not stop a fireball";
}

TEST_F(Level13FightTest, AFireballBurstsAnOrbOfTheRing) {
    EnterArena();
    const SceneObject* ring = W().FindByPath(std::string(kFight) + "/Boss/Ring");
    ASSERT_NE(ring, nullptr);
    auto orbs = [&] {
        int n = 0;
        for (const SceneObject* orb : ring->Children()) n += !orb->IsMarkedForDestruction();
        return n;
    };
    ASSERT_EQ(orbs(), 6);
    // At the height of the ring's top orb, the ring stopped, so the shot meets that orb first.
    SceneObject* top = nullptr;
    for (SceneObject* orb : ring->Children())
        if (!top || orb->GetTransform().Position().y > top->GetTransform().Position().y) top = orb;
    const Vector3 at = top->GetTransform().Position();
    ring->GetComponent<Boss2AttackDefensive>()->rotationSpeed = 0;
    Projectile& fireball = Launch({at.x - 6, at.y});
    Frames(30);
    EXPECT_TRUE(fireball.hit);
    EXPECT_EQ(orbs(), 5) << "one orb less, until the ring's regrowth";
}

}  // namespace
}  // namespace ember
