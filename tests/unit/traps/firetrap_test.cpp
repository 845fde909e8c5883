#include <gtest/gtest.h>

#include <vector>

#include "platform/render/animator.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "tests/unit/traps/trap_world.hpp"
#include "traps/firetrap.hpp"
#include "traps/firetrap2.hpp"

namespace ember {
namespace {

const Color kRed{1, 0, 0, 1};
const Color kWhite{1, 1, 1, 1};

/// A fire trap at the origin (warning 0.25 s, flame 2 s, 1 hit point a hit) with a pressure plate
/// at x 10 that fires it; frames of 1/16 s, so every wait ends on a frame.
class FiretrapTest : public test::TrapWorld {
protected:
    FiretrapTest() {
        SceneObject& object = TriggerBox("Firetrap", {0, 0});
        object.AddComponent<SpriteRenderer>();
        object.AddComponent<Animator>().controller = test::Controller({"activated"}, {});
        trap = &object.AddComponent<Firetrap>();
        trap->damage = 1;
        trap->activationDelay = 0.25f;
        trap->activeTime = 2;
        trap->fireTrapSound = test::Clip("fire");
        SceneObject& plateObject = TriggerBox("Plate", {10, 0});
        plate = &plateObject.AddComponent<Firetrap2>();
        plate->parent.Reset(&object);
        world.MakeLive({&object, &plateObject});
        player = &Player();
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 16 + 0.5), kSixteenth); }
    Color Tint() const { return trap->GetObject().GetComponent<SpriteRenderer>()->color; }
    bool FlameAnimation() const { return trap->GetObject().GetComponent<Animator>()->GetBool("activated"); }
    SceneObject& Body() { return player->GetObject(); }

    Firetrap* trap = nullptr;
    Firetrap2* plate = nullptr;
    Health* player = nullptr;
};

/// What one frame ended with.
struct Sample {
    bool burning;
    bool invulnerable;
    float health;
};

TEST_F(FiretrapTest, AStandingPlayerIsHurtWheneverTheInvulnerabilityEndsAndNotAfterLeaving) {
    MoveTo(Body(), {0, 0}, kSixteenth);
    std::vector<Sample> inside;
    for (int frame = 0; frame < 24; ++frame) {  // into the flame and 1.25 s of it
        Frames(1, kSixteenth);
        inside.push_back({trap->active, player->invulnerable, player->currentHealth()});
    }
    int hits = 0;
    for (std::size_t i = 1; i < inside.size(); ++i) {
        const bool hurt = inside[i].health < inside[i - 1].health;
        // The flame hits in the first frame that finds it burning and the player open to harm.
        EXPECT_EQ(hurt, inside[i - 1].burning && !inside[i - 1].invulnerable) << "frame " << i;
        if (hurt) {
            EXPECT_FLOAT_EQ(inside[i].health, inside[i - 1].health - 1);
        }
        hits += hurt;
    }
    EXPECT_GE(hits, 2);
    const float whenLeaving = player->currentHealth();
    MoveTo(Body(), kAway, kSixteenth);
    Seconds(0.5);  // still burning, and long past the invulnerability
    EXPECT_TRUE(trap->active);
    EXPECT_FALSE(player->invulnerable);
    EXPECT_EQ(player->currentHealth(), whenLeaving);
    EXPECT_FALSE(trap->playerHealth);
}

TEST_F(FiretrapTest, EnteringTheBurningFlameHurtsAtOnce) {
    MoveTo(Body(), {0, 0}, kSixteenth);
    MoveTo(Body(), kAway, kSixteenth);  // out again during the warning
    Seconds(1);
    ASSERT_TRUE(trap->active);
    ASSERT_EQ(player->currentHealth(), 10);
    MoveTo(Body(), {0, 0}, kSixteenth);
    EXPECT_EQ(player->currentHealth(), 9);
    EXPECT_TRUE(player->invulnerable);
}

TEST_F(FiretrapTest, ASecondEntryDuringTheWarningDoesNotRestartTheCycle) {
    MoveTo(Body(), {0, 0}, kSixteenth);  // the warning starts: the flame is due 0.25 s later
    EXPECT_TRUE(trap->triggered);
    EXPECT_EQ(Tint(), kRed);
    MoveTo(Body(), kAway, kSixteenth);
    MoveTo(Body(), {0, 0}, kSixteenth);  // in again, 0.125 s into the warning
    Frames(2, kSixteenth);
    EXPECT_TRUE(trap->active);  // on the first cycle's time, not 0.25 s after the second entry
    EXPECT_EQ(Tint(), kWhite);
    EXPECT_TRUE(FlameAnimation());
    MoveTo(Body(), kAway, kSixteenth);
    Seconds(2);
    EXPECT_FALSE(trap->active);
    EXPECT_FALSE(trap->triggered);
    EXPECT_FALSE(FlameAnimation());
    EXPECT_EQ(Played("fire"), 1);
}

TEST_F(FiretrapTest, TwoPlateStepsInOneCycleRunTwoOverlappingCycles) {
    MoveTo(Body(), {10, 0}, kSixteenth);  // cycle 1: flame from 0.25 s to 2.25 s
    MoveTo(Body(), kAway, kSixteenth);
    Seconds(0.875);
    MoveTo(Body(), {10, 0}, kSixteenth);  // cycle 2, at 1 s: flame from 1.25 s to 3.25 s
    EXPECT_TRUE(trap->active);
    EXPECT_EQ(Tint(), kRed);  // its warning tints the burning trap
    MoveTo(Body(), kAway, kSixteenth);
    Seconds(0.5);  // 1.5 s
    EXPECT_TRUE(trap->active);
    EXPECT_EQ(Tint(), kWhite);
    EXPECT_EQ(Played("fire"), 2);
    Seconds(1);  // 2.5 s: cycle 1 has put the flame out although cycle 2 still runs
    EXPECT_FALSE(trap->active);
    EXPECT_FALSE(trap->triggered);
    EXPECT_FALSE(FlameAnimation());
    // The plate's cycles never hand the player to the trap, and the player stood on the plate only.
    EXPECT_EQ(player->currentHealth(), 10);
    Seconds(1);  // 3.5 s: cycle 2's end changes nothing more
    EXPECT_FALSE(trap->active);
    EXPECT_EQ(Played("fire"), 2);
}

TEST_F(FiretrapTest, APlateStepDuringAWarningStillStartsAnotherCycle) {
    trap->StartRoutine(trap->ActivateFiretrap());
    MoveTo(Body(), {10, 0}, kSixteenth);
    Seconds(0.5);
    EXPECT_EQ(Played("fire"), 2);  // both lit, one frame apart
}

}  // namespace
}  // namespace ember
