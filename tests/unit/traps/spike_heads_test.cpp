#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/audio_source.hpp"
#include "platform/core/transform.hpp"
#include "platform/render/animator.hpp"
#include "tests/unit/traps/trap_world.hpp"
#include "traps/spike_head2.hpp"
#include "traps/spikehead.hpp"

namespace ember {
namespace {

constexpr int kGround = 8;

/// A spike block at the origin looking 6 units along its axes, slamming at 12 units a second
/// (speed 2 times range 6) after a rest of half a second; frames of 1/16 s.
class SpikeheadTest : public test::TrapWorld {
protected:
    SpikeheadTest() {
        SceneObject& object = Staged("Spikehead", {0, 0});
        object.SetLayer(kZone);
        object.AddComponent<Rigidbody2D>().bodyType = BodyType::Kinematic;
        auto& box = object.AddComponent<BoxCollider2D>();
        box.size = {1.5f, 1.5f};
        box.isTrigger = true;
        object.AddComponent<Animator>().controller = test::Controller({"slam"}, {});
        head = &object.AddComponent<Spikehead>();
        head->anim.Reset(object.GetComponent<Animator>());
        head->VarsValues.Reset(tuning);
        head->speed = 2;
        head->range = 6;
        head->checkDelay = 0.5f;
        head->playerLayer = LayerMask::Of(10);
        head->sound = test::Clip("spike_hit");
        world.MakeLive({&object});
        player = &Player();
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 16 + 0.5), kSixteenth); }
    Vector3 At() const { return head->GetTransform().Position(); }

    Spikehead* head = nullptr;
    Health* player = nullptr;
};

TEST_F(SpikeheadTest, RestsForItsDelayThenSlamsAtThePlayerOnItsAxisAndNotOffIt) {
    // Off every axis: nothing, however long.
    MoveTo(player->GetObject(), {4, 3}, kSixteenth);
    Seconds(2);
    EXPECT_FALSE(head->attaking);
    // On the left axis, in range: it slams left.
    MoveTo(player->GetObject(), {-4, 0}, kSixteenth);
    EXPECT_TRUE(head->attaking);
    EXPECT_FLOAT_EQ(head->destination.x, -6);
    EXPECT_FLOAT_EQ(head->destination.y, 0);
    EXPECT_FLOAT_EQ(head->checkTimer, 0);
    Frames(1, kSixteenth);
    EXPECT_TRUE(head->anim->GetBool("slam")) << "the slam shows";
}

TEST_F(SpikeheadTest, APlayerInLineDuringTheRestIsNotAttackedUntilTheDelayHasPassed) {
    MoveTo(player->GetObject(), {0, -20}, kSixteenth);  // out of range below
    head->checkTimer = 0;
    MoveTo(player->GetObject(), {0, 4}, kSixteenth);
    Seconds(0.4375);  // 0.5 s in all: not more than the delay yet
    EXPECT_FALSE(head->attaking);
    Seconds(0.0625);
    EXPECT_TRUE(head->attaking);
    EXPECT_FLOAT_EQ(head->destination.y, 6);
}

TEST_F(SpikeheadTest, SeenOnTwoAxesRightWinsAndTheSlamEndsOnTheFirstTouchHurting) {
    // Two players stand in for one seen right and above at once: only the order matters.
    Health& other = Creature("Player", {0, 4});
    MoveTo(player->GetObject(), {4, 0}, kSixteenth);
    Seconds(0.5);
    ASSERT_TRUE(head->attaking);
    EXPECT_FLOAT_EQ(head->destination.x, 6);
    EXPECT_FLOAT_EQ(head->destination.y, 0);
    const float before = player->currentHealth();
    for (int frame = 0; frame < 16 && head->attaking; ++frame) Frames(1, kSixteenth);
    EXPECT_FALSE(head->attaking) << "stopped by the touch";
    EXPECT_FLOAT_EQ(player->currentHealth(), before - tuning->damageEnenemy);
    EXPECT_EQ(Played("spike_hit"), 1);
    EXPECT_GT(At().x, 2);
    EXPECT_LT(At().x, 4);
    (void)other;
}

TEST_F(SpikeheadTest, ASlamThatMeetsNothingGoesOnAndATurnedBlockSlamsTowardsThePlayer) {
    head->GetTransform().SetEulerAngles({0, 0, 90});  // its right is the world's up
    MoveTo(player->GetObject(), {0, 4}, kSixteenth);
    Seconds(0.5);
    ASSERT_TRUE(head->attaking);
    EXPECT_NEAR(head->destination.y, 6, 1e-4) << "seen along its turned right";
    MoveTo(player->GetObject(), kAway, kSixteenth);  // out of the way: nothing to stop it
    Seconds(3);
    EXPECT_TRUE(head->attaking);
    EXPECT_NEAR(At().x, 0, 1e-3);
    EXPECT_GT(At().y, 30) << "up, where the player was, and on";
}

// ---- the dropping head ----

class SpikeHead2Test : public test::TrapWorld {
protected:
    SpikeHead2Test() {
        Block("Floor", {0, -0.5f}, {20, 1}, kGround);
        SceneObject& object = Staged("SpikeHead", {0, 6});
        object.AddComponent<Rigidbody2D>().bodyType = BodyType::Kinematic;
        object.AddComponent<BoxCollider2D>().size = {1, 1};
        object.AddComponent<AudioSource>().clip = test::Clip("drop");
        head = &object.AddComponent<SpikeHead2>();
        head->VarsValues.Reset(tuning);
        head->groundLayer = LayerMask::Of(kGround);
        head->dropSpeed = 4;
        head->detectionDistance = 5;
        head->fireballSound.Reset(object.GetComponent<AudioSource>());
        world.MakeLive({&object});
        player = &Player({10, 0.5f});
    }
    float Y() const { return head->GetTransform().Position().y; }
    SpikeHead2* head = nullptr;
    Health* player = nullptr;
};

TEST_F(SpikeHead2Test, DropsWhenThePlayerComesNearGoesOnWhenItLeavesAndStaysWhereItLands) {
    Frames(10);
    EXPECT_FLOAT_EQ(Y(), 6) << "the player is 11.4 away";
    MoveTo(player->GetObject(), {3, 2.5f});  // 4.6 away
    EXPECT_TRUE(head->isDropping);
    MoveTo(player->GetObject(), {15, 0.5f});
    Frames(100);  // 2 s at 4 units a second: down it comes
    EXPECT_FALSE(head->isDropping);
    EXPECT_TRUE(head->landed);
    const float landedAt = Y();
    EXPECT_LT(landedAt, 0.5f + 0.1f);
    EXPECT_GT(landedAt, 0.4f);
    EXPECT_EQ(Played("drop"), 1);
    // The player lingering beside it does not draw it on into the floor.
    MoveTo(player->GetObject(), {2, 0.5f});
    Frames(50);
    EXPECT_FLOAT_EQ(Y(), landedAt);
    EXPECT_EQ(Played("drop"), 1) << "the drop sound plays once in the head's life";
}

TEST_F(SpikeHead2Test, HurtsThePlayerItHitsByTheDifficultysEnemyDamage) {
    MoveTo(player->GetObject(), {0, 1.5f});  // 4.5 under the head, in the air (no gravity here)
    const float before = player->currentHealth();
    Frames(80);
    EXPECT_FLOAT_EQ(player->currentHealth(), before - tuning->damageEnenemy);
    EXPECT_EQ(head->playerHealth.Get(), player);
}

}  // namespace
}  // namespace ember
