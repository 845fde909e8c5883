// The slime's launches and recall, and its homing ball: how it closes, when it gives up.
#include <gtest/gtest.h>

#include "enemies/attractor_fireball_slime.hpp"
#include "enemies/slime_attack.hpp"
#include "enemies/slime_ball_body.hpp"
#include "platform/audio/audio_source.hpp"
#include "tests/unit/enemies/enemies_world.hpp"

namespace ember {
namespace {

class SlimeTest : public test::EnemiesWorld {
protected:
    // A slime at the origin and its ball beside it under one parent; the ball's reach is a trigger
    // 16 wide (8 each way) on a kinematic body, its body a child with a small trigger.
    SlimeAttack& MakeSlime(bool ballOn = false) {
        SceneObject& root = StageAt("Slime", {0, 0});
        slime = &StageAt("Body", {0, 0}, &root);
        ball = &StageAt("Ball", {0, 0}, &root);
        ball->AddComponent<Rigidbody2D>().bodyType = BodyType::Kinematic;
        BoxCollider2D& reach = ball->AddComponent<BoxCollider2D>();
        reach.size = {16, 16};
        reach.isTrigger = true;
        attractor = &ball->AddComponent<AttractorFireballSlime>();
        attractor->AttractorSpeed = 4;
        body = &StageAt("Core", {0, 0}, ball);
        BoxCollider2D& hit = body->AddComponent<BoxCollider2D>();
        hit.size = {0.5f, 0.5f};
        hit.isTrigger = true;
        body->AddComponent<SlimeBallBody>().VarsValues = values;
        ball->SetActive(ballOn);
        SlimeAttack& attack = slime->AddComponent<SlimeAttack>();
        slime->AddComponent<AudioSource>().clip = test::Clip("slime_shot");
        attack.attackSound = slime->GetComponent<AudioSource>();
        attack.fireball = ball;
        Live({&root});
        return attack;
    }
    void Clear(SceneObject& player) {
        world.Destroy(player);
        world.Destroy(*slime->Parent());
        Frames(1);
    }
    SceneObject* slime = nullptr;
    SceneObject* ball = nullptr;
    SceneObject* body = nullptr;
    AttractorFireballSlime* attractor = nullptr;
};

TEST_F(SlimeTest, LaunchesOnlyAfterFiveSecondsWithThePlayerStrictlyWithinSevenAndTheBallOff) {
    struct Case {
        const char* name;
        float playerX;
        float timer;  // seconds since the last launch, before the frame's 0.125
        bool ballOn;
        bool launches;
    };
    const Case cases[] = {
        {"near, rested, ball off", 5, 5, false, true},
        {"exactly 7 away", 7, 5, false, false},
        {"rested only 5 s", 5, 4.875f, false, false},
        {"ball still out", 5, 5, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlimeAttack& attack = MakeSlime(c.ballOn);
        if (c.ballOn) ball->GetTransform().SetLocalPosition({-3, 0, 0});
        attack.cooldownTimerFireball = c.timer;
        SceneObject& player = PlayerAt({c.playerX, 0});
        const std::size_t before = Sounds().size();
        Frames(1);
        EXPECT_EQ(attack.cooldownTimerFireball == 0, c.launches);
        EXPECT_EQ(Sounds().size() - before, c.launches ? 1u : 0u);
        if (c.launches) {
            EXPECT_TRUE(ball->ActiveInScene());
            EXPECT_EQ(ball->GetTransform().LocalPosition(), slime->GetTransform().LocalPosition());
        }
        Clear(player);
    }
}

TEST_F(SlimeTest, AFarPlayerRecallsTheBall) {
    MakeSlime(true);
    SceneObject& player = PlayerAt({19.5f, 0});
    Frames(1);
    EXPECT_TRUE(ball->ActiveInScene());
    player.GetTransform().SetPosition({20, 0, 0});
    Frames(1);
    EXPECT_FALSE(ball->ActiveInScene());
}

TEST_F(SlimeTest, TheBallClosesOnAPlayerInReachAndGivesUpWhenThePlayerGetsAway) {
    SlimeAttack& attack = MakeSlime();
    attack.cooldownTimerFireball = 6;
    SceneObject& player = PlayerAt({6, 0});
    Frames(1);  // launched; the reach finds the player on the next steps
    Frames(1);
    const float x = At(*ball).x;
    EXPECT_GT(x, 0);
    EXPECT_LE(x, 4 * 0.125f * 2 + 1e-4f) << "at most AttractorSpeed x step time per step";
    player.GetTransform().SetPosition({x + 9.5f, 0, 0});  // out of its reach (8 each way)
    Frames(1);
    EXPECT_FALSE(ball->ActiveInScene());
    EXPECT_FLOAT_EQ(HealthOf(player), kPlayerHealth);
}

TEST_F(SlimeTest, TheBallBurstsOnThePlayerAndTheNextLaunchBringsItsBodyBack) {
    SlimeAttack& attack = MakeSlime();
    attack.cooldownTimerFireball = 6;
    SceneObject& player = PlayerAt({3, 0});
    Frames(12);  // 1.5 s at 4 units a second: it reaches the player
    EXPECT_FLOAT_EQ(HealthOf(player), kPlayerHealth - kEnemyDamage);
    EXPECT_FALSE(body->ActiveInScene());
    EXPECT_FALSE(ball->ActiveInScene()) << "a ball whose body is gone switches itself off";
    attack.cooldownTimerFireball = 6;
    Frames(1);
    EXPECT_TRUE(ball->ActiveInScene());
    EXPECT_TRUE(body->ActiveInScene());
    Frames(1);
    EXPECT_TRUE(ball->ActiveInScene()) << "the relaunched ball flies";
}

TEST_F(SlimeTest, ABallThatNeverCatchesThePlayerGivesUpAfterItsLifetime) {
    SlimeAttack& attack = MakeSlime();
    attractor->AttractorSpeed = 0;  // it can never close in, and the player stays in reach
    attractor->lifetime = 2;
    attack.cooldownTimerFireball = 6;
    PlayerAt({5, 0});
    Frames(14);  // 1.75 s: still on
    EXPECT_TRUE(ball->ActiveInScene());
    Frames(3);
    EXPECT_FALSE(ball->ActiveInScene());
}

}  // namespace
}  // namespace ember
