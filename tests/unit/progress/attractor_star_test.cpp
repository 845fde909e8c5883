// A star chest drifting towards the player in real physics steps: the speed it keeps, that it
// stops on the player rather than passing it, and that nothing else pulls it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "progress/attractor_star.hpp"
#include "tests/unit/progress/progress_world.hpp"

namespace ember {
namespace {

class AttractorStarTest : public test::ProgressWorld {
protected:
    static constexpr double kStep = 0.02;  // one physics step per frame

    /// A star at (x, y) with a wide trigger, and a floating body tagged `tag` at the origin.
    void MakeLevel(float x, float y, float speed, const std::string& tag) {
        SceneObject& star = StageAt("Star", x, y);
        star.SetTag("starChest");
        BoxCollider2D& reach = star.AddComponent<BoxCollider2D>();
        reach.isTrigger = true;
        reach.size = {30, 30};
        star.AddComponent<AttractorStar>().AttractorSpeed = speed;
        SceneObject& other = StagePlayer(0, 0, true);
        other.SetTag(tag);
        Live({&star, &other});
        attracted = &star;
    }
    float DistanceToOrigin() const {
        const Vector3 p = attracted->GetTransform().Position();
        return std::hypot(p.x, p.y);
    }

    SceneObject* attracted = nullptr;
};

TEST_F(AttractorStarTest, MovesAtMostItsSpeedPerStepAndStopsOnThePlayer) {
    struct Case {
        const char* what;
        float x, y, speed;
        const char* tag;
        int steps;  // the first only announces the player's arrival
        float distanceAfter;
    };
    const Case cases[] = {
        {"far: 0.1 a step along the line", 3, 4, 5, "Player", 11, 4.0f},
        {"within one step: lands on it", 0.03f, 0.04f, 5, "Player", 3, 0},
        {"arrives and stays, never past", -1, 0, 5, "Player", 40, 0},
        {"an enemy does not pull it", 3, 4, 5, "Enemy", 10, 5},
        {"no speed, no pull", 3, 4, 0, "Player", 10, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.ClearScene();
        MakeLevel(c.x, c.y, c.speed, c.tag);
        float before = DistanceToOrigin();
        for (int i = 0; i < c.steps; ++i) {
            Frames(1, kStep);
            const float now = DistanceToOrigin();
            EXPECT_LE(before - now, c.speed * kStep + 1e-5) << "step " << i;
            EXPECT_GE(attracted->GetTransform().Position().x * c.x, 0) << "passed the player, step " << i;
            before = now;
        }
        EXPECT_NEAR(DistanceToOrigin(), c.distanceAfter, 1e-4);
    }
}

}  // namespace
}  // namespace ember
