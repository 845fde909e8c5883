/*
 * Runs a ShakeCamera through whole frames and reads its effect off the FollowCamera and
 * CameraNoise that sit beside it on one object. The fixture builds player and camera in its
 * constructor, and a test that needs a stored size or assist writes it before its first Frames
 * call, because those are read when the shaker starts. CameraMove then begins a shake, and frames
 * of a chosen length show how far its amplitude has faded.
 */
#include <gtest/gtest.h>

#include "platform/core/tags.hpp"
#include "platform/render/camera_noise.hpp"
#include "platform/render/follow_camera.hpp"
#include "platform/store/store.hpp"
#include "player/shake_camera.hpp"
#include "save/store_keys.hpp"
#include "tests/support/game_world.hpp"

namespace ember::test {
namespace {

class ShakeCameraTest : public GameWorld {
protected:
    ShakeCameraTest() {
        player = &Make("Player", {3, 1, 0});
        player->SetTag(std::string(tags::kPlayer));
        SceneObject& camera = Make("FollowCam");
        follow = &camera.AddComponent<FollowCamera>();
        noise = &camera.AddComponent<CameraNoise>();
        shaker = &camera.AddComponent<ShakeCamera>();
    }
    Store& TheStore() { return runtime->GetStore(); }

    SceneObject* player = nullptr;
    FollowCamera* follow = nullptr;
    CameraNoise* noise = nullptr;
    ShakeCamera* shaker = nullptr;
};

TEST_F(ShakeCameraTest, OnStartFramesThePlayerAtTheStoredSize) {
    TheStore().SetFloat(keys::kFov, 12);
    Frames();
    EXPECT_EQ(follow->follow.Get(), &player->GetTransform());
    EXPECT_EQ(follow->lookAt.Get(), &player->GetTransform());
    EXPECT_FLOAT_EQ(shaker->sizeCamera, 12);
    EXPECT_FLOAT_EQ(follow->orthographicSize, 12);
    EXPECT_EQ(ShakeCamera::Instance.Get(), shaker);
    // The fixture never hands the player over, so the shaker has to find it by itself when it
    // starts.
    EXPECT_EQ(shaker->player.Get(), player);
}

TEST_F(ShakeCameraTest, WithoutAStoredZoomTheSizeIsTheReadableDefault) {
    Frames();
    EXPECT_FLOAT_EQ(follow->orthographicSize, defaults::kFov);
    EXPECT_FLOAT_EQ(defaults::kFov, 11);
}

TEST_F(ShakeCameraTest, AZoomChangedDuringTheLevelAppliesOnTheNextFrame) {
    Frames();
    TheStore().SetFloat(keys::kFov, 18.5f);
    Frames();
    EXPECT_FLOAT_EQ(follow->orthographicSize, 18.5f);
    EXPECT_FLOAT_EQ(shaker->sizeCamera, defaults::kFov);  // the size read on start stays as it was
}

TEST_F(ShakeCameraTest, AShakeFadesLinearlyToStillOverItsLength) {
    Frames();
    shaker->CameraMove(5, 5, 0.5f);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 5);
    EXPECT_FLOAT_EQ(noise->frequencyGain, 5);
    // Frames of 0.1 s: the amplitude loses a fifth of 5 each frame and stays at 0 once done.
    const float expected[] = {4, 3, 2, 1, 0, 0, 0};
    for (float gain : expected) {
        Frames(1, 0.1);
        EXPECT_NEAR(noise->amplitudeGain, gain, 1e-4f);
    }
    EXPECT_FLOAT_EQ(noise->frequencyGain, 5);  // the frequency keeps its last value
}

TEST_F(ShakeCameraTest, TheCalmScreenAssistKeepsAQuarterOfEachShake) {
    TheStore().SetInt(keys::kAssistCalm, 1);
    Frames();
    shaker->CameraMove(5, 5, 0.5f);
    // A quarter of 5 is 1.25; after 0.25 s of the 0.5 s half of that is left, 0.625.
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 1.25f);
    Frames(1, 0.25);
    EXPECT_NEAR(noise->amplitudeGain, 0.625f, 1e-4f);
}

TEST_F(ShakeCameraTest, ANewShakeReplacesTheOneUnderWay) {
    Frames();
    shaker->CameraMove(5, 5, 0.5f);
    // Two frames bring the first shake down to 3, so restarting at 2 shows that a weaker shake
    // also replaces a stronger one.
    Frames(2, 0.1);
    shaker->CameraMove(2, 1, 1);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 2);
    EXPECT_FLOAT_EQ(noise->frequencyGain, 1);
    EXPECT_FLOAT_EQ(shaker->totalTimeMovement, 1);
    Frames(1, 0.1);
    EXPECT_NEAR(noise->amplitudeGain, 1.8f, 1e-4f);
    Frames(9, 0.1);
    EXPECT_NEAR(noise->amplitudeGain, 0, 1e-4f);
}

TEST_F(ShakeCameraTest, AShakeOfNoLengthLeavesTheCameraStill) {
    Frames();
    // A length of 0 gives the fade nothing to divide by: a 0 / 0 would reach the gain as NaN,
    // which fails both comparisons.
    shaker->CameraMove(3, 2, 0);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0);
    Frames(5, 0.1);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0);
}

TEST_F(ShakeCameraTest, TheInstanceReadsEmptyOnceTheShakerIsGone) {
    Frames();
    // From here the raw shaker pointer must not be used; only the static Instance can tell that
    // its object is gone.
    W().Destroy(shaker->GetObject());
    Frames();
    EXPECT_FALSE(ShakeCamera::Instance);
}

}  // namespace
}  // namespace ember::test
