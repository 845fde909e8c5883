/*
 * Runs three camera components in a live test world: one follows the player's x, one moves by
 * arrow keys between two clamps, and one fits a box to the camera's view. The fixtures build the
 * objects in their constructors; tests then set fields, move the player or queue keys, and run
 * frames before reading positions back.
 */
#include <gtest/gtest.h>

#include "platform/core/tags.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/render/camera.hpp"
#include "player/camara_parallax.hpp"
#include "player/camer_controller.hpp"
#include "player/camera_controller.hpp"
#include "tests/support/game_world.hpp"

namespace ember::test {
namespace {

class CameraControllerTest : public GameWorld {
protected:
    CameraControllerTest() {
        // Player and camera start at different x values, so following (x 3) can be told from
        // staying put (x 0).
        player = &Make("Player", {3, 1, 0});
        player->SetTag(std::string(tags::kPlayer));
        camera = &Make("Main Camera", {0, 4, -10});
        controller = &camera->AddComponent<CameraController>();
    }
    SceneObject* player = nullptr;
    SceneObject* camera = nullptr;
    CameraController* controller = nullptr;
};

TEST_F(CameraControllerTest, TheCameraTracksThePlayerSidewaysOnly) {
    Frames();
    EXPECT_EQ(controller->player.Get(), player);
    // Height and depth change along with x, so a controller that copied y or z as well would fail.
    const Vector3 playerPositions[] = {{3, 1, 0}, {-7.5f, 20, 0}, {42, -3, 5}};
    for (const Vector3& at : playerPositions) {
        player->GetTransform().SetPosition(at);
        Frames();
        Vector3 position = camera->GetTransform().Position();
        EXPECT_FLOAT_EQ(position.x, at.x);
        EXPECT_FLOAT_EQ(position.y, 4);
        EXPECT_FLOAT_EQ(position.z, -10);
    }
}

TEST_F(CameraControllerTest, MovingToANewRoomTakesTheRoomsXAndLeavesTheCamera) {
    Frames();
    SceneObject& room = Make("Room2", {36, 9, 0});
    controller->MoveToNewRoom(room.GetTransform());
    // The room's x is stored at once, yet the next frame still puts the camera at the player's 3.
    EXPECT_FLOAT_EQ(controller->currentPosX, 36);
    Frames();
    EXPECT_FLOAT_EQ(camera->GetTransform().Position().x, 3);
}

TEST_F(CameraControllerTest, LookAheadEasesTowardsThePlayersFacing) {
    controller->aheadDistance = 2;
    controller->cameraSpeed = 5;  // a tenth of the gap per 0.02 s frame
    Frames();
    EXPECT_NEAR(controller->lookAhead, 0.2f, 1e-5f);
    player->GetTransform().SetLocalScale({-1, 1, 1});
    Frames();
    // Facing left turns the target to -2, so the value goes from 0.2 to -0.02. The camera's x
    // stays 3: the look-ahead is not added to it.
    EXPECT_NEAR(controller->lookAhead, 0.2f + (-2 - 0.2f) * 0.1f, 1e-5f);
    EXPECT_FLOAT_EQ(camera->GetTransform().Position().x, 3);
}

TEST_F(CameraControllerTest, WithoutAPlayerTheCameraStays) {
    // The tag goes before the first frame, so the controller never gets to find a player.
    player->SetTag("Untagged");
    Frames(3);
    EXPECT_FLOAT_EQ(camera->GetTransform().Position().x, 0);
}

class CamerControllerTest : public GameWorld {
protected:
    static constexpr double kQuarter = 0.25;  // with speed 1, a step of exactly 0.25

    CamerControllerTest() {
        mover = &Make("Camera", {2, 0, -10}).AddComponent<CamerController>();
        mover->speed = 1;
        // Both clamps lie off the quarter-unit grid that starts at 2, so no position ever equals a
        // clamp.
        mover->clampLeft = -1.1f;
        mover->clampRight = 2.9f;
    }
    void Key(const char* name, KeyEvent::Kind kind) { queued.next.keys.push_back({name, kind}); }
    float X() const { return mover->GetTransform().Position().x; }
    CamerController* mover = nullptr;
};

TEST_F(CamerControllerTest, ArrowKeysMoveItUntilItIsPastItsClamps) {
    Key("Right", KeyEvent::Kind::Down);
    Frames(3, kQuarter);
    EXPECT_FLOAT_EQ(X(), 2.75f);
    Frames(3, kQuarter);
    EXPECT_FLOAT_EQ(X(), 3.0f);  // the step from below the clamp ends past it; then it stops
    Key("Right", KeyEvent::Kind::Up);
    Key("Left", KeyEvent::Kind::Down);
    // From 3 to -1.25 takes 17 steps, the last one from -1, still inside the clamp; the other 13
    // frames must not move it.
    Frames(30, kQuarter);
    EXPECT_FLOAT_EQ(X(), -1.25f);
    EXPECT_FLOAT_EQ(mover->cameraX, 2);
}

TEST_F(CamerControllerTest, BothArrowsTogetherCancelOut) {
    Key("Right", KeyEvent::Kind::Down);
    Key("Left", KeyEvent::Kind::Down);
    Frames(2, kQuarter);
    EXPECT_FLOAT_EQ(X(), 2);
}

TEST_F(CamerControllerTest, HoldingSpaceLogsTheStartingX) {
    Frames();
    Key("Space", KeyEvent::Kind::Down);
    Frames(2);
    int lines = 0;
    for (const LogEntry& entry : log.Entries()) lines += entry.level == LogLevel::Info && entry.message == "2";
    EXPECT_EQ(lines, 2);
}

using CameraViewBoxTest = GameWorld;

TEST_F(CameraViewBoxTest, TheBoxMatchesTheCamerasVisibleArea) {
    SceneObject& object = Make("Camera");
    Camera& camera = object.AddComponent<Camera>();
    camera.followCameras = false;
    camera.orthographicSize = 6;
    BoxCollider2D& box = object.AddComponent<BoxCollider2D>();
    box.isTrigger = true;
    CamaraParallax& view = object.AddComponent<CamaraParallax>();
    Frames();
    float aspect = camera.Aspect();
    EXPECT_FLOAT_EQ(view.ratio, aspect);
    EXPECT_FLOAT_EQ(box.size.y, 12);
    EXPECT_FLOAT_EQ(box.size.x, 12 * aspect);
    // A change after the first frame shows that the box is fitted again later, not just at the
    // start.
    camera.orthographicSize = 10;
    Frames();
    EXPECT_FLOAT_EQ(box.size.y, 20);
    EXPECT_FLOAT_EQ(view.sizeX, 20 * aspect);
}

}  // namespace
}  // namespace ember::test
