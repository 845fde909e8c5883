/*
 * Checks a pressure plate, a box that can be called home, and the health bars of enemies and of
 * the boss, all inside the simulated world of the trap tests. Each fixture stages its objects,
 * wires the references between them and then makes them live, so the behaviours find their fields
 * filled in at their first call. The tests move bodies, press the action or deal damage, and read
 * the outcome from switched objects, positions and image fills.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/base_box.hpp"
#include "enemies/base_box2.hpp"
#include "enemies/health_bar_enemy.hpp"
#include "enemies/health_manger.hpp"
#include "platform/core/transform.hpp"
#include "platform/ui/image.hpp"
#include "tests/unit/traps/trap_world.hpp"

namespace ember {
namespace {

constexpr int kBoxLayer = 17;  // "Box" in the shipped layers

// The layer constant is shared by the boxes made here and by the plate's mask; the two must agree
// or the plate would not see a box.
class BoxesWorld : public test::TrapWorld {
protected:
    /// A movable box tagged "Box" on the box layer.
    SceneObject& Box(Vector2 at) {
        // Returned still staged, so a caller can add more behaviours before it goes live; the
        // caller must pass it to MakeLive.
        SceneObject& object = Staged("Box", at);
        object.SetTag("Box");
        object.SetLayer(kBoxLayer);
        // Without gravity a box stays at the height where a test puts it.
        object.AddComponent<Rigidbody2D>().gravityScale = 0;
        object.AddComponent<BoxCollider2D>().size = {1, 1};
        return object;
    }
};

// ---- pressure plate ----

class PlateTest : public BoxesWorld {
protected:
    PlateTest() {
        SceneObject& object = Staged("Plate", {0, 0});
        plate = &object.AddComponent<BaseBox>();
        // Has to be the layer that Player() puts its object on, or the player cases would find
        // nothing.
        plate->playerLayer = LayerMask::Of(10);
        plate->boxLayer = LayerMask::Of(kBoxLayer);
        plate->detectionWidth = 1;
        plate->detectionLength = 0.5f;
        plate->gizmoOffsetY = 0.25f;
        // Stands 5 units away, clear of the plate's detection area.
        target = &Staged("Door", {5, 0});
        plate->active.Reset(target);
        world.MakeLive({&object, target});
    }
    BaseBox* plate = nullptr;
    SceneObject* target = nullptr;
};

// One plate runs through all the cases, so its laser flag is changed while it is live. The target
// is on when something rests on the plate, and the flag turns that answer round: a free door is
// off, a free laser is on.
TEST_F(PlateTest, TheTargetFollowsThePressAndALaserTheOpposite) {
    Health& player = Player();
    SceneObject& box = Box({-20, 0});
    world.MakeLive({&box});
    struct Case {
        const char* what;
        bool laser;
        SceneObject* on;  // what rests on the plate, or nothing
        bool targetOn;
    };
    for (const Case& c : {Case{"door, free", false, nullptr, false}, Case{"door, player", false, &player.GetObject(), true},
                          Case{"door, box", false, &box, true}, Case{"laser, free", true, nullptr, true},
                          Case{"laser, player", true, &player.GetObject(), false},
                          Case{"laser, box", true, &box, false}}) {
        plate->laser = c.laser;
        // Both bodies are sent away first, or the one from the previous case would still press the
        // plate.
        MoveTo(player.GetObject(), kAway);
        MoveTo(box, {-20, 0});
        // A 1 x 1 box centred at y 0.5 has its lower edge at y 0, the height of the plate.
        if (c.on) MoveTo(*c.on, {0, 0.5f});
        Frames(1);
        EXPECT_EQ(target->ActiveSelf(), c.targetOn) << c.what;
    }
}

// The crate and the player are over the plate together. The plate judges by the first thing it
// finds, and the crate has the right layer but not the tag, so the player beside it does not
// count.
TEST_F(PlateTest, SomethingElseFoundFirstOnThoseLayersLeavesItUnpressed) {
    SceneObject& crate = Staged("Crate", {0, 0.5f});  // on the box layer, but no "Box"
    crate.SetLayer(kBoxLayer);
    crate.AddComponent<BoxCollider2D>().size = {1, 1};
    world.MakeLive({&crate});
    Health& player = Player();
    MoveTo(player.GetObject(), {0.3f, 0.5f});
    Frames(1);
    EXPECT_FALSE(target->ActiveSelf());
}

// ---- movable box ----

class MovableBoxTest : public BoxesWorld {
protected:
    MovableBoxTest() {
        // The place where the box goes live becomes its home, here the origin.
        SceneObject& object = Box({0, 0});
        hint = &Staged("Hint", {0, 0});
        box = &object.AddComponent<BaseBox2>();
        box->playerLayer = LayerMask::Of(10);
        box->detectionWidth = 3;
        box->detectionLength = 1;
        box->vigneteObject.Reset(hint);
        box->collect = InputActionRef("collect");
        world.MakeLive({&object, hint});
        player = &Player();
    }
    Vector3 At() const { return box->GetTransform().Position(); }
    BaseBox2* box = nullptr;
    SceneObject* hint = nullptr;
    Health* player = nullptr;
};

TEST_F(MovableBoxTest, TheCollectActionSendsItHomeOnlyWhenThePlayerIsNextToIt) {
    EXPECT_FLOAT_EQ(box->position.x, 0);
    // Pushed away, with the player far off: collect does nothing.
    box->GetTransform().SetPosition(Vector3(8, 0, 0));
    // Lets the box look for the player from its new place before the action is pressed.
    Frames(1);
    Press();
    EXPECT_FLOAT_EQ(At().x, 8);
    EXPECT_FALSE(hint->ActiveSelf());
    // Next to it: the hint shows, two up and two right of it, and collect brings it home.
    MoveTo(player->GetObject(), {9.2f, 0});
    EXPECT_TRUE(hint->ActiveSelf());
    // The box stands at (8, 0), so two right and two up is (10, 2).
    EXPECT_FLOAT_EQ(hint->GetTransform().Position().x, 10);
    EXPECT_FLOAT_EQ(hint->GetTransform().Position().y, 2);
    Press();
    EXPECT_FLOAT_EQ(At().x, 0);
    EXPECT_FLOAT_EQ(At().y, 0);
}

TEST_F(MovableBoxTest, AtHomeCollectLeavesItWhereItIs) {
    MoveTo(player->GetObject(), {1.2f, 0});
    // Without this check the test would also pass when the player went unnoticed, since the box
    // stays at 0 then too.
    ASSERT_TRUE(box->inTrigger);
    Press();
    EXPECT_FLOAT_EQ(At().x, 0);
    EXPECT_TRUE(hint->ActiveSelf());
}

// ---- health bars ----

class BarsTest : public BoxesWorld {
protected:
    /// A bar object with its two images, staged.
    SceneObject& Bar(Image*& total, Image*& current) {
        // The images sit on child objects, so a bar can switch them off while its own behaviour
        // keeps running. The two pointers are handed back through the reference parameters, and
        // the caller adds the bar behaviour before making the bar live.
        SceneObject& bar = Staged("Bar", {0, 0});
        total = &Staged("Total", {0, 0}, &bar).AddComponent<Image>();
        current = &Staged("Current", {0, 0}, &bar).AddComponent<Image>();
        return bar;
    }
};

// With the hardest tuning an enemy starts with the difficulty's enemy health; a fill reads it
// against 10 hit points.
TEST_F(BarsTest, AnEnemyBarIsHiddenUntilTheFirstHitAndShrinksWithTheHealth) {
    // Set before the creature is made, so its health starts from this value.
    tuning->healthEnemy = 6;
    Health& enemy = Creature("Enemy", {0, 0}, 0);
    Image* total = nullptr;
    Image* current = nullptr;
    SceneObject& bar = Bar(total, current);
    auto& enemyBar = bar.AddComponent<HealthBarEnemy>();
    enemyBar.playerHealth.Reset(&enemy);
    enemyBar.totalhealthbar.Reset(total);
    enemyBar.currenthealBar.Reset(current);
    enemyBar.VarsValues.Reset(tuning);
    world.MakeLive({&bar});
    Frames(1);
    // The fills below are worked out from 6 hit points, so the test stops if the enemy has any
    // other number.
    ASSERT_FLOAT_EQ(enemy.currentHealth(), 6);
    EXPECT_FALSE(total->GetObject().ActiveSelf());
    EXPECT_FALSE(current->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(total->FillFraction(), 0.6f);
    struct Sample {
        float damage;
        float fill;
    };
    // The hits add up: 6 - 1 = 5 gives 0.5, 5 - 2 = 3 gives 0.3, and 3 - 3 = 0 gives an empty bar.
    for (const Sample& s : {Sample{1, 0.5f}, Sample{2, 0.3f}, Sample{3, 0.0f}}) {
        enemy.TakeDamage(s.damage);
        Frames(3);  // past the invulnerability of the hit
        EXPECT_TRUE(total->GetObject().ActiveSelf());
        EXPECT_TRUE(current->GetObject().ActiveSelf());
        EXPECT_FLOAT_EQ(current->FillFraction(), s.fill);
        // 6 of 10 hit points, as measured at the start, whatever damage follows.
        EXPECT_FLOAT_EQ(total->FillFraction(), 0.6f) << "the background is taken once";
    }
}

TEST_F(BarsTest, TheBossBarIsUnmirroredOnlyForAScaleOfExactlyMinusOne) {
    tuning->healthBoss = 20;
    Health& boss = Creature("BOSS", {0, 0}, 0);
    boss.GetObject().SetTag("BOSS");
    Image* total = nullptr;
    Image* current = nullptr;
    SceneObject& bar = Bar(total, current);
    auto& bossBar = bar.AddComponent<healthManger>();
    bossBar.playerHealth.Reset(&boss);
    bossBar.totalhealthbar.Reset(total);
    bossBar.currenthealBar.Reset(current);
    bossBar.enemy.Reset(&boss.GetObject());
    bossBar.VarsValues.Reset(tuning);
    world.MakeLive({&bar});
    bar.GetTransform().SetParent(&boss.GetTransform());  // placed under the boss
    struct Case {
        float bossScale;
        float barScale;
        float shown;  // the bar's world x scale: what the screen shows
    };
    // The world scale is the product of the two: -1 times -1 shows 1, while -0.4 times 1 stays
    // mirrored. Having -0.4 right after -1 also shows that the bar's own scale goes back to 1.
    for (const Case& c : {Case{1, 1, 1}, Case{-1, -1, 1}, Case{-0.4f, 1, -0.4f}, Case{2, 1, 2}}) {
        boss.GetTransform().SetLocalScale({c.bossScale, 1, 1});
        Frames(1);
        EXPECT_FLOAT_EQ(bar.GetTransform().LocalScale().x, c.barScale) << c.bossScale;
        EXPECT_NEAR(bar.GetTransform().LossyScale().x, c.shown, 1e-5) << c.bossScale;
    }
    boss.TakeDamage(5);
    Frames(1);
    // Read against the tuned boss health of 20. The expected share uses the health actually left,
    // so it does not depend on how much of the hit got through.
    EXPECT_FLOAT_EQ(current->FillFraction(), boss.currentHealth() / 20);
    EXPECT_FLOAT_EQ(total->FillFraction(), 1) << "left alone";
}

// Fill is static, so no world is needed. A full health of 0 or below gives 0 rather than a
// division: 15 of 20 is 0.75, but 5 of -3 is 0.
TEST(HealthMangerFill, IsTheShareOfTheFullHealthAndEmptyWhenThereIsNone) {
    EXPECT_FLOAT_EQ(healthManger::Fill(15, 20), 0.75f);
    EXPECT_FLOAT_EQ(healthManger::Fill(0, 20), 0);
    EXPECT_FLOAT_EQ(healthManger::Fill(5, 0), 0) << "no division by a full health of 0";
    EXPECT_FLOAT_EQ(healthManger::Fill(5, -3), 0);
}

}  // namespace
}  // namespace ember
