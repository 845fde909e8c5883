/*
 * Runs whole frames of a world with one orthographic camera, one enemy and one widget, and checks
 * where the ScreenAnchor puts the widget in screen pixels. The expected point is the picture's
 * centre, 640,360, plus 72 times the distance from the camera to the target with its world offset
 * added. World.RunFrame does the placing, so positions are read only after a frame.
 */
#include "platform/ui/screen_anchor.hpp"

#include <gtest/gtest.h>

#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/system/log.hpp"

namespace ember {
namespace {

// No display: the camera's picture is 1280 x 720; orthographic size 5 makes 72 pixels a unit.
class ScreenAnchorTest : public ::testing::Test {
protected:
    ScreenAnchorTest() {
        log.SetEcho(false);
        SceneObject& cameraObject = world.CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.GetTransform().SetPosition(Vector3(10, 0, -10));
        cameraObject.AddComponent<Camera>().orthographicSize = 5;
        enemy = &world.CreateObject("Enemy");
        // The widget is a child of the enemy, so a mirrored enemy would mirror it too unless the
        // anchor makes up for that.
        widget = &world.CreateObject("Bar", enemy);
        anchor = &widget->AddComponent<ScreenAnchor>();
        anchor->target.Reset(&enemy->GetTransform());
        anchor->worldOffset = {0, 1.5f};
    }
    Log log;
    World world{log};
    SceneObject* enemy = nullptr;
    SceneObject* widget = nullptr;
    ScreenAnchor* anchor = nullptr;
};

TEST_F(ScreenAnchorTest, StaysOverItsTargetOnScreenAndReadsUnmirrored) {
    struct Case {
        Vector2 at;
        float scale;
        Vector2 screen;
    };
    // In the second case the enemy is 2 right of the camera and 1 below it: x is 640 + 2 * 72 =
    // 784, y is 360 + (-1 + 1.5) * 72 = 396.
    for (const Case& c : {Case{{10, 0}, 1, {640, 360 + 1.5f * 72}}, Case{{12, -1}, 1, {640 + 144, 360 + 0.5f * 72}},
                          Case{{8, 2}, -1, {640 - 144, 360 + 3.5f * 72}}}) {
        enemy->GetTransform().SetPosition(Vector3(c.at, 0));
        enemy->GetTransform().SetLocalScale({c.scale, 1, 1});
        world.RunFrame(0.02);
        EXPECT_NEAR(widget->GetTransform().Position().x, c.screen.x, 1e-3) << c.at.x;
        EXPECT_NEAR(widget->GetTransform().Position().y, c.screen.y, 1e-3) << c.at.x;
        EXPECT_FLOAT_EQ(widget->GetTransform().LossyScale().x, 1) << "never drawn mirrored";
    }
    // The last case left the widget at x = 496, which must survive a frame without a target.
    anchor->target.Reset();
    world.RunFrame(0.02);
    EXPECT_NEAR(widget->GetTransform().Position().x, 640 - 144, 1e-3) << "no target: it stays";
}

}  // namespace
}  // namespace ember
