/*
 * Checks which pairs of layers may touch, and how layer names map to indices and masks. The matrix
 * tests first let objects settle, clear the journal, then change the matrix or an object's layer
 * and compare the contact lines of the frames after it. Frames count from 0, so after Step(150)
 * the next contacts carry the number 150. The last test uses LayerNames alone, without a world.
 */
#include "tests/unit/physics/physics_test_support.hpp"

namespace ember::test {
namespace {

class LayersTest : public PhysicsTest {
protected:
    // A crate on layer 10 asleep on a box on layer 11, which stands on a floor of layer 0.
    void SetUpStack() {
        // The box spans y -0.5 to 0.5, so a crate of height 1 starts exactly at its resting height
        // of 1.0.
        box_ = &Wall("Box", {0, 0}, {4, 1});
        box_->SetLayer(11);
        Wall("Floor", {0, -10}, {20, 1});
        crate_ = &Crate("Crate", {0, 1.0f});
        crate_->SetLayer(10);
        Listen(*crate_);
        Step(150);
        ASSERT_TRUE(BodyOf(*crate_).IsSleeping());
        resting_ = Position(*crate_).y;
        // Drops the lines from settling, so the tests see only what their own change causes.
        journal.clear();
    }
    SceneObject* box_ = nullptr;
    SceneObject* crate_ = nullptr;
    float resting_ = 0;
};

TEST_F(LayersTest, IgnoringTwoLayersEndsTheirTouchingPairsAndLetsThemPassThrough) {
    SetUpStack();
    physics.IgnoreLayerCollision(10, 11);
    EXPECT_TRUE(physics.IsLayerCollisionIgnored(11, 10));
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"150 Crate collision-exit Box"}));
    Step(40);
    // 41 steps of free fall are about 0.0004 * 9.81 * 41 * 42 / 2 = 3.4, far more than the 1.5
    // from the resting height to the box's underside.
    EXPECT_LT(Position(*crate_).y, -0.5f);  // through the box
    // Falling through the box must add no second enter or exit.
    EXPECT_EQ(Lines("Box").size(), 1u);
}

TEST_F(LayersTest, SwitchedOnAgainThePairIsSolidAndEntersAgain) {
    SetUpStack();
    physics.IgnoreLayerCollision(10, 11, true);
    Step(5);  // sinking into the box
    // Five steps drop the crate by 0.0004 * 9.81 * 15 = 0.059, so it overlaps the box but is still
    // close to its top.
    EXPECT_LT(Position(*crate_).y, resting_ - 0.02f);
    journal.clear();
    physics.IgnoreLayerCollision(10, 11, false);
    EXPECT_FALSE(physics.IsLayerCollisionIgnored(10, 11));
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"155 Crate collision-enter Box"}));
    Step(100);
    EXPECT_NEAR(Position(*crate_).y, resting_, 0.02f);  // pushed back out on top
}

TEST_F(LayersTest, IgnoringLayersAlsoEndsTriggerPairs) {
    SceneObject& zone = Wall("Zone", {0, 0}, {2, 2}, true);
    zone.SetLayer(11);
    SceneObject& crate = Crate("Crate", {0, 0}, {0.5f, 0.5f}, 0);
    crate.SetLayer(10);
    Listen(zone);
    Step(60);  // asleep inside, staying
    journal.clear();
    physics.IgnoreLayerCollision(10, 11);
    Step(3);
    // Three steps but one line: the exit comes in the first of them and no stay follows.
    EXPECT_EQ(journal, (std::vector<std::string>{"60 Zone trigger-exit Crate"}));
    journal.clear();
    physics.IgnoreLayerCollision(10, 11, false);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"63 Zone trigger-enter Crate"}));
}

TEST_F(LayersTest, MovingAnObjectToAnIgnoredLayerEndsItsPairs) {
    SetUpStack();
    // The crate is still on layer 10 here, so the pair ends only through the change of layer
    // below.
    physics.IgnoreLayerCollision(12, 11);
    crate_->SetLayer(12);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"150 Crate collision-exit Box"}));
    journal.clear();
    crate_->SetLayer(10);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"151 Crate collision-enter Box"}));
}

TEST_F(LayersTest, TheMatrixIsSymmetricAndRefusesLayersOutOfRange) {
    struct Case {
        int a, b;
        bool ignore;
    };
    // The third case undoes the second with its layers swapped, and {0, 0} pairs a layer with
    // itself.
    const Case cases[] = {{0, 0, true}, {3, 31, true}, {31, 3, false}, {7, 8, true}};
    for (const Case& c : cases) {
        physics.IgnoreLayerCollision(c.a, c.b, c.ignore);
        EXPECT_EQ(physics.IsLayerCollisionIgnored(c.a, c.b), c.ignore);
        EXPECT_EQ(physics.IsLayerCollisionIgnored(c.b, c.a), c.ignore);
    }
    EXPECT_TRUE(physics.IsLayerCollisionIgnored(7, 8));
    EXPECT_FALSE(physics.IsLayerCollisionIgnored(7, 9));
    EXPECT_EQ(ErrorCount(), 0);
    physics.IgnoreLayerCollision(-1, 3);
    physics.IgnoreLayerCollision(3, 32);
    // One error for each refused call; layer 32 is the first past the end.
    EXPECT_EQ(ErrorCount(), 2);
    EXPECT_TRUE(Logged("IgnoreLayerCollision(3, 32): layers are 0 to 31"));
    EXPECT_FALSE(physics.IsLayerCollisionIgnored(3, 32));
}

TEST(LayerNames, NamesLayersAndBuildsMasks) {
    LayerNames names;
    EXPECT_EQ(names.NameOf(0), "Default");
    EXPECT_EQ(names.IndexOf("Default"), 0);
    EXPECT_TRUE(names.SetName(10, "Player"));
    EXPECT_TRUE(names.SetName(11, "Enemy"));
    EXPECT_FALSE(names.SetName(12, "Player"));  // taken
    EXPECT_FALSE(names.SetName(32, "Ground"));
    EXPECT_FALSE(names.SetName(-1, "Ground"));
    EXPECT_TRUE(names.SetName(10, "Player"));  // its own name again
    EXPECT_EQ(names.NameOf(12), "");
    EXPECT_EQ(names.NameOf(40), "");
    EXPECT_EQ(names.IndexOf(""), -1);
    std::vector<std::string> unknown;
    LayerMask mask = names.MaskOf({"Player", "Ground", "Enemy"}, &unknown);
    // Bits 10 and 11 give 1024 + 2048 = 3072; the unknown name sets no bit and is handed back
    // instead.
    EXPECT_EQ(mask.bits, (1u << 10) | (1u << 11));
    EXPECT_EQ(unknown, std::vector<std::string>{"Ground"});
    EXPECT_TRUE(names.SetName(11, ""));
    EXPECT_EQ(names.IndexOf("Enemy"), -1);
}

}  // namespace
}  // namespace ember::test
