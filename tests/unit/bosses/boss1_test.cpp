// The first boss: how it walks and turns, its three attacks on their own timers, its guns, its
// homing ball's body, and what its death leaves behind.
#include <gtest/gtest.h>

#include "bosses/boss1_attacks.hpp"
#include "bosses/fireball_boss.hpp"
#include "bosses/gun_boss.hpp"
#include "enemies/fireball_boss2.hpp"
#include "platform/render/animator.hpp"
#include "tests/support/animator_kit.hpp"
#include "tests/unit/enemies/enemies_world.hpp"

namespace ember {
namespace {

class Boss1Test : public test::EnemiesWorld {
protected:
    static constexpr float kBulletDamage = 2;
    static constexpr float kSpeed = 2;  // a quarter unit a frame

    /// The arena root holds the boss (a 2 x 3 body at the origin, tagged "BOSS"), its homing ball
    /// (switched off, a body child tagged "FireballBoss"), a switched-off bullet template, two guns
    /// (one level, one turned 90 degrees up) and two switched-off rewards. The sight box is range 1
    /// times the body's width pushed range x scale x 1 forward: x 0 to 2 facing right, y 0 to 3.
    Boss1Attacks& MakeBoss(int guns = 2) {
        arena = &StageAt("Arena", {0, 0});
        boss = &StageAt("Boss", {0, 0}, arena);
        boss->SetTag("BOSS");
        boss->SetLayer(kEnemyLayer);
        BoxCollider2D& box = boss->AddComponent<BoxCollider2D>();
        box.size = {2, 3};
        box.offset = {0, 1.5f};
        anim = &boss->AddComponent<Animator>();
        anim->controller = test::Controller({"moving", "grounded"}, {"meleeAttack", "rangedAttack", "hurt", "die"});
        Health& health = boss->AddComponent<Health>();
        health.VarsValues = values;
        attacks = &boss->AddComponent<Boss1Attacks>();
        health.components.emplace_back(attacks);
        attacks->VarsValues = values;
        attacks->speed = kSpeed;
        attacks->idleDuration = 0.5f;
        attacks->attackCooldown = 1;
        attacks->range = 1;
        attacks->colliderDistance = 1;
        attacks->boxCollider = &box;
        attacks->playerLayer = LayerMask::Of(kPlayerLayer);
        attacks->attackSound = test::Clip("boss_strike");
        attacks->rangedSound = test::Clip("boss_cast");
        attacks->volleySound = test::Clip("boss_volley");
        MakeBall();
        MakeGuns(guns);
        for (const char* name : {"Chest", "Gate"}) {
            SceneObject& reward = StageAt(name, {30, 0}, arena);
            reward.SetActive(false);
            attacks->rewards.emplace_back(&reward);
        }
        Live({arena});
        return *attacks;
    }
    void MakeBall() {
        ball = &StageAt("Ball", {0, 0}, arena);
        ball->SetTag("ActiveZone");
        ball->AddComponent<Rigidbody2D>().bodyType = BodyType::Kinematic;
        ballBody = &StageAt("Core", {0, 0}, ball);
        ballBody->SetTag("FireballBoss");
        BoxCollider2D& hit = ballBody->AddComponent<BoxCollider2D>();
        hit.size = {0.5f, 0.5f};
        hit.isTrigger = true;
        FireballBoss& core = ballBody->AddComponent<FireballBoss>();
        core.VarsValues = values;
        core.spiketrap = test::Clip("boss_ball_hit");
        ball->SetActive(false);
        attacks->fireball = ball;
    }
    void MakeGuns(int count) {
        SceneObject& shot = StageAt("Bullet", {0, 0}, arena);
        shot.SetLayer(kEnemyShotLayer);  // enemy shots and the boss's own colliders ignore each other
        shot.AddComponent<Rigidbody2D>().bodyType = BodyType::Kinematic;
        BoxCollider2D& hit = shot.AddComponent<BoxCollider2D>();
        hit.size = {0.3f, 0.3f};
        hit.isTrigger = true;
        FireballBoss2& flight = shot.AddComponent<FireballBoss2>();
        flight.damage = kBulletDamage;
        shot.SetActive(false);
        for (int i = 0; i < count; ++i) {
            SceneObject& gun = StageAt("Gun" + std::to_string(i), {0.5f, 2.0f + static_cast<float>(i)}, boss);
            gun.GetTransform().SetLocalEulerAngles({0, 0, 90.0f * static_cast<float>(i)});
            GunBoss& g = gun.AddComponent<GunBoss>();
            g.bullet = &flight;
            g.Boss = boss;
            attacks->guns.emplace_back(&g);
        }
    }
    int SoundCount(const std::string& clip) const {
        int n = 0;
        for (const std::string& s : Sounds()) n += s == clip;
        return n;
    }
    int BulletsOut() const {
        int n = 0;
        for (const Ref<GunBoss>& gun : attacks->guns) n += gun->BulletsInFlight();
        return n;
    }
    float BossX() const { return boss->GetTransform().Position().x; }

    SceneObject* arena = nullptr;
    SceneObject* boss = nullptr;
    SceneObject* ball = nullptr;
    SceneObject* ballBody = nullptr;
    Animator* anim = nullptr;
    Boss1Attacks* attacks = nullptr;
};

TEST_F(Boss1Test, WalksTowardsThePlayerAndPausesBeforeTurningWhenThePlayerIsNotAhead) {
    struct Case {
        const char* name;
        bool movingLeft;
        float playerX;
        float step;      // x moved in one frame
        bool turnsAfterPause;
    };
    const Case cases[] = {
        {"moving right, player far right", false, 20, 0.25f, false},
        {"moving left, player far left", true, -20, -0.25f, false},
        {"moving left, player less than 1 to the right", true, 0.5f, -0.25f, false},
        {"moving right, player exactly 1 to the right", false, 1, 0, true},
        {"moving left, player exactly 1 to the right", true, 1, 0, true},
        {"moving right, player to the left", false, -20, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeBoss();
        attacks->movingLeft = c.movingLeft;
        // Out of the sight box's height, so no strike halts it.
        SceneObject& player = PlayerAt({c.playerX, 10});
        Frames(1);
        EXPECT_FLOAT_EQ(BossX(), c.step);
        EXPECT_EQ(anim->GetBool("moving"), c.step != 0);
        if (c.step != 0) {
            EXPECT_FLOAT_EQ(boss->GetTransform().LocalScale().x, c.step > 0 ? 1 : -1);
        }
        // The pause is strictly longer than idleDuration (0.5 s = 4 frames): the fifth frame turns.
        Frames(3);
        EXPECT_EQ(attacks->movingLeft, c.movingLeft);
        Frames(1);
        EXPECT_EQ(attacks->movingLeft != c.movingLeft, c.turnsAfterPause);
        world.Destroy(*arena);
        world.Destroy(player);
        Frames(1);
    }
}

TEST_F(Boss1Test, TheVolleyAndTheHomingBallEachFireOnTheirOwnTimerWhileTheBossWalksOn) {
    MakeBoss();
    PlayerAt({40, 10});  // ahead and out of sight: the boss walks all the time
    Frames(40);          // 5 s: the volley waits for strictly more
    EXPECT_EQ(SoundCount("boss_volley"), 0);
    Frames(1);
    EXPECT_EQ(SoundCount("boss_volley"), 1);
    EXPECT_EQ(BulletsOut(), 2);
    EXPECT_FLOAT_EQ(attacks->cooldownTimerFireballRanged, 0);
    EXPECT_FLOAT_EQ(BossX(), 41 * 0.25f);  // a volley does not stop the walk
    Frames(39);  // 10 s: the ball waits for strictly more too
    EXPECT_FALSE(ball->ActiveSelf());
    Frames(1);   // 10.125 s: the ball; the volley timer is at exactly 5
    EXPECT_EQ(SoundCount("boss_cast"), 1);
    EXPECT_TRUE(ball->ActiveSelf());
    EXPECT_TRUE(ballBody->ActiveSelf());
    EXPECT_EQ(SoundCount("boss_volley"), 1);
    Frames(1);
    EXPECT_EQ(SoundCount("boss_volley"), 2);
    EXPECT_FLOAT_EQ(BossX(), 82 * 0.25f);
    // The melee timer has run all along without a strike.
    EXPECT_FALSE(anim->GetBool("meleeAttack"));
    EXPECT_EQ(SoundCount("boss_strike"), 0);
}

TEST_F(Boss1Test, ReleaseAndVolleyInOneFrameComeReleaseFirstAndStartTheBallOnTheBoss) {
    MakeBoss();
    PlayerAt({40, 10});
    boss->GetTransform().SetLocalPosition({3, 0, 0});
    attacks->cooldownTimerFireball = 11;
    attacks->cooldownTimerFireballRanged = 6;
    Frames(1);
    const std::vector<std::string> sounds = Sounds();
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0], "boss_cast");
    EXPECT_EQ(sounds[1], "boss_volley");
    EXPECT_TRUE(anim->GetBool("rangedAttack"));
    // Placed where the boss stood before this frame's step.
    EXPECT_FLOAT_EQ(ball->GetTransform().LocalPosition().x, 3);
    EXPECT_FLOAT_EQ(BossX(), 3.25f);
}

TEST_F(Boss1Test, NoHomingBallWhileThePreviousIsOutHoweverLongAgoItWasReleased) {
    MakeBoss();
    PlayerAt({400, 10});
    attacks->cooldownTimerFireball = 11;
    Frames(1);
    ASSERT_TRUE(ball->ActiveSelf());
    attacks->cooldownTimerFireball = 1000;
    Frames(8);
    EXPECT_EQ(SoundCount("boss_cast"), 1);
    EXPECT_FALSE(attacks->explode);
    // Put out (it hit something): the next walking frame releases again.
    ball->SetActive(false);
    Frames(1);
    EXPECT_EQ(SoundCount("boss_cast"), 2);
    EXPECT_TRUE(ball->ActiveSelf());
}

TEST_F(Boss1Test, APlayerInTheBoxHaltsTheBossEveryFrameAndIsStruckOncePerCooldown) {
    MakeBoss();
    SceneObject& player = PlayerAt({1.5f, 1});
    Frames(1);
    EXPECT_EQ(SoundCount("boss_strike"), 1);  // the melee timer starts infinite
    EXPECT_TRUE(anim->GetBool("meleeAttack"));
    Frames(7);  // 1 s cooldown: the next strike on the 8th frame after
    EXPECT_EQ(SoundCount("boss_strike"), 1);
    Frames(1);
    EXPECT_EQ(SoundCount("boss_strike"), 2);
    EXPECT_FLOAT_EQ(BossX(), 0);
    EXPECT_FALSE(anim->GetBool("moving"));
    // The blow is the animation's: it hurts by the difficulty's enemy damage while the player is in the box.
    attacks->DamagePlayer();
    EXPECT_FLOAT_EQ(HealthOf(player), kPlayerHealth - kEnemyDamage);
    player.GetTransform().SetPosition({1.5f, 10, 0});
    Frames(1);
    player.GetComponent<Health>()->invulnerable = false;
    attacks->DamagePlayer();
    EXPECT_FLOAT_EQ(HealthOf(player), kPlayerHealth - kEnemyDamage);
}

TEST_F(Boss1Test, GunsFireAlongTheirOwnRightAxisFromTheBossXAndTheirBulletsDealTheirOwnDamage) {
    MakeBoss();
    SceneObject& player = PlayerAt({40, 10});
    Frames(1);
    EXPECT_FLOAT_EQ(attacks->guns[0]->direction.x, 1);
    EXPECT_NEAR(attacks->guns[1]->direction.x, 0, 1e-6);
    EXPECT_NEAR(attacks->guns[1]->direction.y, 1, 1e-6);
    const float shotFrom = BossX();  // the gun itself stands half a unit to the side
    attacks->guns[1]->Shoot();
    Frames(1);
    const SceneObject* shot = nullptr;
    for (SceneObject* root : world.SceneRoots()) {
        if (root->Name() == "Bullet") shot = root;
    }
    ASSERT_NE(shot, nullptr);
    EXPECT_NEAR(shot->GetTransform().Position().x, shotFrom, 1e-5);
    EXPECT_NEAR(shot->GetTransform().EulerAngles().z, 90, 1e-3);
    // Straight into a player: the bullet's own damage, not the difficulty's.
    player.GetTransform().SetPosition({shotFrom, 6, 0});
    Frames(8);
    EXPECT_FLOAT_EQ(HealthOf(player), kPlayerHealth - kBulletDamage);
}

TEST_F(Boss1Test, TheBallsBodyHurtsThePlayerAndGoesOutOnItOrOnTilesAndPassesAllElse) {
    struct Case {
        const char* tag;
        bool putOut;
        float damage;
    };
    const Case cases[] = {{"Player", true, kEnemyDamage}, {"TileMap", true, 0}, {"Enemy", false, 0}, {"traps", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        MakeBoss();
        SceneObject& player = PlayerAt({400, 10});
        const int hitsBefore = SoundCount("boss_ball_hit");
        SceneObject& other = std::string(c.tag) == "Player" ? player : BoxAt(c.tag, {10, 5});
        ball->SetActive(true);
        ball->GetTransform().SetPosition({10, 5, 0});
        if (&other == &player) player.GetTransform().SetPosition({10, 5, 0});
        Frames(2);
        EXPECT_EQ(!ball->ActiveSelf(), c.putOut);
        EXPECT_FLOAT_EQ(HealthOf(player), kPlayerHealth - c.damage);
        EXPECT_EQ(SoundCount("boss_ball_hit") - hitsBefore, c.damage > 0 ? 1 : 0);
        world.Destroy(*arena);
        world.Destroy(player);
        if (&other != &player) world.Destroy(other);
        Frames(1);
    }
}

TEST_F(Boss1Test, DeathCallsOffTheBallAndBulletsStopsTheBlowAndShowsTheRewardsOnce) {
    MakeBoss();
    SceneObject& player = PlayerAt({40, 10});
    attacks->cooldownTimerFireball = 11;
    attacks->cooldownTimerFireballRanged = 6;
    Frames(1);
    ASSERT_TRUE(ball->ActiveSelf());
    ASSERT_EQ(BulletsOut(), 2);
    Health& health = *boss->GetComponent<Health>();
    health.TakeDamage(health.startingHealth);
    Frames(1);
    EXPECT_FALSE(attacks->Enabled());
    EXPECT_FALSE(ball->ActiveSelf());
    EXPECT_EQ(BulletsOut(), 0);
    // A strike begun before the killing blow lands after it: it deals nothing.
    player.GetTransform().SetPosition({1.5f, 1, 0});
    Frames(1);
    attacks->DamagePlayer();
    EXPECT_FLOAT_EQ(HealthOf(player), kPlayerHealth);

    attacks->AppearRewards();
    SceneObject& chest = *attacks->rewards[0];
    EXPECT_TRUE(chest.ActiveSelf());
    EXPECT_TRUE(attacks->rewards[1]->ActiveSelf());
    chest.SetActive(false);  // taken
    attacks->AppearRewards();
    EXPECT_FALSE(chest.ActiveSelf());
}

TEST_F(Boss1Test, WithoutGunsAVolleyOnlyResetsItsTimer) {
    MakeBoss(0);
    PlayerAt({40, 10});
    attacks->cooldownTimerFireballRanged = 6;
    Frames(1);
    EXPECT_FLOAT_EQ(attacks->cooldownTimerFireballRanged, 0);
    EXPECT_EQ(BulletsOut(), 0);
    EXPECT_FLOAT_EQ(BossX(), 0.25f);
}

}  // namespace
}  // namespace ember
