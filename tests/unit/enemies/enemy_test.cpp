// The simple mover: its edges, its turns and its contact damage.
#include <gtest/gtest.h>

#include <vector>

#include "enemies/enemy.hpp"
#include "tests/unit/enemies/enemies_world.hpp"

namespace ember {
namespace {

// Runs a back-and-forth mover frame by frame and checks each position it reaches, then calls its
// trigger handler by hand to see whom it hurts. One helper builds the mover and sets its tuning
// before the object goes live, because the edges are already worked out when that call returns.
// The turning cases share one world, so each removes its mover before the next starts.
class EnemyTest : public test::EnemiesWorld {
protected:
    /// A mover at x 0 going 1 either side at 4 units/s: 0.5 a frame.
    Enemy& Mover(bool movingLeft) {
        object = &StageAt("Spikeball", {0, 2});
        object->AddComponent<BoxCollider2D>().isTrigger = true;
        Enemy& mover = object->AddComponent<Enemy>();
        mover.movementDistance = 1;
        mover.speed = 4;
        mover.damage = 2;
        mover.movingLeft = movingLeft;
        Live({object});
        return mover;
    }
    SceneObject* object = nullptr;
};

TEST_F(EnemyTest, TurnsOneFrameAfterReachingAnEdge) {
    struct Case {
        bool movingLeft;
        std::vector<float> xs;  // after each frame
    };
    // One frame at the edge passes without movement, which is why 1.0 appears twice; the next
    // moves back by 4 x 0.125 = 0.5.
    const Case cases[] = {
        {false, {0.5f, 1.0f, 1.0f, 0.5f, 0.0f, -0.5f, -1.0f, -1.0f, -0.5f}},
        {true, {-0.5f, -1.0f, -1.0f, -0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.movingLeft ? "starting left" : "starting right");
        Enemy& mover = Mover(c.movingLeft);
        EXPECT_FLOAT_EQ(mover.leftEdge, -1);
        EXPECT_FLOAT_EQ(mover.rightEdge, 1);
        for (std::size_t frame = 0; frame < c.xs.size(); ++frame) {
            Frames(1);
            EXPECT_FLOAT_EQ(At(*object).x, c.xs[frame]) << "frame " << frame + 1;
            EXPECT_FLOAT_EQ(At(*object).y, 2);
        }
        world.Destroy(*object);
        Frames(1);
    }
}

TEST_F(EnemyTest, HurtsOnlyThePlayer) {
    Enemy& mover = Mover(false);
    SceneObject& player = PlayerAt({20, 20});
    SceneObject& other = BoxAt("Enemy", {30, 30});
    // Having a Health of its own, this object could lose some, so an unchanged 10 shows that the
    // handler spares it.
    other.AddComponent<Health>().VarsValues = values;
    Frames(1);
    mover.OnTriggerEnter(ColliderOf(other));
    mover.OnTriggerEnter(ColliderOf(player));
    EXPECT_FLOAT_EQ(HealthOf(other), 10);
    EXPECT_FLOAT_EQ(HealthOf(player), kPlayerHealth - 2);
}

}  // namespace
}  // namespace ember
