#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/enemy_projectile.hpp"
#include "platform/audio/audio_source.hpp"
#include "tests/unit/traps/trap_world.hpp"
#include "traps/appear_spike.hpp"
#include "traps/arrow_trap.hpp"
#include "traps/damage_enemy_trap.hpp"
#include "traps/dead_fall.hpp"
#include "traps/pendulum_hinge.hpp"
#include "traps/saw_horizontal.hpp"
#include "traps/swing_blade.hpp"

namespace ember {
namespace {

// ---- arrow trap ----

/// A trap shooting every second from (3, 1) with a pool of two slow arrows that never time out.
class ArrowTrapTest : public test::TrapWorld {
protected:
    ArrowTrapTest() {
        SceneObject& object = Staged("ArrowTrap", {0, 1});
        object.AddComponent<AudioSource>().clip = test::Clip("arrow");
        trap = &object.AddComponent<ArrowTrap>();
        trap->attackCooldown = 1;
        trap->firePoint.Reset(&Staged("FirePoint", {3, 1}).GetTransform());
        std::vector<SceneObject*> live{&object, &trap->firePoint->GetObject()};
        for (int i = 0; i < 2; ++i) {
            SceneObject& arrow = Staged("Arrow" + std::to_string(i), {0, 20});
            arrow.SetActive(false);
            arrow.AddComponent<BoxCollider2D>().isTrigger = true;
            auto& shot = arrow.AddComponent<EnemyProjectile>();
            shot.VarsValues.Reset(tuning);
            shot.Speed = 2;
            shot.resetTime = 100;
            trap->arrows.push_back(Ref<SceneObject>(&arrow));
            live.push_back(&arrow);
        }
        world.MakeLive(live);
    }
    Vector3 At(int arrow) const { return trap->arrows[static_cast<std::size_t>(arrow)]->GetTransform().Position(); }

    ArrowTrap* trap = nullptr;
};

TEST_F(ArrowTrapTest, WithEveryArrowOutTheFirstIsTakenBackToTheFirePoint) {
    Frames(4, 0.25);  // 1 s: the first shot
    ASSERT_TRUE(trap->arrows[0]->ActiveSelf());
    EXPECT_FALSE(trap->arrows[1]->ActiveSelf());
    EXPECT_EQ(trap->cooldownTimer, 0);
    Frames(4, 0.25);  // the second: the first arrow is still out
    ASSERT_TRUE(trap->arrows[1]->ActiveSelf());
    EXPECT_FLOAT_EQ(At(0).x, 5);  // 1 s of flight at 2 units a second
    Frames(4, 0.25);  // the third: none free, so arrow 0 again, taken back from x 7
    // It flies on in the frame of the shot (it comes after the trap in the scene).
    EXPECT_FLOAT_EQ(At(0).x, 3.5f);
    EXPECT_FLOAT_EQ(At(0).y, 1);
    EXPECT_FLOAT_EQ(At(1).x, 5);
    EXPECT_EQ(trap->arrows[0]->GetComponent<EnemyProjectile>()->lifetime, 0.25f);
    EXPECT_EQ(Played("arrow"), 3);
}

TEST_F(ArrowTrapTest, AReturnedArrowIsPickedBeforeTheFirst) {
    Frames(8, 0.25);                        // both arrows out
    trap->arrows[1]->SetActive(false);  // the second hit something
    Frames(4, 0.25);
    EXPECT_FLOAT_EQ(At(1).x, 3);  // switched on this frame: it flies from the next
    EXPECT_FLOAT_EQ(At(0).x, 7);  // flying on
}

// ---- saw ----

struct SawCase {
    const char* name;
    bool movingAbove;
    float speed;
    std::vector<float> heights;  // after each frame of 0.25 s, from 5 with edges at 4 and 6
};

void PrintTo(const SawCase& c, std::ostream* os) { *os << c.name; }

class SawPath : public test::TrapWorld, public ::testing::WithParamInterface<SawCase> {};

TEST_P(SawPath, TravelsToAnEdgeThenTurnsWithoutMovingInThatFrame) {
    SceneObject& object = Staged("Saw", {2, 5});
    object.GetTransform().SetPosition({2, 5, 3});
    auto& saw = object.AddComponent<SawHorizontal>();
    saw.movementDistance = 1;
    saw.speed = GetParam().speed;
    saw.movingAbove = GetParam().movingAbove;
    world.MakeLive({&object});
    EXPECT_EQ(saw.AboveEdge, 6);
    EXPECT_EQ(saw.BelowEdge, 4);
    std::vector<float> heights;
    for (std::size_t i = 0; i < GetParam().heights.size(); ++i) {
        Frames(1, 0.25);
        heights.push_back(object.GetTransform().Position().y);
    }
    EXPECT_EQ(heights, GetParam().heights);
    EXPECT_EQ(object.GetTransform().Position().x, 2);
    EXPECT_EQ(object.GetTransform().Position().z, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Saw, SawPath,
    ::testing::Values(SawCase{"DownFirstByDefault", false, 1, {4.75f, 4.5f, 4.25f, 4, 4, 4.25f}},
                      SawCase{"UpWhenToldSo", true, 1, {5.25f, 5.5f, 5.75f, 6, 6, 5.75f}},
                      SawCase{"OvershootsByAtMostOneStep", false, 1.5f, {4.625f, 4.25f, 3.875f, 3.875f, 4.25f}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- swinging blade ----

struct SwingCase {
    const char* name;
    float angle;      // degrees about z
    float spin;       // degrees per second before the frame
    float leftLimit;
    float after;      // degrees per second after it
};

void PrintTo(const SwingCase& c, std::ostream* os) { *os << c.name; }

class BladePush : public test::TrapWorld, public ::testing::WithParamInterface<SwingCase> {};

TEST_P(BladePush, RenewsTheSpeedOnlyInTheBandNextToHanging) {
    const SwingCase& c = GetParam();
    SceneObject& object = Staged("Blade", {0, 0});
    auto& body = object.AddComponent<Rigidbody2D>();
    body.bodyType = BodyType::Kinematic;
    object.AddComponent<AudioSource>().clip = test::Clip("swoosh");
    auto& blade = object.AddComponent<SwingBlade>();
    blade.speed = 100;
    blade.leftLimit = c.leftLimit;
    world.MakeLive({&object});
    Frames();
    EXPECT_FLOAT_EQ(body.AngularVelocity(), 100);  // set on start
    const int soundsBefore = Played("swoosh");
    object.GetTransform().SetEulerAngles({0, 0, c.angle});
    body.SetAngularVelocity(c.spin);
    Frames();  // turns by at most 3 degrees: still on the same side of every bound
    EXPECT_FLOAT_EQ(body.AngularVelocity(), c.after);
    EXPECT_EQ(Played("swoosh") - soundsBefore, c.after != c.spin ? 1 : 0);
}

// z = sin(angle / 2): 20 degrees is 0.17, 60 degrees is 0.5.
INSTANTIATE_TEST_SUITE_P(
    Blade, BladePush,
    ::testing::Values(SwingCase{"RightSlowGoingRight", 20, 50, 0.3f, 100},
                      SwingCase{"RightAlreadyFast", 20, 150, 0.3f, 150},
                      SwingCase{"RightGoingLeft", 20, -50, 0.3f, -50},
                      SwingCase{"RightPastTheBand", 60, 50, 0.3f, 50},
                      SwingCase{"LeftNeverWithTheDefaultLimit", -20, -50, 0.3f, -50},
                      SwingCase{"LeftWithANegativeLimit", -20, -50, -0.3f, -100},
                      SwingCase{"LeftPastANegativeLimit", -60, -50, -0.3f, -50},
                      SwingCase{"LeftGoingRight", -20, 50, -0.3f, 50}),
    [](const auto& info) { return std::string(info.param.name); });

class HingeTest : public test::TrapWorld {};

TEST_F(HingeTest, AHingedBladeSwingsToTheOtherSideAndBack) {
    SceneObject& object = Staged("Blade", {0, 0});
    object.GetTransform().SetEulerAngles({0, 0, 30});
    object.AddComponent<Rigidbody2D>().bodyType = BodyType::Kinematic;
    auto& hinge = object.AddComponent<PendulumHinge>();
    hinge.length = 2;
    world.MakeLive({&object});
    float lowest = 30, highestAfter = -90;
    bool crossed = false;
    for (int i = 0; i < 150; ++i) {  // 3 s: a 2-unit pendulum swings in about 2.9 s
        Frames();
        float angle = object.GetComponent<Rigidbody2D>()->Rotation();
        lowest = std::min(lowest, angle);
        crossed = crossed || angle < -25;
        if (crossed) highestAfter = std::max(highestAfter, angle);
    }
    EXPECT_NEAR(lowest, -30, 2);
    EXPECT_NEAR(highestAfter, 30, 2);
}

// ---- death zone ----

class DeadFallTest : public test::TrapWorld {
protected:
    DeadFallTest() : player(Player()) {}
    SceneObject& Pit(bool trigger) {
        SceneObject& object = Staged("Pit", {0, 0});
        object.AddComponent<BoxCollider2D>().size = {4, 1};
        object.GetComponent<BoxCollider2D>()->isTrigger = trigger;
        object.AddComponent<DeadFall>();
        world.MakeLive({&object});
        return object;
    }
    Health& player;
};

TEST_F(DeadFallTest, AStayKillsOnEveryCallbackAndLeavingOnceMore) {
    Pit(true);
    player.TakeDamage(1);
    ASSERT_TRUE(player.invulnerable);
    MoveTo(player.GetObject(), {0, 0});  // enter
    EXPECT_TRUE(player.dead);
    EXPECT_EQ(Played("death"), 1);
    Frames(5);                             // five stays, one step a frame
    EXPECT_EQ(Played("death"), 6);
    MoveTo(player.GetObject(), kAway);   // exit
    EXPECT_EQ(Played("death"), 7);
    Frames(5);
    EXPECT_EQ(Played("death"), 7);
}

TEST_F(DeadFallTest, ASolidPitKillsOnTheHit) {
    Pit(false);
    player.TakeDamage(1);
    player.GetObject().GetTransform().SetPosition({0, 3, 0});
    player.GetObject().GetComponent<Rigidbody2D>()->SetVelocity({0, -20});
    Frames(10);
    EXPECT_TRUE(player.dead);
    EXPECT_EQ(Played("death"), 1);
}

// ---- lever spikes ----

struct SpikeCase {
    const char* name;
    const char* tag;
    bool raised;
    float perHit;  // 0: harmless
};

void PrintTo(const SpikeCase& c, std::ostream* os) { *os << c.name; }

/// Spikes at the origin worked by a lever elsewhere; the creature has 0.5 s of invulnerability.
class LeverSpikes : public test::TrapWorld, public ::testing::WithParamInterface<SpikeCase> {
protected:
    LeverSpikes() {
        tuning->healthPlayer = 20;
        tuning->healthEnemy = 1000;
        SceneObject& leverObject = Staged("Lever", {20, 0});
        SceneObject& spikes = Staged("Spikes", {0, 0}, &leverObject);
        lever = &leverObject.AddComponent<AppearSpike>();
        lever->spike.Reset(&spikes);
        lever->collect.SetName("collect");
        SceneObject& object = TriggerBox("SpikeZone", {0, 0});
        trap = &object.AddComponent<DamageEnemyTrap>();
        trap->VarsValues.Reset(tuning);
        trap->appearSpike.Reset(lever);
        world.MakeLive({&leverObject, &object});
    }
    AppearSpike* lever = nullptr;
    DamageEnemyTrap* trap = nullptr;
};

TEST_P(LeverSpikes, HurtOnEntryEveryStayAndExitOnlyWhileRaised) {
    const SpikeCase& c = GetParam();
    Health& creature = Creature(c.tag);
    const float start = creature.currentHealth();
    if (c.raised) lever->Active();
    Frames();
    EXPECT_EQ(trap->active, c.raised);
    MoveTo(creature.GetObject(), {0, 0});  // entry
    EXPECT_EQ(creature.currentHealth(), start - c.perHit);
    Frames(60);  // 1.2 s of stays: a hit each time the 0.5 s invulnerability has ended
    EXPECT_EQ(creature.currentHealth(), start - 3 * c.perHit);
    // Lowered for a while, so the exit meets a creature open to harm; raised again just before.
    if (c.raised) lever->Active();
    Frames(30);
    if (c.raised) lever->Active();
    Frames();  // this frame's stays still see the spikes down; the copy comes after them
    const float beforeExit = creature.currentHealth();
    EXPECT_EQ(beforeExit, start - 3 * c.perHit);
    MoveTo(creature.GetObject(), kAway);  // exit
    EXPECT_EQ(creature.currentHealth(), beforeExit - c.perHit);
}

INSTANTIATE_TEST_SUITE_P(
    Spikes, LeverSpikes,
    ::testing::Values(SpikeCase{"LoweredSparePlayers", "Player", false, 0},
                      SpikeCase{"LoweredSpareEnemies", "Enemy", false, 0},
                      SpikeCase{"RaisedHurtPlayersByTheEnemyDamage", "Player", true, 2},
                      SpikeCase{"RaisedHurtEnemiesBy100", "Enemy", true, 100}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ember
