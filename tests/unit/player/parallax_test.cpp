#include <gtest/gtest.h>

#include "platform/render/camera.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "player/parallax.hpp"
#include "tests/support/game_world.hpp"

namespace ember::test {
namespace {

TEST(ParallaxWrap, TheLayerJumpsByItsWidthOnceTheCameraHasRunPastIt) {
    struct Case {
        float cameraX, multiplier, width, start;
        float jump, startAfter;
    };
    // d = camera x * (1 - multiplier), compared strictly with start +- width.
    const Case cases[] = {
        {40, 0.5f, 20, 0, 0, 0},         // d = 20: on the edge, no jump
        {40.5f, 0.5f, 20, 0, 20, 20},    // d = 20.25
        {80, 0.5f, 20, 20, 0, 20},       // d = 40: the next edge
        {80.5f, 0.5f, 20, 20, 20, 40},
        {-40.5f, 0.5f, 20, 0, -20, -20},
        {-40, 0.5f, 20, 0, 0, 0},
        {20.5f, 0, 20, 0, 20, 20},       // a layer that stays put wraps at its own width
        {1000, 1, 20, 0, 0, 0},          // one that moves with the camera never wraps
        {1000, 0.5f, 20, 0, 20, 20},     // one jump per frame however far behind it is
        {-30, 0.25f, 10, -10, -10, -20}, // d = -22.5 < -20
    };
    for (const Case& c : cases) {
        float start = c.start;
        EXPECT_FLOAT_EQ(parallax::Wrap(c.cameraX, c.multiplier, c.width, start), c.jump)
            << "camera " << c.cameraX << ", multiplier " << c.multiplier << ", start " << c.start;
        EXPECT_FLOAT_EQ(start, c.startAfter) << "camera " << c.cameraX;
    }
}

/// A main camera and a background layer whose sprite is 20 units wide, both at the origin.
class ParallaxLayerTest : public GameWorld {
protected:
    ParallaxLayerTest() {
        camera = &Make("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>().followCameras = false;
        layerObject = &Make("Layer");
        auto& renderer = layerObject->AddComponent<SpriteRenderer>();
        renderer.sprite = std::make_shared<Sprite>("sprites/sky.png", PixelRect{0, 0, 320, 64}, Vector2(0.5f, 0.5f), 16.0f);
        layer = &layerObject->AddComponent<parallax>();
        layer->parallaxMultiplier = 0.5f;
        Frames();
    }
    void CameraTo(float x, float y = 0) {
        camera->GetTransform().SetPosition(Vector3(x, y, -10));
        Frames();
    }
    float LayerX() const { return layerObject->GetTransform().Position().x; }

    SceneObject* camera = nullptr;
    SceneObject* layerObject = nullptr;
    parallax* layer = nullptr;
};

TEST_F(ParallaxLayerTest, OnStartItMeasuresItsSpriteAndFindsTheMainCamera) {
    EXPECT_EQ(layer->cameraTransform.Get(), &camera->GetTransform());
    EXPECT_FLOAT_EQ(layer->spriteWidth, 20);
    EXPECT_FLOAT_EQ(layer->startPosition, 0);
}

TEST_F(ParallaxLayerTest, ItFollowsHalfTheCameraAndJumpsAtFortyAndEighty) {
    struct Step {
        float cameraX, layerX, startPosition;
    };
    const Step steps[] = {
        {10, 5, 0}, {40, 20, 0}, {41, 40.5f, 20}, {80, 60, 20}, {81, 80.5f, 40}, {40, 60, 40},
        // back again: d = 19.5 is below 40 - 20
        {39, 39.5f, 20},
    };
    for (const Step& step : steps) {
        CameraTo(step.cameraX);
        EXPECT_FLOAT_EQ(LayerX(), step.layerX) << "camera at " << step.cameraX;
        EXPECT_FLOAT_EQ(layer->startPosition, step.startPosition) << "camera at " << step.cameraX;
    }
}

TEST_F(ParallaxLayerTest, ItMovesAgainstTheCamerasHeightAtAFifthOfIt) {
    CameraTo(0, 5);
    EXPECT_FLOAT_EQ(layerObject->GetTransform().Position().y, -1);  // -(5 * 0.5 / 2.5)
    CameraTo(0, 0);
    EXPECT_FLOAT_EQ(layerObject->GetTransform().Position().y, 0);
}

TEST_F(ParallaxLayerTest, TheScaleOfTheLayerWidensIt) {
    SceneObject& wide = Make("Wide");
    wide.GetTransform().SetLocalScale({-2, 1, 1});
    wide.AddComponent<SpriteRenderer>().sprite =
        std::make_shared<Sprite>("sprites/sky.png", PixelRect{0, 0, 160, 64}, Vector2(0.5f, 0.5f), 16.0f);
    parallax& wideLayer = wide.AddComponent<parallax>();
    Frames();
    EXPECT_FLOAT_EQ(wideLayer.spriteWidth, 20);
}

}  // namespace
}  // namespace ember::test
