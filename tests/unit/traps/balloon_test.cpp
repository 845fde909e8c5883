#include <gtest/gtest.h>

#include <set>

#include "platform/render/animator.hpp"
#include "traps/balloon.hpp"
#include "traps/balloon_player.hpp"
#include "tests/support/game_world.hpp"

namespace ember::test {
namespace {

/// A source at (5, 2, 3) releasing balloons between x 2 and x 9.
class BalloonSourceTest : public GameWorld {
protected:
    BalloonSourceTest() {
        SceneObject& balloon = Make("RisingBalloon", {0, 0, 0}, &Templates());
        balloon.AddComponent<BalloonPlayer>();
        SceneObject& object = Staged("Source", {5, 2, 3});
        source = &object.AddComponent<Balloon>();
        source->balloonPrefab = &balloon;
        source->left = &Make("Left", {2, 7, 0}).GetTransform();
        source->right = &Make("Right", {9, -4, 0}).GetTransform();
        source->balloonSpeed = 2;
    }
    /// Balloons not seen before, by id.
    std::vector<BalloonPlayer*> NewBalloons() {
        std::vector<BalloonPlayer*> fresh;
        for (BalloonPlayer* balloon : W().FindAll<BalloonPlayer>()) {
            if (seen_.insert(balloon->InstanceId()).second) fresh.push_back(balloon);
        }
        return fresh;
    }

    Balloon* source = nullptr;

private:
    std::set<std::int64_t> seen_;
};

TEST_F(BalloonSourceTest, BalloonsAppearBetweenTheMarkersAtTheSourcesHeight) {
    Live();
    int released = 0;
    for (int frame = 0; frame < 400; ++frame) {
        Frames(1, 0.05);
        for (BalloonPlayer* balloon : NewBalloons()) {
            ++released;
            Vector3 at = balloon->GetTransform().Position();
            EXPECT_GE(at.x, 2);
            EXPECT_LE(at.x, 9);
            EXPECT_FLOAT_EQ(at.y, 2);  // made during a frame call: it climbs from the next frame on
            EXPECT_FLOAT_EQ(at.z, 0);
            EXPECT_FLOAT_EQ(balloon->speed, 2);
            EXPECT_EQ(balloon->GetTransform().Parent(), nullptr);
        }
        EXPECT_GE(source->distanceToNextBalloon, 1);
        EXPECT_LE(source->distanceToNextBalloon, 3);
    }
    // 20 s with waits of 1 to 3 s.
    EXPECT_GE(released, 7);
    EXPECT_LE(released, 21);
}

TEST_F(BalloonSourceTest, ABalloonLeavesOnceTheWaitIsStrictlyOver) {
    source->minDistance = source->maxDistance = 1;
    Live();
    std::vector<int> releaseFrames;
    for (int frame = 1; frame <= 12; ++frame) {
        Frames(1, 0.25);
        if (!NewBalloons().empty()) releaseFrames.push_back(frame);
    }
    // The first at once (3 s since the last of none); then 1.0 s is not yet past a wait of 1.
    EXPECT_EQ(releaseFrames, (std::vector<int>{1, 6, 11}));
}

TEST_F(BalloonSourceTest, MarkersGivenTheWrongWayRoundStillBoundTheBalloons) {
    std::swap(source->left, source->right);
    Live();
    for (int frame = 0; frame < 100; ++frame) {
        Frames(1, 0.1);
        for (BalloonPlayer* balloon : NewBalloons()) {
            EXPECT_GE(balloon->GetTransform().Position().x, 2);
            EXPECT_LE(balloon->GetTransform().Position().x, 9);
        }
    }
}

class RisingBalloonTest : public GameWorld {
protected:
    RisingBalloonTest() {
        SceneObject& object = Staged("Balloon", {1, 0, 0});
        animator = &object.AddComponent<Animator>();
        animator->controller = TriggerController({"Explode"});
        balloon = &object.AddComponent<BalloonPlayer>();
        balloon->speed = 2;
        balloon->time = 1;
        Live();
    }
    Animator* animator = nullptr;
    BalloonPlayer* balloon = nullptr;
};

TEST_F(RisingBalloonTest, ItClimbsBurstsAfterItsTimeAndGoesASecondLater) {
    Ref<SceneObject> object = &balloon->GetObject();
    // Frames of 0.25 s: started in frame 1 at 0.25 s, it bursts at 1.25 s (frame 5) and is removed
    // at 2.25 s (frame 9).
    Frames(4, 0.25);
    EXPECT_FALSE(animator->GetBool("Explode"));
    EXPECT_FLOAT_EQ(object->GetTransform().Position().y, 2);
    Frames(1, 0.25);
    EXPECT_TRUE(animator->GetBool("Explode"));
    EXPECT_TRUE(balloon->IsInvoking("Explode2"));
    Frames(3, 0.25);
    ASSERT_TRUE(object);
    EXPECT_FLOAT_EQ(object->GetTransform().Position().y, 4);  // still climbing while it bursts
    Frames(1, 0.25);
    EXPECT_FALSE(object);
}

}  // namespace
}  // namespace ember::test
