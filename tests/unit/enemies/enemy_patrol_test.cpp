/*
 * Checks how a patrol walks its body between two edges, pauses, turns and reacts to being stopped
 * or disabled. Patrol() builds and wires everything, and the tests then advance single frames and
 * read the body's position and scale, the "moving" flag and the patrol's own fields. The positions
 * follow from steps of 0.04 units per frame.
 */
#include <gtest/gtest.h>

#include "enemies/enemy_patrol.hpp"
#include "tests/support/game_world.hpp"

namespace ember {
namespace {

/// A patrol between x -1 and 1 at 2 units per second, the body a child of the patrol's object with
/// scale (2, 2, 1). Each frame is 0.02 s, so a step is 0.04 units.
class PatrolTest : public test::GameWorld {
protected:
    PatrolTest() { StillLevel(); }
    // The body's height of 3 differs from that of the edges, so a test can see that walking leaves
    // y alone.
    EnemyPatrol& Patrol(float bodyX, bool movingLeft, float idleDuration, Vector3 bodyScale = {2, 2, 1}) {
        SceneObject& root = Staged("Goblin", {0, 0});
        SceneObject& body = Staged("Body", {bodyX, 3}, &root);
        body.GetTransform().SetLocalScale(bodyScale);
        anim = &body.AddComponent<Animator>();
        anim->controller = test::Controller({"moving"}, {});
        auto& patrol = root.AddComponent<EnemyPatrol>();
        SceneObject& left = Staged("Left", {-1, 0});
        SceneObject& right = Staged("Right", {1, 0});
        patrol.leftEdge.Reset(&left.GetTransform());
        patrol.rightEdge.Reset(&right.GetTransform());
        patrol.enemy.Reset(&body.GetTransform());
        patrol.anim.Reset(anim);
        patrol.speed = 2;
        patrol.movingLeft = movingLeft;
        patrol.idleDuration = idleDuration;
        // The body goes live with its parent; the edges are separate roots and have to be named.
        world.MakeLive({&root, &left, &right});
        return patrol;
    }
    float BodyX(const EnemyPatrol& patrol) const { return patrol.enemy->Position().x; }
    Vector3 BodyScale(const EnemyPatrol& patrol) const { return patrol.enemy->LocalScale(); }

    Animator* anim = nullptr;
};

TEST_F(PatrolTest, WalksTowardsItsEdgeFacingTheWayItGoes) {
    EnemyPatrol& patrol = Patrol(0, true, 0.5f);
    Frames();
    EXPECT_FLOAT_EQ(BodyX(patrol), -0.04f);
    // The x scale carries the direction: negative when walking left, with the size of the recorded
    // scale.
    EXPECT_EQ(BodyScale(patrol), Vector3(-2, 2, 1));
    EXPECT_TRUE(anim->GetBool("moving"));
    EXPECT_FLOAT_EQ(patrol.enemy->Position().y, 3);
}

TEST_F(PatrolTest, FacesByTheRecordedScaleWhateverItsSign) {
    EnemyPatrol& patrol = Patrol(0, false, 0.5f, {-2, 3, 1});
    // Already recorded before any frame has run. Its x of -2 counts by size alone, so walking
    // right gives +2.
    EXPECT_EQ(patrol.initScale, Vector3(-2, 3, 1));
    Frames();
    EXPECT_EQ(BodyScale(patrol), Vector3(2, 3, 1));
}

// The edge test comes before the step and lets a body exactly on the edge go on, so it ends at
// 1.04. Four paused frames make 0.08 s, still within 0.09 s; the fifth makes 0.10 s and turns it.
// The turning frame takes no step, so the way back to 1.0 starts one frame later.
TEST_F(PatrolTest, OnTheEdgeItWalksOnThenPausesStrictlyLongerThanTheIdleTime) {
    EnemyPatrol& patrol = Patrol(1, false, 0.09f);
    Frames();
    EXPECT_FLOAT_EQ(BodyX(patrol), 1.04f);
    for (int frame = 1; frame <= 4; ++frame) {
        Frames();
        EXPECT_FALSE(anim->GetBool("moving")) << "paused frame " << frame;
        EXPECT_FALSE(patrol.movingLeft) << "paused frame " << frame;
    }
    EXPECT_FLOAT_EQ(BodyX(patrol), 1.04f);
    Frames();  // 0.1 s paused: over the 0.09 s
    EXPECT_TRUE(patrol.movingLeft);
    EXPECT_TRUE(anim->GetBool("moving"));
    EXPECT_FLOAT_EQ(BodyX(patrol), 1.04f);
    Frames();
    EXPECT_FLOAT_EQ(BodyX(patrol), 1.0f);
    EXPECT_EQ(patrol.idleTimer, 0);
}

// The first frame adds 0.02 s, already more than 0, so the patrol turns at once but does not move
// until the next frame: -1.02 + 0.04 = -0.98.
TEST_F(PatrolTest, WithNoIdleTimeItTurnsOnTheFrameThatFindsItPast) {
    EnemyPatrol& patrol = Patrol(-1.02f, true, 0);
    Frames();
    EXPECT_FALSE(patrol.movingLeft);
    EXPECT_FLOAT_EQ(BodyX(patrol), -1.02f);
    Frames();
    EXPECT_FLOAT_EQ(BodyX(patrol), -0.98f);
    EXPECT_EQ(BodyScale(patrol), Vector3(2, 2, 1));
}

// Stopping is kept in isWalking, which enabling does not set again, unlike the plain disable in
// the next test. The body stays at the 0.04 of its one step.
TEST_F(PatrolTest, AStoppedPatrolStaysStoppedThroughADisableAndEnable) {
    EnemyPatrol& patrol = Patrol(0, false, 0.5f);
    Frames();
    patrol.StopWalking();
    EXPECT_FALSE(anim->GetBool("moving"));
    patrol.SetEnabled(false);
    patrol.SetEnabled(true);
    Frames(3);
    EXPECT_FALSE(patrol.isWalking);
    EXPECT_FLOAT_EQ(BodyX(patrol), 0.04f);
}

TEST_F(PatrolTest, DisablingStopsTheAnimationAndEnablingCarriesOn) {
    EnemyPatrol& patrol = Patrol(0, true, 0.5f);
    Frames();
    patrol.SetEnabled(false);
    EXPECT_FALSE(anim->GetBool("moving"));
    // Two frames while disabled add no distance, so the next step leads from -0.04 to -0.08.
    Frames(2);
    EXPECT_FLOAT_EQ(BodyX(patrol), -0.04f);
    patrol.SetEnabled(true);
    Frames();
    EXPECT_FLOAT_EQ(BodyX(patrol), -0.08f);
    EXPECT_TRUE(anim->GetBool("moving"));
}

}  // namespace
}  // namespace ember
