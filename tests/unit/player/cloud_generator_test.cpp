#include <gtest/gtest.h>

#include <algorithm>

#include "player/cloud_generator.hpp"
#include "player/cloud_scrip.hpp"
#include "tests/support/game_world.hpp"

namespace ember::test {
namespace {

/// A generator at (3, 4, 1) with two cloud templates and its end point at x 100.
class CloudGeneratorTest : public GameWorld {
protected:
    CloudGeneratorTest() {
        for (const char* name : {"CloudA", "CloudB"}) {
            templates.push_back(&Make(name, {0, 0, 0}, &Templates()));
            templates.back()->AddComponent<cloudScrip>();
        }
        end = &Make("End", {100, 0, 0});
        SceneObject& object = Staged("Clouds", {3, 4, 1});
        generator = &object.AddComponent<cloudGenerator>();
        for (SceneObject* cloud : templates) generator->clouds.push_back(cloud);
        generator->endPoint = end;
        generator->spawnInterval = 0.5f;
    }
    /// The clouds in the scene (copies only: the templates are switched off), left to right.
    std::vector<cloudScrip*> Clouds() {
        std::vector<cloudScrip*> clouds = W().FindAll<cloudScrip>();
        std::sort(clouds.begin(), clouds.end(), [](cloudScrip* a, cloudScrip* b) {
            return a->GetTransform().Position().x < b->GetTransform().Position().x;
        });
        return clouds;
    }

    std::vector<SceneObject*> templates;
    SceneObject* end = nullptr;
    cloudGenerator* generator = nullptr;
};

TEST_F(CloudGeneratorTest, PrewarmFillsARowOfThirtyTwoUnitsApart) {
    Live();
    Frames(1, 0);  // a frame of no length: the clouds have not drifted yet
    std::vector<cloudScrip*> clouds = Clouds();
    ASSERT_EQ(clouds.size(), 30u);
    bool heightsVary = false;
    for (std::size_t i = 0; i < clouds.size(); ++i) {
        const Transform& cloud = clouds[i]->GetTransform();
        EXPECT_FLOAT_EQ(cloud.Position().x, 3 + 2 * static_cast<float>(i));
        EXPECT_GE(cloud.Position().y, 3);
        EXPECT_LE(cloud.Position().y, 5);
        EXPECT_FLOAT_EQ(cloud.Position().z, 1);
        Vector3 scale = cloud.LocalScale();
        EXPECT_GE(scale.x, 0.8f);
        EXPECT_LE(scale.x, 1.2f);
        EXPECT_FLOAT_EQ(scale.y, scale.x);
        EXPECT_FLOAT_EQ(scale.z, 0);
        EXPECT_GE(clouds[i]->_speed, 0.5f);
        EXPECT_LE(clouds[i]->_speed, 1.5f);
        EXPECT_FLOAT_EQ(clouds[i]->_endPosX, 100);
        heightsVary = heightsVary || cloud.Position().y != clouds[0]->GetTransform().Position().y;
        EXPECT_EQ(cloud.Parent(), nullptr);
    }
    EXPECT_TRUE(heightsVary);
    EXPECT_EQ(generator->startPos, Vector3(3, 4, 1));
}

TEST_F(CloudGeneratorTest, ACloudComesEverySpawnIntervalAtTheGeneratorsPlace) {
    Live();
    Frames(1, 0);
    Frames(4, 0.1);  // 0.4 s
    EXPECT_EQ(Clouds().size(), 30u);
    Frames(2, 0.1);  // 0.6 s
    std::vector<cloudScrip*> clouds = Clouds();
    ASSERT_EQ(clouds.size(), 31u);
    // The newcomer is the leftmost: made at x 3, it has drifted at most one frame.
    EXPECT_LT(clouds[0]->GetTransform().Position().x, 3 + 1.5f * 0.1f + 1e-4f);
    Frames(6, 0.1);  // 1.2 s
    EXPECT_EQ(Clouds().size(), 32u);
}

TEST_F(CloudGeneratorTest, CloudsDriftRightAndVanishPastTheEndPoint) {
    end->GetTransform().SetPosition(Vector3(20, 0, 0));
    Live();
    Frames(1, 0);
    std::vector<cloudScrip*> before = Clouds();
    float firstX = before[0]->GetTransform().Position().x;
    float speed = before[0]->_speed;
    Frames(2, 0.1);
    std::vector<cloudScrip*> after = Clouds();
    // Clouds made at x 21 and beyond went at their first frame; 3 ... 19 are left.
    EXPECT_EQ(after.size(), 9u);
    for (cloudScrip* cloud : after) EXPECT_LE(cloud->GetTransform().Position().x, 20);
    EXPECT_NEAR(after[0]->GetTransform().Position().x, firstX + speed * 0.2f, 1e-4f);
}

TEST_F(CloudGeneratorTest, WithoutTemplatesNothingIsMade) {
    generator->clouds.clear();
    Live();
    Frames(3, 0.25);
    EXPECT_TRUE(Clouds().empty());
    EXPECT_EQ(Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace ember::test
