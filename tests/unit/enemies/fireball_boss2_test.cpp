// The straight fireball copied for each shot: its flight, one hurt per entry into the player, and its
// removal on anything else or after nine seconds.
#include <gtest/gtest.h>

#include "enemies/fireball_boss2.hpp"
#include "tests/unit/enemies/enemies_world.hpp"

namespace ember {
namespace {

class FireballBoss2Test : public test::EnemiesWorld {
protected:
    /// A live fireball at `at` flying along `direction` at 8 units/s (1 unit a frame).
    FireballBoss2& Fireball(Vector2 at, Vector2 direction) {
        ball = &StageAt("EnemyFireball", at);
        ball->SetLayer(kEnemyShotLayer);
        ball->AddComponent<Rigidbody2D>().bodyType = BodyType::Kinematic;
        BoxCollider2D& box = ball->AddComponent<BoxCollider2D>();
        box.isTrigger = true;
        box.size = {0.5f, 0.5f};
        FireballBoss2& fireball = ball->AddComponent<FireballBoss2>();
        fireball.speed = 8;
        fireball.direction = direction;
        Live({ball});
        return fireball;
    }
    SceneObject* ball = nullptr;
};

TEST_F(FireballBoss2Test, FliesAlongItsDirectionEachPhysicsStepWithZAtZero) {
    FireballBoss2& fireball = Fireball({0, 0}, {0.6f, -0.8f});
    ball->GetTransform().SetPosition(Vector3(0, 0, 3));
    Frames(1);  // the first frame works out the velocity; the steps of the next frame use it
    EXPECT_EQ(fireball.velocity, Vector2(4.8f, -6.4f));
    const Vector3 start = At(*ball);
    Frames(5, 0.02);  // five physics steps
    EXPECT_NEAR(At(*ball).x - start.x, 4.8f * 0.1f, 1e-4);
    EXPECT_NEAR(At(*ball).y - start.y, -6.4f * 0.1f, 1e-4);
    EXPECT_FLOAT_EQ(At(*ball).z, 0);
}

TEST_F(FireballBoss2Test, PassingThroughThePlayerHurtsOnceAndGoesOnUntilItTouchesAnythingElse) {
    SceneObject& player = PlayerAt({4, 0});
    SceneObject& wall = BoxAt("Untagged", {9, 0}, kGroundLayer);
    Fireball({0, 0}, {1, 0});
    Frames(6);  // 0.75 s at 8 units/s: well into and out of the 1-wide player
    EXPECT_FLOAT_EQ(HealthOf(player), kPlayerHealth - 1);
    EXPECT_FALSE(ball->IsMarkedForDestruction());
    EXPECT_GT(At(*ball).x, 4.75f);

    // Coming back through, it hurts again on the new entry.
    ball->GetComponent<FireballBoss2>()->direction = {-1, 0};
    Frames(3);
    EXPECT_FLOAT_EQ(HealthOf(player), kPlayerHealth - 2);
    ball->GetComponent<FireballBoss2>()->direction = {1, 0};
    Frames(8);
    EXPECT_EQ(world.FindByPath("EnemyFireball"), nullptr) << "removed on reaching the wall";
    EXPECT_FLOAT_EQ(HealthOf(player), kPlayerHealth - 3);
    (void)wall;
}

TEST_F(FireballBoss2Test, TuningOnItsOwnObjectSetsTheDamage) {
    SceneObject& player = PlayerAt({20, 20});
    FireballBoss2& fireball = Fireball({0, 0}, {1, 0});
    Frames(1);
    fireball.OnTriggerEnter(ColliderOf(player));
    EXPECT_FLOAT_EQ(HealthOf(player), kPlayerHealth - 1);
    varValues& own = ball->AddComponent<varValues>();
    own.damageEnenemy = 2.5f;
    fireball.OnTriggerEnter(ColliderOf(player));
    EXPECT_FLOAT_EQ(fireball.damage, 2.5f);
    EXPECT_FLOAT_EQ(HealthOf(player), kPlayerHealth - 3.5f);
}

TEST_F(FireballBoss2Test, AnythingButThePlayerRemovesItEvenAPickup) {
    for (const char* tag : {"coin", "Enemy", "Untagged", "player"}) {
        SCOPED_TRACE(tag);
        FireballBoss2& fireball = Fireball({0, 0}, {1, 0});
        SceneObject& other = BoxAt(tag, {30, 30});
        Frames(1);
        fireball.OnTriggerEnter(ColliderOf(other));
        EXPECT_TRUE(ball->IsMarkedForDestruction());
        world.Destroy(other);
        Frames(1);
    }
}

TEST_F(FireballBoss2Test, ItRemovesItselfNineSecondsAfterItsStart) {
    Fireball({0, 0}, {0, 0});
    Frames(72);  // 9 s
    EXPECT_NE(world.FindByPath("EnemyFireball"), nullptr);
    Frames(2);
    EXPECT_EQ(world.FindByPath("EnemyFireball"), nullptr);
}

}  // namespace
}  // namespace ember
