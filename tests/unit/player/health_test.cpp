/*
 * Drives the health component through hits, healing, falls, death and respawn, then checks the
 * pickup and the health bar that work with it. The fixture stores a difficulty and makes the
 * tuning object first, because a creature takes its hit points from them when it starts. Tests
 * mostly call the health methods directly, step time in sixteenths of a second, and read back
 * fields, animator flags, sprite colour and played sounds. The contact switch between layers 10
 * and 11 is shared by all creatures in a test's world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/enemy_patrol.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/image.hpp"
#include "player/health.hpp"
#include "player/health_collectible.hpp"
#include "player/healthbar.hpp"
#include "player/var_values.hpp"
#include "save/store_keys.hpp"
#include "tests/support/game_world.hpp"

namespace ember {
namespace {

constexpr double kSixteenth = 1.0 / 16;  // exact in binary, so flash boundaries land on frames
const Color kRed{1, 0, 0, 0.5f};
const Color kWhite{1, 1, 1, 1};

/// Stands in for the movement and attack components that death switches off.
class Switchable final : public Behaviour {};

class HealthTest : public test::GameWorld {
protected:
    HealthTest() {
        StillLevel();
        // Stored before the tuning object or any creature exists, so neither can start with
        // another difficulty. The expected numbers in the tests count from these values.
        store->SetInt(keys::kDificulty, dificulty::kExtreme);  // player 3, enemy 6, boss 30
        tuning = &world.CreateObject("Tuning").AddComponent<varValues>();
    }

    /// A creature with its health, switched-off components, sprite, animator and collider, live and
    /// started after one frame of 1/16 s.
    Health& Creature(const std::string& name, const std::string& tag,
                     const std::vector<std::string>& states = {"Idle"}) {
        // Staged, so that the tuning reference and the flash settings are in place before the
        // component starts and sets its hit points.
        SceneObject& object = Staged(name, {0, 0});
        object.SetTag(tag);
        object.AddComponent<SpriteRenderer>();
        object.AddComponent<BoxCollider2D>().size = {1, 1};
        // The parameters hurt and die are triggers; the tests read them with GetBool to see
        // whether they have been set.
        object.AddComponent<Animator>().controller = test::Controller({"grounded"}, {"hurt", "die"}, states);
        auto& health = object.AddComponent<Health>();
        health.VarsValues.Reset(tuning);
        // One second over two flashes gives 0.5 s a cycle, 0.25 s red and 0.25 s white, which is
        // four frames of 1/16 s each.
        health.iFramesDuration = 1;
        health.numberofFlashes = 2;
        health.hurtSound = test::Clip("hurt");
        health.deathSound = test::Clip("death");
        health.components.push_back(Ref<Behaviour>(&object.AddComponent<Switchable>()));
        world.MakeLive({&object});
        Frames(1, kSixteenth);
        return health;
    }
    // Looks at the first component alone, which is enough because Creature registers just one.
    static bool ComponentsOn(const Health& health) { return health.components.front()->Enabled(); }
    static Animator& AnimOf(const Health& health) { return *health.GetObject().GetComponent<Animator>(); }
    static Color ColourOf(const Health& health) {
        return health.GetObject().GetComponent<SpriteRenderer>()->color;
    }
    // The flag belongs to the physics world and a pair of layers, not to a creature, so one
    // creature's shield can change it for another.
    bool ContactsOff() const { return physics.IsLayerCollisionIgnored(10, 11); }

    varValues* tuning = nullptr;
};

struct StartCase {
    const char* tag;
    float expected;
};

class StartingHealth : public HealthTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartingHealth, ComesFromTheTuningByTag) {
    const Health& health = Creature("Creature", GetParam().tag);
    EXPECT_EQ(health.startingHealth, GetParam().expected);
    EXPECT_EQ(health.currentHealth(), GetParam().expected);
}

// Tags are matched by exact spelling: BOSS gets 30, while Boss, like Untagged, falls back to the
// player's 3.
INSTANTIATE_TEST_SUITE_P(Tags, StartingHealth,
                         ::testing::Values(StartCase{"Enemy", 6}, StartCase{"BOSS", 30},
                                           StartCase{"EnemyThrowable", 6}, StartCase{"Player", 3},
                                           StartCase{"Boss", 3}, StartCase{"Untagged", 3}));

// One hit on a fresh player with 3 hit points, and the state expected right after it.
struct DamageCase {
    const char* name;
    float damage;
    float health;
    bool dead;
    bool invulnerable;  // a surviving hit, healing ones included
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DamageCase. Failure messages then show the case's name instead of raw bytes.
void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

class OneHit : public HealthTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(OneHit, ClampsAndDecidesBetweenHurtAndDead) {
    const DamageCase& c = GetParam();
    Health& health = Creature("Player", "Player");
    health.TakeDamage(c.damage);
    EXPECT_EQ(health.currentHealth(), c.health);
    EXPECT_EQ(health.dead, c.dead);
    EXPECT_EQ(health.invulnerable, c.invulnerable);
    // A hit that is survived switches contacts off together with the shield; a killing hit does
    // neither.
    EXPECT_EQ(ContactsOff(), c.invulnerable);
    EXPECT_EQ(AnimOf(health).GetBool("hurt"), !c.dead);
    EXPECT_EQ(AnimOf(health).GetBool("die"), c.dead);
    EXPECT_EQ(ComponentsOn(health), !c.dead);
    // Sounds are read after a frame has run, here and in the other tests. The exact list also
    // proves that a killing hit does not play the hurt sound first.
    Frames();
    EXPECT_EQ(Sounds(), std::vector<std::string>{c.dead ? "death" : "hurt"});
}

// Damage of 5 would leave -2 and is raised to 0; damage of -2 would give 5 and is cut to 3. The
// healing hit still takes the hurt path, shield included.
INSTANTIATE_TEST_SUITE_P(Damage, OneHit,
                         ::testing::Values(DamageCase{"Graze", 1, 2, false, true},
                                           DamageCase{"Fraction", 2.5f, 0.5f, false, true},
                                           DamageCase{"ExactlyAllIsDeath", 3, 0, true, false},
                                           DamageCase{"MoreThanAllClampsToZero", 5, 0, true, false},
                                           DamageCase{"NegativeHealsButNotAboveStart", -2, 3, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HealthTest, ASecondHitDuringTheInvulnerabilityDoesNothing) {
    Health& health = Creature("Player", "Player");
    health.TakeDamage(1);
    // Three frames are 3/16 s, well inside the one-second shield, so health stays at 3 - 1 = 2.
    Frames(3, kSixteenth);
    health.TakeDamage(1);
    EXPECT_EQ(health.currentHealth(), 2);
}

TEST_F(HealthTest, TheDeathStepsRunOncePerDeath) {
    Health& health = Creature("Player", "Player");
    health.TakeDamage(3);
    Frames();
    // A killing hit leaves no shield, so it is the dead state that has to stop this second call.
    // Fall differs: it repeats its steps on every call.
    health.TakeDamage(3);
    Frames();
    EXPECT_EQ(Sounds(), std::vector<std::string>{"death"});
}

TEST_F(HealthTest, TwoFlashesOverOneSecondThenHurtableAgain) {
    Health& health = Creature("Player", "Player");
    health.TakeDamage(1);
    // Colour, invulnerability and the layer switch after each 1/16 s frame from the hit.
    std::vector<Color> colours;
    std::vector<bool> shielded, contactsOff;
    // Seventeen frames reach 1.0625 s, one frame beyond the end of the shield.
    for (int frame = 1; frame <= 17; ++frame) {
        Frames(1, kSixteenth);
        colours.push_back(ColourOf(health));
        shielded.push_back(health.invulnerable);
        contactsOff.push_back(ContactsOff());
    }
    for (int frame = 1; frame <= 17; ++frame) {
        const double t = frame * kSixteenth;
        // Red covers the first half of each cycle. A frame landing on a boundary already shows the
        // new colour: frame 4, at 0.25 s, is white and frame 8, at 0.5 s, is red again.
        const Color expected = (t < 0.25 || (t >= 0.5 && t < 0.75)) ? kRed : kWhite;
        EXPECT_EQ(colours[frame - 1], expected) << "at " << t << " s";
        EXPECT_EQ(shielded[frame - 1], t < 1.0) << "at " << t << " s";
        EXPECT_EQ(contactsOff[frame - 1], t < 1.0) << "at " << t << " s";
    }
    health.TakeDamage(1);
    EXPECT_EQ(health.currentHealth(), 1);
}

TEST_F(HealthTest, TheCalmScreenAssistHoldsOneSoftTintForTheSameTime) {
    // Set before the creature exists, so the assist is already on when the hit starts the effect.
    store->SetInt(keys::kAssistCalm, 1);
    Health& health = Creature("Player", "Player");
    health.TakeDamage(1);
    for (int frame = 1; frame <= 17; ++frame) {
        Frames(1, kSixteenth);
        const double t = frame * kSixteenth;
        // The tint's exact value is left open: it has to differ from red throughout, and from
        // white until 1 s.
        EXPECT_NE(ColourOf(health), kRed) << "at " << t << " s";
        EXPECT_EQ(ColourOf(health) == kWhite, t >= 1.0) << "at " << t << " s";
        EXPECT_EQ(health.invulnerable, t < 1.0) << "at " << t << " s";
    }
}

TEST_F(HealthTest, AFractionalFlashCountAddsAWholeCycle) {
    Health& health = Creature("Player", "Player");
    // The flash count also divides the time: 1 / 1.5 is 2/3 s a cycle, half of it red. Cycles 0
    // and 1 both start below 1.5, so two run in full and the shield lasts about 4/3 s instead of 1
    // s.
    health.numberofFlashes = 1.5f;  // two red-white cycles of 2/3 s
    health.TakeDamage(1);
    int redRuns = 0;
    double shieldEnds = 0;
    bool wasRed = true;
    // Forty frames are 2.5 s, well beyond the latest end allowed below, about 1.58 s.
    for (int frame = 1; frame <= 40; ++frame) {
        Frames(1, kSixteenth);
        const bool red = ColourOf(health) == kRed;
        if (red && !wasRed) ++redRuns;
        wasRed = red;
        // Zero means that the end has not been seen yet; a real end cannot be zero, as the first
        // frame is already at 1/16 s.
        if (!health.invulnerable && shieldEnds == 0) shieldEnds = frame * kSixteenth;
    }
    EXPECT_EQ(redRuns + 1, 2);  // the first red began with the hit
    // Four waits of 1/3 s, each ending on a 1/16 s frame.
    EXPECT_GT(shieldEnds, 4.0 / 3);
    // Each wait may overrun by up to one frame. If each starts on the frame that ended the one
    // before, 1/3 s takes 6 frames, or 0.375 s, and the four make 1.5 s.
    EXPECT_LE(shieldEnds, 4 * (1.0 / 3 + kSixteenth));
    EXPECT_FALSE(ContactsOff());
}

TEST_F(HealthTest, TheFirstInvulnerabilityToEndSwitchesContactsBackOnForEveryone) {
    Health& player = Creature("Player", "Player");
    Health& enemy = Creature("Bat", "Enemy");
    player.TakeDamage(1);
    Frames(8, kSixteenth);  // 0.5 s
    enemy.TakeDamage(1);
    Frames(8, kSixteenth);  // 1 s: the player's ends
    EXPECT_FALSE(player.invulnerable);
    EXPECT_TRUE(enemy.invulnerable);
    // The layer switch is a single flag, not a count of shields: the player's routine turns
    // contacts back on at 1 s although the enemy's shield lasts until 1.5 s.
    EXPECT_FALSE(ContactsOff());
    Frames(8, kSixteenth);  // 1.5 s: the enemy's ends
    EXPECT_FALSE(enemy.invulnerable);
    EXPECT_FALSE(ContactsOff());
}

TEST_F(HealthTest, OnOneObjectTheFirstRoutineToEndClearsItsShield) {
    Health& health = Creature("Player", "Player");
    health.TakeDamage(1);
    Frames(8, kSixteenth);
    health.Fall();
    health.Respawn();  // a second routine, 0.5 s behind the first
    // This reaches 1 s after the hit but only 0.5 s after Respawn. Both routines write the same
    // invulnerable field, so the older one clears it for both.
    Frames(8, kSixteenth);
    EXPECT_FALSE(health.invulnerable);
    health.TakeDamage(1);
    // Respawn had put health back to 3, so this hit leaves 2.
    EXPECT_EQ(health.currentHealth(), 2);
    EXPECT_TRUE(health.invulnerable);
}

TEST_F(HealthTest, FallKillsThroughTheShieldAndLeavesHealthAlone) {
    Health& health = Creature("Player", "Player");
    health.TakeDamage(1);
    health.Fall();
    EXPECT_TRUE(health.dead);
    // Fall sets the dead flag without touching hit points, so a dead creature can still have
    // health above zero. Code that needs to know about death has to read the flag.
    EXPECT_EQ(health.currentHealth(), 2);
    EXPECT_FALSE(ComponentsOn(health));
    EXPECT_TRUE(AnimOf(health).GetBool("grounded"));
    EXPECT_TRUE(AnimOf(health).GetBool("die"));
    health.Fall();  // every call repeats the steps
    Frames();
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"hurt", "death", "death"}));
}

TEST_F(HealthTest, RespawnAfterAFallRestoresFullHealthAndAShield) {
    Health& health = Creature("Player", "Player");
    health.TakeDamage(1);
    // Twenty frames are 1.25 s, so the first shield is over and the one checked below must come
    // from Respawn.
    Frames(20, kSixteenth);  // past the hit's shield
    health.Fall();
    health.Respawn();
    EXPECT_EQ(health.currentHealth(), 3);
    EXPECT_FALSE(health.dead);
    EXPECT_TRUE(ComponentsOn(health));
    // Read before another frame runs, so Respawn itself must have cleared the trigger that Fall
    // set.
    EXPECT_FALSE(AnimOf(health).GetBool("die"));
    EXPECT_TRUE(health.invulnerable);
    Frames();
    EXPECT_EQ(AnimOf(health).CurrentStateName(), "Idle");
}

// Adding 5 to 3 is cut back to 3, and taking 4 from 3 stops at 0. Reaching zero this way makes
// current() false but runs none of the death steps.
TEST_F(HealthTest, AddHealthClampsToTheStart) {
    Health& health = Creature("Player", "Player");
    health.AddHealth(5);
    EXPECT_EQ(health.currentHealth(), 3);
    EXPECT_TRUE(health.current());
    health.AddHealth(-4);
    EXPECT_EQ(health.currentHealth(), 0);
    EXPECT_FALSE(health.current());
    EXPECT_FALSE(health.dead);  // not a hit
}

// The counterpart of EnemyDeath: a player keeps its collider, and grounded is set although the
// clip playing is Idle.
TEST_F(HealthTest, ADeadPlayerKeepsItsColliders) {
    Health& health = Creature("Player", "Player");
    health.TakeDamage(3);
    EXPECT_TRUE(health.GetObject().GetComponent<BoxCollider2D>()->Enabled());
    EXPECT_TRUE(AnimOf(health).GetBool("grounded"));
}

struct EnemyDeathCase {
    const char* clip;  // the one state's clip, playing when the enemy dies
    bool grounded;
};

class EnemyDeath : public HealthTest, public ::testing::WithParamInterface<EnemyDeathCase> {};

TEST_P(EnemyDeath, LosesItsCollidersStopsItsPatrolAndLandsOnlyFromGrounded) {
    Health& health = Creature("Bat", "Enemy", {GetParam().clip});
    EnemyPatrol& patrol = Make("Patrol", {0, 0}).AddComponent<EnemyPatrol>();
    // The edges lie on either side of the enemy at x 0, which leaves the patrol room to walk.
    patrol.leftEdge.Reset(&Make("Left", {-1, 0}).GetTransform());
    patrol.rightEdge.Reset(&Make("Right", {1, 0}).GetTransform());
    patrol.enemy.Reset(&health.GetTransform());
    health.enemyPatrol.Reset(&patrol);
    Frames();
    // Walking has to be under way first, or the check after the death would prove nothing.
    ASSERT_TRUE(patrol.isWalking);
    health.TakeDamage(10);
    EXPECT_FALSE(health.GetObject().GetComponent<BoxCollider2D>()->Enabled());
    EXPECT_FALSE(patrol.isWalking);
    // For an enemy the flag depends on the clip playing at death: grounded sets it, fly leaves it
    // off.
    EXPECT_EQ(AnimOf(health).GetBool("grounded"), GetParam().grounded);
}

INSTANTIATE_TEST_SUITE_P(Clips, EnemyDeath,
                         ::testing::Values(EnemyDeathCase{"grounded", true}, EnemyDeathCase{"fly", false}));

struct DeactivateCase {
    const char* tag;
    bool kept;  // switched off and left in the scene; otherwise destroyed
};

class Deactivate : public HealthTest, public ::testing::WithParamInterface<DeactivateCase> {};

TEST_P(Deactivate, ShowsTheStarsAndKeepsOnlyEnemiesAndBosses) {
    Health& health = Creature("Foe", GetParam().tag);
    health.GetTransform().SetPosition(Vector3(4, 2, 7));
    SceneObject& stars = Make("Stars", {0, 0});
    // Switched off first, so that only the call below can account for the stars being active.
    stars.SetActive(false);
    health.stars.Reset(&stars);
    // Called by its registered name through the type registry, so renaming the method or dropping
    // its registration fails here.
    ASSERT_EQ(CallMethodByName(health, "Deactivate"), "");
    Frames();
    EXPECT_TRUE(stars.ActiveSelf());
    // The stars take the foe's x and y but lie at z 0, not at the foe's 7.
    EXPECT_EQ(stars.GetTransform().Position(), Vector3(4, 2, 0));
    // The lookup also finds objects that are switched off, so null here means that the foe was
    // destroyed.
    SceneObject* foe = world.FindByPath("Foe");
    EXPECT_EQ(foe != nullptr, GetParam().kept);
    if (foe) {
        EXPECT_FALSE(foe->ActiveSelf());
    }
}

// The spelling that counts here is Boss, while the starting health of 30 goes with BOSS. Each tag
// gets just one of the two behaviours.
INSTANTIATE_TEST_SUITE_P(Tags, Deactivate,
                         ::testing::Values(DeactivateCase{"Enemy", true}, DeactivateCase{"Boss", true},
                                           DeactivateCase{"BOSS", false},
                                           DeactivateCase{"EnemyThrowable", false}));

class PickupTest : public HealthTest {
protected:
    // The pickup gets no collider of its own; the tests call OnTriggerEnter by hand with the
    // collider of whoever touches it.
    HealthCollectible& Pickup() {
        SceneObject& object = Make("Heart", {0, 0});
        auto& pickup = object.AddComponent<HealthCollectible>();
        pickup.healthValue = 2;
        pickup.pickupSound = test::Clip("pickup");
        return pickup;
    }
    static Collider& ColliderOf(Health& health) { return *health.GetObject().GetComponent<BoxCollider2D>(); }
};

TEST_F(PickupTest, HealsAHurtPlayerUpToTheStartAndGoes) {
    Health& player = Creature("Player", "Player");
    player.TakeDamage(1);
    Pickup().OnTriggerEnter(ColliderOf(player));
    Frames();
    // The heart is worth 2, but 2 + 2 is cut back to the starting 3.
    EXPECT_EQ(player.currentHealth(), 3);
    EXPECT_EQ(world.FindByPath("Heart"), nullptr);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"hurt", "pickup"}));
}

TEST_F(PickupTest, StaysWhenThePlayerIsWholeOrTheToucherIsNoPlayer) {
    Health& player = Creature("Player", "Player");
    Health& enemy = Creature("Bat", "Enemy");
    // The enemy is hurt, at 5 of 6, so it is refused for its tag and not for being at full health.
    enemy.TakeDamage(1);
    HealthCollectible& pickup = Pickup();
    pickup.OnTriggerEnter(ColliderOf(player));
    pickup.OnTriggerEnter(ColliderOf(enemy));
    Frames();
    EXPECT_NE(world.FindByPath("Heart"), nullptr);
    EXPECT_EQ(enemy.currentHealth(), 5);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"hurt"});
}

TEST_F(HealthTest, TheBarShowsTheEquippedSkinsHealthOutOfTen) {
    store->SetInt(keys::kEquipedSkin, 1);
    Health& other = Creature("Player0", "Player");
    Health& equipped = Creature("Player1", "Player");
    SceneObject& bar = Staged("Bar", {0, 0});
    auto& healthbar = bar.AddComponent<Healthbar>();
    auto& total = Staged("Total", {0, 0}, &bar).AddComponent<Image>();
    auto& current = Staged("Current", {0, 0}, &bar).AddComponent<Image>();
    healthbar.totalhealthbar.Reset(&total);
    healthbar.currenthealBar.Reset(&current);
    // The equipped skin's number is the index into this list, so the order matters: skin 1 picks
    // the second entry.
    healthbar.player = {Ref<SceneObject>(&other.GetObject()), Ref<SceneObject>(&equipped.GetObject())};
    world.MakeLive({&bar});
    Frames();
    // Both players start with 3 hit points, so the fill alone could not yet tell which one was
    // picked.
    EXPECT_EQ(healthbar.playerHealth.Get(), &equipped);
    EXPECT_FLOAT_EQ(total.FillFraction(), 0.3f);
    equipped.TakeDamage(1);
    Frames();
    EXPECT_FLOAT_EQ(current.FillFraction(), 0.2f);
    // Damage moves only the current bar, to 2 of 10; the total keeps showing the maximum.
    EXPECT_FLOAT_EQ(total.FillFraction(), 0.3f);
}

TEST_F(HealthTest, TheBarStartedBeforeThePlayersHealthStillShowsTheMaximum) {
    // As in a level scene, where the canvas comes before the map's player: the bar's start call
    // runs while the player's Health has not set its hit points yet.
    SceneObject& bar = Staged("Bar", {0, 0});
    auto& healthbar = bar.AddComponent<Healthbar>();
    auto& total = Staged("Total", {0, 0}, &bar).AddComponent<Image>();
    auto& current = Staged("Current", {0, 0}, &bar).AddComponent<Image>();
    healthbar.totalhealthbar.Reset(&total);
    healthbar.currenthealBar.Reset(&current);
    // Built by hand because Creature would make the player live and run a frame, setting its hit
    // points before the bar starts.
    SceneObject& player = Staged("Player", {0, 0});
    player.SetTag("Player");
    auto& health = player.AddComponent<Health>();
    health.VarsValues.Reset(tuning);
    healthbar.player = {Ref<SceneObject>(&player)};
    // The bar comes first in the list so that it starts ahead of the player's health.
    world.MakeLive({&bar, &player});
    Frames();
    EXPECT_FLOAT_EQ(total.FillFraction(), 0.3f) << "the maximum, 3 of 10";
    EXPECT_FLOAT_EQ(current.FillFraction(), 0.3f) << "full health fills every framed slot";
}

}  // namespace
}  // namespace ember
