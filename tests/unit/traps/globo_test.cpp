/*
 * Steps balloons through frames of known length and checks where they are, then checks a watcher
 * that shows a reward object. The movement tests compare positions with hand-worked values: the
 * drift adds up frame by frame, while the bob depends on the game clock alone. The watcher tests
 * fill a list of balloons, switch them off, hide them or destroy them, run frames and read the
 * reward's own active flag.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/animator.hpp"
#include "traps/globo.hpp"
#include "traps/globo_handler.hpp"
#include "tests/support/game_world.hpp"

namespace ember::test {
namespace {

using TargetBalloonTest = GameWorld;

TEST_F(TargetBalloonTest, ItDriftsToEachEndOfItsRangeAndTurns) {
    Globo& globo = Make("Globo", {0, 3, 0}).AddComponent<Globo>();
    globo.horizontalRange = 0.5f;
    globo.amplitude = 0;
    // 0.2 a frame; it turns once at or past 0.5 from its start.
    const float xs[] = {0.2f, 0.4f, 0.6f, 0.4f, 0.2f, 0, -0.2f, -0.4f, -0.6f, -0.4f};
    // The direction is read after the frame's move, so the flip shows in the frame that
    // overshoots: frame 3 ends at 0.6 and already faces left.
    const bool right[] = {true, true, false, false, false, false, false, false, true, true};
    for (std::size_t i = 0; i < std::size(xs); ++i) {
        Frames(1, 0.2);
        EXPECT_NEAR(globo.GetTransform().Position().x, xs[i], 1e-4f) << "frame " << i + 1;
        EXPECT_EQ(globo.movingRight, right[i]) << "frame " << i + 1;
        EXPECT_FLOAT_EQ(globo.GetTransform().Position().y, 3);
    }
}

// The late balloon appears 0.7 s in, yet both must match 3 + sin(2t) * 1.5 with t taken from the
// game clock, not from their own start.
TEST_F(TargetBalloonTest, BalloonsOfOneFrequencyBobInStepWhateverTheirStart) {
    Globo& early = Make("Early", {0, 3, 0}).AddComponent<Globo>();
    early.frequency = 2;
    early.amplitude = 1.5f;
    Frames(7, 0.1);
    Globo& late = Make("Late", {10, 3, 0}).AddComponent<Globo>();
    late.frequency = 2;
    late.amplitude = 1.5f;
    for (int i = 0; i < 10; ++i) {
        Frames(1, 0.1);
        double t = W().Clock().GameTime();
        float expected = 3 + static_cast<float>(std::sin(t * 2)) * 1.5f;
        EXPECT_NEAR(early.GetTransform().Position().y, expected, 1e-4f);
        EXPECT_NEAR(late.GetTransform().Position().y, expected, 1e-4f);
    }
    EXPECT_EQ(late.startPos, Vector3(10, 3, 0));
}

TEST_F(TargetBalloonTest, ExplodeSetsTheBurstTriggerAndDeactivateSwitchesItOff) {
    SceneObject& object = Make("Globo", {0, 0, 0});
    Animator& animator = object.AddComponent<Animator>();
    animator.controller = TriggerController({"Explode"});
    Globo& globo = object.AddComponent<Globo>();
    Frames();
    globo.Explode();
    EXPECT_TRUE(animator.GetBool("Explode"));
    Frames(2);
    EXPECT_TRUE(object.ActiveSelf());  // it keeps drifting until the level data switches it off
    globo.Deactivate();
    EXPECT_FALSE(object.ActiveSelf());
}

// The reward starts switched off and the list starts empty, which the watcher takes as all gone.
class WatcherTest : public GameWorld {
protected:
    WatcherTest() {
        fourth = &Make("Reward");
        fourth->SetActive(false);
        watcher = &Make("Watcher").AddComponent<GloboHandler>();
        watcher->fourthObject = fourth;
    }
    // Call this before the first frame of a test, or the still empty list shows the reward.
    SceneObject& Watched(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject& balloon = Make(name, {0, 0, 0}, parent);
        watcher->objectsToCheck.push_back(&balloon);
        return balloon;
    }
    SceneObject* fourth = nullptr;
    GloboHandler* watcher = nullptr;
};

TEST_F(WatcherTest, TheRewardComesOnlyOnceNoWatchedBalloonIsOnItself) {
    SceneObject& a = Watched("A");
    SceneObject& b = Watched("B");
    Frames();
    EXPECT_FALSE(fourth->ActiveSelf());
    a.SetActive(false);
    Frames();
    EXPECT_FALSE(fourth->ActiveSelf());
    b.SetActive(false);
    Frames();
    EXPECT_TRUE(fourth->ActiveSelf());
    fourth->SetActive(false);
    Frames();
    EXPECT_TRUE(fourth->ActiveSelf());  // every frame from then on
}

// The child's own flag stays on when its group goes off, and that flag is what the watcher reads.
TEST_F(WatcherTest, ABalloonHiddenByItsParentStillCounts) {
    SceneObject& group = Make("Group");
    Watched("Inside", &group);
    group.SetActive(false);
    Frames(2);
    EXPECT_FALSE(fourth->ActiveSelf());
}

TEST_F(WatcherTest, EmptyAndDestroyedEntriesCountAsGone) {
    SceneObject& popped = Watched("Popped");
    watcher->objectsToCheck.push_back(nullptr);
    W().Destroy(popped);
    Frames(2);  // gone at the end of the first
    EXPECT_TRUE(fourth->ActiveSelf());
}

TEST_F(WatcherTest, AnEmptyListRewardsAtOnce) {
    Frames();
    EXPECT_TRUE(fourth->ActiveSelf());
}

}  // namespace
}  // namespace ember::test
