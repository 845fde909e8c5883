// What the second boss puts into the arena: the homing shot, the defensive ring and its balls, the
// beam and the blinking laser.
#include <gtest/gtest.h>

#include <cmath>

#include "bosses/boss2_attack2.hpp"
#include "bosses/boss2_attack3.hpp"
#include "bosses/boss2_attack_defensive.hpp"
#include "bosses/defensive_damage_boss.hpp"
#include "bosses/laser.hpp"
#include "bosses/laser_attack2.hpp"
#include "tests/unit/enemies/enemies_world.hpp"

namespace ember {
namespace {

// Sets the second boss's attacks up in a small world and steps time by hand, by default an eighth
// of a second a frame, so speeds of 8 or 80 give round moves. The helpers stage objects with their
// colliders and references first and then bring them live, and a test may still tune a component
// before its first frame. Contacts are made either by calling OnTriggerEnter directly, which
// isolates one reaction, or by a short physics step. Results are read back from positions, health
// and what remains in the scene.
class Boss2AttacksTest : public test::EnemiesWorld {
protected:
    Boss2Attack3& Homing(Vector2 at) {
        SceneObject& shot = StageAt("Homing", at);
        shot.SetLayer(kEnemyShotLayer);
        shot.AddComponent<Rigidbody2D>().bodyType = BodyType::Kinematic;
        BoxCollider2D& box = shot.AddComponent<BoxCollider2D>();
        box.isTrigger = true;
        box.size = {0.5f, 0.5f};
        Boss2Attack3& homing = shot.AddComponent<Boss2Attack3>();
        homing.VarsValues = values;
        Live({&shot});
        return homing;
    }

    /// A boss with Health and its ring of `balls`, regrowing every `regeneration` seconds.
    Boss2AttackDefensive& Ring(int balls, float regeneration) {
        // The template sits among the templates and not under the ring, so Balls never counts it.
        SceneObject& ballTemplate = StageAt("Ball", {0, 0}, &Templates());
        ballTemplate.SetTag("DefensiveFireballBoss2");
        ballTemplate.SetLayer(kEnemyShotLayer);
        ballTemplate.AddComponent<Rigidbody2D>().bodyType = BodyType::Kinematic;
        BoxCollider2D& box = ballTemplate.AddComponent<BoxCollider2D>();
        box.isTrigger = true;
        box.size = {0.6f, 0.6f};
        ballTemplate.AddComponent<DefensiveDamageBoss>();
        boss = &StageAt("Boss", {10, 0});
        bossHealth = &boss->AddComponent<Health>();
        bossHealth->VarsValues = values;
        // The ring is a child of the boss, both at (10, 0); Balls relies on the balls being the
        // ring object's own children.
        SceneObject& ringObject = StageAt("Ring", {10, 0}, boss);
        Boss2AttackDefensive& ring = ringObject.AddComponent<Boss2AttackDefensive>();
        ring.defensiveBallPrefab.Reset(&ballTemplate);
        ring.numberOfBalls = balls;
        ring.timeBetweenRegeneration = regeneration;
        ring.rotationSpeed = 90;  // a quarter turn a second
        Live();
        return ring;
    }
    // A destroyed ball can still be listed as a child for a while, so marked ones are skipped. The
    // result keeps child order, which makes front() the first ball built. Fetch the list again
    // after any frame or Destroy.
    std::vector<SceneObject*> Balls(const Boss2AttackDefensive& ring) const {
        std::vector<SceneObject*> live;
        for (SceneObject* ball : ring.GetObject().Children())
            if (!ball->IsMarkedForDestruction()) live.push_back(ball);
        return live;
    }

    // Both pointers stay null until Ring fills them, so a test must call Ring before using them.
    SceneObject* boss = nullptr;
    Health* bossHealth = nullptr;
};

TEST_F(Boss2AttacksTest, HomingShotFollowsThePlayerFacesItAndEndsWithItsLife) {
    SceneObject& player = PlayerAt({0, 20});
    Boss2Attack3& homing = Homing({0, 0});
    homing.movementSpeed = 8;  // a unit a frame
    Frames(1);
    EXPECT_EQ(homing.playerTransform.Get(), &player.GetTransform());
    EXPECT_NEAR(At(homing.GetObject()).y, 1, 1e-5);
    EXPECT_EQ(homing.GetTransform().LocalScale(), Vector3(1, 1, 1)) << "straight above counts as facing right";
    EXPECT_NEAR(homing.GetTransform().EulerAngles().z, 90, 1e-3);
    // At 8 units a second for 5 seconds the shot covers 40 units, so it cannot reach a player 60
    // away and must end by its lifetime. The y of 1 matches the shot's height, making its new
    // course exactly left.
    player.GetTransform().SetPosition(Vector3(-60, 1, 0));  // beyond its 40 units of flight
    Frames(2);
    EXPECT_LT(At(homing.GetObject()).x, -1.9f) << "it turns towards where the player is now";
    EXPECT_EQ(homing.GetTransform().LocalScale(), Vector3(-1, 1, 1));
    // Flipped, and turned by 180 + 180: the flip alone points it left.
    EXPECT_NEAR(std::cos(homing.GetTransform().EulerAngles().z * 3.14159265 / 180), 1, 1e-6);
    Frames(36);  // 39 frames: 4.875 s
    EXPECT_NE(W().FindByPath("Homing"), nullptr);
    Frames(1);   // 5 s
    EXPECT_EQ(W().FindByPath("Homing"), nullptr);
    // Full health shows that the shot ended by time and not by a hit.
    EXPECT_FLOAT_EQ(HealthOf(player), kPlayerHealth);
}

TEST_F(Boss2AttacksTest, ShotsHurtThePlayerOnceStopOnTilesAndFlyThroughTheRest) {
    SceneObject& player = PlayerAt({0, 0});
    SceneObject& tiles = BoxAt("TileMap", {20, 20});
    SceneObject& arena = BoxAt("AreaBoss2", {-20, 20});
    Boss2Attack3& homing = Homing({5, 5});
    Frames(1);
    // The arena contact comes first, while the shot is still active, so that ignoring it can be
    // told apart from being switched off.
    homing.OnTriggerEnter(ColliderOf(arena));
    EXPECT_TRUE(homing.GetObject().ActiveSelf());
    homing.OnTriggerEnter(ColliderOf(player));
    EXPECT_FLOAT_EQ(HealthOf(player), kPlayerHealth - kEnemyDamage);
    EXPECT_FALSE(homing.GetObject().ActiveSelf()) << "switched off, not reused";
    // A hit switches the shot off without destroying it, so the same object can be turned on again
    // to try the tiles.
    homing.GetObject().SetActive(true);
    homing.OnTriggerEnter(ColliderOf(tiles));
    EXPECT_FALSE(homing.GetObject().ActiveSelf());
}

TEST_F(Boss2AttacksTest, SpinningShotTurnsOnItsWayAndVanishesAtItsPoint) {
    SceneObject& shot = StageAt("Spinner", {0, 0});
    Boss2Attack2& spinner = shot.AddComponent<Boss2Attack2>();
    // The point is 5 units up. At 8 units a second the shot moves 1 unit a frame and arrives on
    // the fifth, turning 80 / 8 = 10 degrees each frame.
    spinner.Initialize(Vector3(0, 5, 0));
    spinner.speed = 8;
    spinner.rotationSpeed = 80;
    Live({&shot});
    Frames(1);
    EXPECT_NEAR(At(shot).y, 1, 1e-5);
    EXPECT_NEAR(shot.GetTransform().EulerAngles().z, 10, 1e-3);
    Frames(4);
    EXPECT_EQ(W().FindByPath("Spinner"), nullptr);
}

TEST_F(Boss2AttacksTest, RingIsBuiltAroundAPointThreeUnitsAboveTheBossAndTurns) {
    Boss2AttackDefensive& ring = Ring(3, 10);
    Frames(1, 0);  // start: the ring is built before any time passes
    const auto balls = Balls(ring);
    ASSERT_EQ(balls.size(), 3u);
    // Ball i starts at i * 360 / 3 degrees on a circle of radius 2 around (10, 3): ball 0 at (12,
    // 3), ball 1 at 120 degrees, about (9, 4.73).
    EXPECT_NEAR(At(*balls[0]).x, 12, 1e-4);
    EXPECT_NEAR(At(*balls[0]).y, 3, 1e-4);
    EXPECT_NEAR(At(*balls[1]).x, 10 + 2 * std::cos(2.0943951f), 1e-4);
    EXPECT_NEAR(At(*balls[1]).y, 3 + 2 * std::sin(2.0943951f), 1e-4);
    EXPECT_NE(balls[0]->GetComponent<varValues>(), nullptr) << "each ball carries its own tuning";
    Frames(8);  // one second: a quarter turn counter-clockwise
    EXPECT_NEAR(At(*balls[0]).x, 10, 1e-3);
    EXPECT_NEAR(At(*balls[0]).y, 5, 1e-3);
}

// How the ring grows back, with the fixed full ring of six (rings of other sizes are rebuilt on
// every regeneration, whole or not).
struct RegrowCase {
    const char* name;
    int balls;          // numberOfBalls
    int shotDown;       // removed half a second in
    double checkAt;     // seconds after the build
    int expected;       // balls circling then
    bool rebuilt;       // the first ball is a new one
};

class Boss2RingRegrowTest : public Boss2AttacksTest, public ::testing::WithParamInterface<RegrowCase> {};

// Time is counted from the build: half a second passes before the balls are removed, and those 4
// frames are taken off the rest. For checkAt 4.125 that is 33 - 4 = 29 more frames.
TEST_P(Boss2RingRegrowTest, GrowsBackAsTheRingSizeAndTimeSay) {
    const RegrowCase c = GetParam();
    Boss2AttackDefensive& ring = Ring(c.balls, 4);
    Frames(1, 0);
    // Kept just to compare addresses later; it may be gone by then and must not be dereferenced.
    SceneObject* first = Balls(ring).front();
    Frames(4);
    // Balls is asked again on each pass because it drops the ball just marked. Taking from the
    // back leaves the first ball in place unless the whole ring is shot down.
    for (int i = 0; i < c.shotDown; ++i) W().Destroy(*Balls(ring).back());
    Frames(static_cast<int>(std::lround(c.checkAt * 8)) - 4);
    const auto balls = Balls(ring);
    ASSERT_EQ(static_cast<int>(balls.size()), c.expected);
    if (!balls.empty()) {
        EXPECT_EQ(balls.front() != first, c.rebuilt);
    }
}

// With regrowth every 4 seconds, 3.875 and 4.125 lie one frame either side of it. The 9 seconds of
// the first case span two regrowth times.
INSTANTIATE_TEST_SUITE_P(Cases, Boss2RingRegrowTest, ::testing::Values(
    RegrowCase{"WholeRingOfSixIsNeverRebuilt", 6, 0, 9, 6, false},
    RegrowCase{"RingOfSixMissingOneTurnsWithFive", 6, 1, 3.875, 5, false},
    RegrowCase{"RingOfSixMissingOneRegrowsAtItsTime", 6, 1, 4.125, 6, true},
    RegrowCase{"WholeRingOfThreeIsRebuiltAnyway", 3, 0, 4.125, 3, true},
    RegrowCase{"EmptyRingWaitsForItsTime", 3, 3, 3.875, 0, false},
    RegrowCase{"EmptyRingRegrowsAtItsTime", 3, 3, 4.125, 3, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Boss2AttacksTest, RingGoesWithTheBossesDeathAndNeverRegrows) {
    // A regeneration time of one second makes the later 40 frames cover five chances to regrow.
    Boss2AttackDefensive& ring = Ring(6, 1);
    Frames(2);
    ASSERT_EQ(Balls(ring).size(), 6u);
    bossHealth->TakeDamage(1000);
    ASSERT_TRUE(bossHealth->dead);
    // The ring needs a frame after the death to remove its balls.
    Frames(1);
    EXPECT_TRUE(Balls(ring).empty());
    Frames(8 * 5);
    EXPECT_TRUE(Balls(ring).empty()) << "five regeneration times later";
    EXPECT_FALSE(ring.ballsExist);
}

TEST_F(Boss2AttacksTest, BallTouchingThePlayerHurtsItWithItsSoundAndIsSpent) {
    // This is where ball 0 is built. The 0.02 second step turns the ring by just 1.8 degrees,
    // about 0.06 units, so the ball is still on the player.
    SceneObject& player = PlayerAt({12, 3});
    Boss2AttackDefensive& ring = Ring(6, 10);
    Frames(1, 0);
    Frames(1, 0.02);  // the physics step finds the ball at (12, 3) inside the player
    EXPECT_FLOAT_EQ(HealthOf(player), kPlayerHealth - kEnemyDamage);
    EXPECT_EQ(Balls(ring).size(), 5u);
    SceneObject& enemy = BoxAt("Enemy", {0, 0});
    Balls(ring).front()->GetComponent<DefensiveDamageBoss>()->OnTriggerEnter(ColliderOf(enemy));
    EXPECT_EQ(Balls(ring).size(), 5u) << "only the player spends a ball";
}

TEST_F(Boss2AttacksTest, BeamHurtsThePlayerByTheTuningAndAnEnemyByAHundredOnEachContact) {
    // Player and enemy stand far from the beam at the origin, so the contacts come from the direct
    // calls below.
    SceneObject& player = PlayerAt({30, 30});
    SceneObject& enemy = StageAt("Goblin", {-30, -30});
    enemy.SetTag("Enemy");
    enemy.AddComponent<BoxCollider2D>();
    Health& enemyHealth = enemy.AddComponent<Health>();
    enemyHealth.VarsValues = values;
    Live({&enemy});
    SceneObject& beamObject = StageAt("Beam", {0, 0});
    beamObject.AddComponent<AudioSource>();
    Laser& beam = beamObject.AddComponent<Laser>();
    varValues& own = beamObject.AddComponent<varValues>();
    Live({&beamObject});
    // Set on the beam's own tuning component, not the shared values, so a loss of exactly 2 shows
    // which one the beam reads.
    own.damageEnenemy = 2;
    Frames(1);
    EXPECT_TRUE(beam.laserSound->loop);
    beam.OnTriggerEnter(ColliderOf(player));
    EXPECT_FLOAT_EQ(HealthOf(player), kPlayerHealth - 2);
    beam.OnTriggerEnter(ColliderOf(enemy));
    EXPECT_TRUE(enemyHealth.dead) << "10 hit points against 100";
}

TEST_F(Boss2AttacksTest, BlinkingLaserIsOffASecondThenOnTwoInTurn) {
    SceneObject& beam = StageAt("Beam", {0, 0});
    SceneObject& base = StageAt("Base", {0, 0});
    SceneObject& blinker = StageAt("Blinker", {0, 0});
    LaserAttack2& laser = blinker.AddComponent<LaserAttack2>();
    laser.laser.Reset(&beam);
    laser.laserBase.Reset(&base);
    beam.SetActive(false);  // the level starts it off, its emitter showing
    Live();
    // Seconds into the run with the beam's state then.
    const std::vector<std::pair<double, bool>> timeline = {
        {0.875, false}, {1.0, true}, {2.875, true}, {3.0, false}, {3.875, false}, {4.0, true}, {6.0, false}};
    double now = 0;
    for (const auto& [at, on] : timeline) {
        // Advances by the difference from the previous entry, rounded to whole frames: 0.875 takes
        // 7 frames, then 1.0 takes one more. Most switches are thus checked a frame before and on
        // the frame itself.
        Frames(static_cast<int>(std::lround((at - now) * 8)));
        now = at;
        EXPECT_EQ(beam.ActiveSelf(), on) << at;
        // The base shows exactly when the beam does not, so the two are checked as opposites.
        EXPECT_EQ(base.ActiveSelf(), !on) << at;
        EXPECT_EQ(laser.laserActivo, on) << at;
    }
}

}  // namespace
}  // namespace ember
