#include <gtest/gtest.h>

#include "platform/core/tags.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "player/camera_controller.hpp"
#include "player/door.hpp"
#include "player/room.hpp"
#include "tests/support/game_world.hpp"

namespace ember::test {
namespace {

/// Two rooms, left (x 0) and right (x 20), with a door between them at x 10 and the player's
/// collider to walk through it.
class RoomsTest : public GameWorld {
protected:
    RoomsTest() {
        left = MakeRoom("RoomA", 0, {{-3, 1, 0}, {4, 2, 0}});
        right = MakeRoom("RoomB", 20, {{17, 1, 0}, {25, 3, 0}});
        SceneObject& camera = Staged("Main Camera", {0, 0, -10});
        cam = &camera.AddComponent<CameraController>();
        SceneObject& doorObject = Staged("Door", {10, 0, 0});
        doorObject.AddComponent<BoxCollider2D>().isTrigger = true;
        door = &doorObject.AddComponent<Door>();
        door->previousRoom = &left->GetTransform();
        door->nextRoom = &right->GetTransform();
        door->cam = cam;
        SceneObject& player = Staged("Player", {9, 0, 0});
        player.SetTag(std::string(tags::kPlayer));
        playerBox = &player.AddComponent<BoxCollider2D>();
        Live();
    }

    Room* MakeRoom(const std::string& name, float x, const std::vector<Vector3>& enemyPlaces) {
        SceneObject& roomObject = Staged(name, {x, 0, 0});
        Room& room = roomObject.AddComponent<Room>();
        for (std::size_t i = 0; i < enemyPlaces.size(); ++i) {
            room.enemies.push_back(&Staged(name + "Enemy" + std::to_string(i), enemyPlaces[i]));
        }
        room.enemies.push_back(nullptr);  // an empty entry is allowed
        return &room;
    }
    /// The player meets the door's trigger standing at x.
    void PassAt(float x) {
        playerBox->GetTransform().SetPosition(Vector3(x, 0, 0));
        door->OnTriggerEnter(*playerBox);
    }
    static bool AllActive(const Room& room, bool active) {
        for (const Ref<SceneObject>& enemy : room.enemies) {
            if (enemy && enemy->ActiveSelf() != active) return false;
        }
        return true;
    }

    Room* left = nullptr;
    Room* right = nullptr;
    CameraController* cam = nullptr;
    Door* door = nullptr;
    BoxCollider2D* playerBox = nullptr;
};

TEST_F(RoomsTest, CreationRecordsWhereEachEnemyStarts) {
    ASSERT_EQ(left->initialPosition.size(), 3u);
    EXPECT_EQ(left->initialPosition[0], Vector3(-3, 1, 0));
    EXPECT_EQ(left->initialPosition[1], Vector3(4, 2, 0));
    EXPECT_EQ(right->initialPosition[1], Vector3(25, 3, 0));
}

TEST_F(RoomsTest, PassingTheDoorSwitchesRoomsByTheSideThePlayerCameFrom) {
    struct Case {
        float playerX;
        Room* entered;
        Room* leftBehind;
        float roomX;
    };
    const Case cases[] = {
        {9, right, left, 20},   // from the left: into the next room
        {11, left, right, 0},   // from the right: back into the previous one
        {10, left, right, 0},   // standing on the door's x counts as coming from the right
        {-50, right, left, 20},
    };
    for (const Case& c : cases) {
        PassAt(c.playerX);
        EXPECT_FLOAT_EQ(cam->currentPosX, c.roomX) << "player at " << c.playerX;
        EXPECT_TRUE(AllActive(*c.entered, true)) << "player at " << c.playerX;
        EXPECT_TRUE(AllActive(*c.leftBehind, false)) << "player at " << c.playerX;
    }
}

TEST_F(RoomsTest, EnteringARoomBringsItsEnemiesBackAtTheirStartingPlaces) {
    PassAt(9);
    SceneObject& walker = *right->enemies[0];
    SceneObject& fallen = *right->enemies[1];
    walker.GetTransform().SetPosition(Vector3(30, -2, 0));
    fallen.GetTransform().SetPosition(Vector3(19, 0, 0));
    fallen.SetActive(false);  // switched off after its death
    // Crossing again the same way switches the same rooms and resets the room entered.
    PassAt(9);
    EXPECT_TRUE(fallen.ActiveSelf());
    EXPECT_EQ(walker.GetTransform().Position(), Vector3(17, 1, 0));
    EXPECT_EQ(fallen.GetTransform().Position(), Vector3(25, 3, 0));
    EXPECT_TRUE(AllActive(*left, false));
}

TEST_F(RoomsTest, LeavingARoomPutsItsEnemiesBackToo) {
    SceneObject& enemy = *left->enemies[1];
    enemy.GetTransform().SetPosition(Vector3(8, 0, 0));
    PassAt(9);
    EXPECT_FALSE(enemy.ActiveSelf());
    EXPECT_EQ(enemy.GetTransform().Position(), Vector3(4, 2, 0));
}

TEST_F(RoomsTest, OnlyThePlayerOpensTheDoor) {
    SceneObject& crate = Make("Crate", {9, 0, 0});
    BoxCollider2D& box = crate.AddComponent<BoxCollider2D>();
    door->OnTriggerEnter(box);
    EXPECT_FLOAT_EQ(cam->currentPosX, 0);
    EXPECT_TRUE(AllActive(*left, true));
    EXPECT_TRUE(AllActive(*right, true));
}

TEST_F(RoomsTest, ADoorWithoutCameraOrRoomsStillSwitchesWhatItHas) {
    door->cam = nullptr;
    door->previousRoom = nullptr;
    PassAt(9);
    EXPECT_TRUE(AllActive(*right, true));
    EXPECT_TRUE(AllActive(*left, true));
    PassAt(11);  // into a missing room: the right one is still left behind
    EXPECT_TRUE(AllActive(*right, false));
}

TEST_F(RoomsTest, WalkingThroughTheDoorSwitchesTheRooms) {
    playerBox->GetTransform().SetPosition(Vector3(7, 0, 0));
    Rigidbody2D& body = playerBox->GetObject().AddComponent<Rigidbody2D>();
    body.gravityScale = 0;
    body.SetVelocity({10, 0});
    Frames(30);  // 0.6 s: from x 7 to x 13, through the door's trigger
    EXPECT_GT(playerBox->GetTransform().Position().x, 12);
    EXPECT_FLOAT_EQ(cam->currentPosX, 20);
    EXPECT_TRUE(AllActive(*right, true));
    EXPECT_TRUE(AllActive(*left, false));
}

}  // namespace
}  // namespace ember::test
