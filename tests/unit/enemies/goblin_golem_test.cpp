// The goblin's distance bands, zone and area blow; the golem's two boxes, its edges and its pace.
#include <gtest/gtest.h>

#include "enemies/enemy_patrol.hpp"
#include "enemies/fireball_boss2.hpp"
#include "enemies/goblin.hpp"
#include "enemies/golem_attack.hpp"
#include "platform/render/animator.hpp"
#include "tests/unit/enemies/enemies_world.hpp"
#include "tests/unit/enemies/special_enemies_support.hpp"

namespace ember {
namespace {

// Places a player at chosen distances from a goblin or a golem, runs frames of 0.125 s and checks
// which action follows. The goblin chooses by distance between an area blow, a thrown ball and
// holding its zone, with a separate cooldown for blow and ball. The golem starts attacks on what
// its long box sees but lands blows only through its short one. Builders set the tuning and the
// zone markers before the objects go live, and looped cases destroy the enemy and the player, then
// run a frame before staging the next pair.
class GoblinTest : public test::EnemiesWorld {
protected:
    // A goblin at the origin with a 1 x 2 body; its sight box is 2 wide in front of it, y 0 to 2.
    // Its zone runs from x -4 to 4. The ball template is a switched-off FireballBoss2.
    Goblin& MakeGoblin(Vector2 at = {0, 0}) {
        SceneObject& ballTemplate = StageAt("Ball", {0, -50});
        ballTemplate.AddComponent<FireballBoss2>();
        ballTemplate.SetActive(false);
        goblinObject = &StageAt("Goblin", at);
        goblinObject->SetLayer(kEnemyLayer);
        BoxCollider2D& box = goblinObject->AddComponent<BoxCollider2D>();
        box.size = {2.5f, 5};  // at the goblin's 0.4 scale: 1 x 2
        box.offset = {0, 2.5f};
        anim = &goblinObject->AddComponent<Animator>();
        anim->controller = test::ControllerWith({"idle", "fireballAttack"}, {"IsPerformingAoe"});
        Goblin& goblin = goblinObject->AddComponent<Goblin>();
        goblin.VarsValues = values;
        goblin.fireball = &ballTemplate;
        goblin.range = 2;
        goblin.colliderDistance = 1.25f;  // pushed 2 x 0.4 x 1.25 = 1 unit forward
        goblin.boxCollider = &box;
        goblin.playerLayer = LayerMask::Of(kPlayerLayer);
        goblin.left = &StageAt("Left", {-4, 0}).GetTransform();
        goblin.right = &StageAt("Right", {4, 0}).GetTransform();
        // The template and the two markers are roots of their own, not children of the goblin, so
        // they are passed along with it.
        Live({&ballTemplate, goblinObject, &goblin.left->GetObject(), &goblin.right->GetObject()});
        ball = &ballTemplate;
        return goblin;
    }
    int Balls() const {
        int n = 0;
        // The template carries the same component as the thrown balls, so it is left out by its
        // address.
        for (FireballBoss2* b : world.FindAll<FireballBoss2>()) n += &b->GetObject() != ball;
        return n;
    }
    SceneObject* goblinObject = nullptr;
    SceneObject* ball = nullptr;
    Animator* anim = nullptr;
};

TEST_F(GoblinTest, PicksItsActionByTheDistanceBands) {
    struct Case {
        float playerX;
        bool aoe;
        int balls;
    };
    // The player's position is its centre, 1 above the ground: distances are along x.
    const Case cases[] = {{3.5f, true, 0}, {-2, true, 0}, {3.6f, false, 1}, {15, false, 1}, {-15, false, 1},
                          {15.2f, false, 0}};
    // Both band limits are inclusive: at 3.5 the goblin still strikes, at 3.6 it throws, at 15 it
    // still throws and at 15.2 it does neither.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "player at " << c.playerX);
        Goblin& goblin = MakeGoblin();
        goblin.aoeCooldownTimer = 0;  // strike at once, to see the band
        SceneObject& player = PlayerAt({c.playerX, 0});
        Frames(1);
        EXPECT_EQ(goblin.isPerformingAoe, c.aoe);
        EXPECT_EQ(anim->GetBool("IsPerformingAoe"), c.aoe);
        EXPECT_EQ(Balls(), c.balls);
        EXPECT_EQ(goblin.direction, c.playerX < 0 ? -1 : 1);
        world.Destroy(player);
        world.Destroy(*goblinObject);
        // Unlike Balls(), this loop does not spare the template, because the next MakeGoblin
        // stages a new one.
        for (FireballBoss2* b : world.FindAll<FireballBoss2>(true)) world.Destroy(b->GetObject());
        Frames(1);
    }
}

TEST_F(GoblinTest, TheFirstBallComesAtOnceTheFirstBlowAfterTwoSecondsAndEachCooldownRunsOnlyInItsBand) {
    Goblin& goblin = MakeGoblin();
    SceneObject& player = PlayerAt({8, 0});
    Frames(1);
    EXPECT_EQ(Balls(), 1);
    FireballBoss2* thrown = nullptr;
    // Keeps the last ball that is not the template; with the count just checked to be 1, that is
    // the thrown one.
    for (FireballBoss2* b : world.FindAll<FireballBoss2>()) thrown = &b->GetObject() != ball ? b : thrown;
    ASSERT_NE(thrown, nullptr);
    EXPECT_EQ(thrown->direction, Vector2(1, 0));
    player.GetTransform().SetPosition({1.5f, 0, 0});  // close now: the blow waits two seconds
    // Sixteen frames of 0.125 s take the blow's timer from 2 to exactly 0. Had the earlier frame
    // at distance 8 counted as well, the timer would have run out one frame sooner.
    Frames(16);
    EXPECT_FLOAT_EQ(goblin.aoeCooldownTimer, 0);
    EXPECT_FLOAT_EQ(HealthOf(player), kPlayerHealth);
    EXPECT_FLOAT_EQ(goblin.ballCooldownTimer, 1) << "the ball's cooldown rested while the player was close";
    // Reaching 0 is not yet a blow: the strike comes on the frame after the timer has run out.
    Frames(1);
    EXPECT_TRUE(goblin.isPerformingAoe);
    EXPECT_FLOAT_EQ(HealthOf(player), kPlayerHealth - kEnemyDamage);
    Frames(4);  // 0.5 s: past aoeDuration
    EXPECT_FALSE(goblin.isPerformingAoe);
}

TEST_F(GoblinTest, ABlowAtAPlayerAboveTheBoxMissesYetTheCooldownRestarts) {
    Goblin& goblin = MakeGoblin();
    goblin.aoeCooldownTimer = 0;
    // The distance is the root of 0.5² + 3.2², about 3.24, so the blow's band applies. The
    // player's box starts 1 below its centre, at y 2.2, just over the sight box that ends at 2.
    SceneObject& player = PlayerAt({0.5f, 3.2f});  // within 3.5, over the box
    // A kinematic body does not fall, so gravity cannot pull the player down into the box during
    // the frame.
    player.GetComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
    Frames(1);
    EXPECT_TRUE(goblin.isPerformingAoe);
    // The timer is back at its full value although nobody was hurt, so a miss costs the goblin as
    // much waiting as a hit.
    EXPECT_FLOAT_EQ(goblin.aoeCooldownTimer, goblin.aoeCooldown);
    EXPECT_FLOAT_EQ(HealthOf(player), kPlayerHealth);
}

TEST_F(GoblinTest, WithThePlayerFarItHoldsItsZoneAndWalksBackIntoIt) {
    struct Case {
        const char* name;
        float goblinX;
        float playerX;
        float movedBy;  // after one 0.125 s frame at 2 units a second
        bool idle;
    };
    // In each case the player is at least 26 units away, beyond the throwing limit of 15, so
    // neither attack interferes. Between the markers the goblin neither walks nor idles; a marker
    // matters only once it is reached or passed.
    const Case cases[] = {
        {"between the markers: no move", 0, 30, 0, false},
        {"at the left marker, player inside: steps right", -4, 30, 0.25f, false},
        {"at the left marker, player outside: idles", -4, -30, 0, true},
        {"beyond the right marker, player inside: steps left", 5, -30, -0.25f, false},
        {"at the right marker, player outside: idles", 4, 30, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeGoblin({c.goblinX, 0});
        SceneObject& player = PlayerAt({c.playerX, 0});
        Frames(1);
        EXPECT_NEAR(At(*goblinObject).x, c.goblinX + c.movedBy, 1e-5f);
        EXPECT_EQ(anim->GetBool("idle"), c.idle);
        world.Destroy(player);
        world.Destroy(*goblinObject);
        for (FireballBoss2* b : world.FindAll<FireballBoss2>(true)) world.Destroy(b->GetObject());
        Frames(1);
    }
}

// Each MakeGolem call points the shared members at the golem just built, so a looped case must
// destroy its golem before making another.
class GolemTest : public test::EnemiesWorld {
protected:
    // A golem at x `at` with a 1 x 2 body; the long box is 8 wide in front of it, the short one 2.
    // Its zone runs from x -3 to 3.
    GolemAttack& MakeGolem(float at) {
        golem = &StageAt("Golem", {at, 0});
        golem->SetLayer(kEnemyLayer);
        BoxCollider2D& box = golem->AddComponent<BoxCollider2D>();
        box.size = {2.5f, 5};
        box.offset = {0, 2.5f};
        anim = &AddAnimator(*golem, {"idle", "meleeAttack", "attackStanding"});
        GolemAttack& g = golem->AddComponent<GolemAttack>();
        g.VarsValues = values;
        g.boxCollider = &box;
        g.range = 8;
        g.colliderDistance = 1.25f;  // pushed 8 x 0.4 x 1.25 = 4: x 0 to 8 ahead
        g.range2 = 2;
        // Pushed 2 x 0.4 x 1.25 = 1 unit, so the short box covers x 0 to 2 ahead.
        g.colliderDistance2 = 1.25f;
        g.playerLayer = LayerMask::Of(kPlayerLayer);
        g.speed = 2;
        g.left = &StageAt("Left", {-3, 0}).GetTransform();
        g.right = &StageAt("Right", {3, 0}).GetTransform();
        Live({golem, &g.left->GetObject(), &g.right->GetObject()});
        return g;
    }
    SceneObject* golem = nullptr;
    Animator* anim = nullptr;
};

TEST_F(GolemTest, AtItsEdgeItStrikesInPlaceAndOtherwiseStepsAtThePlayer) {
    struct Case {
        const char* name;
        float golemX;
        float playerX;
        float movedBy;
        const char* trigger;
    };
    // The player stands 3 units away each time, inside the long box but past the short one's 2, so
    // the triggers do not depend on being able to land the blow. A step is 2 x 0.125 = 0.25.
    const Case cases[] = {
        {"at the left edge, player further left: strikes standing", -3, -6, 0, "attackStanding"},
        {"at the left edge, player to its right: steps right striking", -3, 0, 0.25f, "meleeAttack"},
        {"inside the zone, player to its left: steps left striking", 0, -3, -0.25f, "meleeAttack"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GolemAttack& g = MakeGolem(c.golemX);
        SceneObject& player = PlayerAt({c.playerX, 1});
        Frames(1);
        // Checked first, so that a wrong step or trigger below cannot be put down to an unseen
        // player.
        ASSERT_TRUE(g.PlayerInSight());
        EXPECT_NEAR(At(*golem).x, c.golemX + c.movedBy, 1e-5f);
        EXPECT_TRUE(anim->GetBool(c.trigger));
        world.Destroy(player);
        world.Destroy(*golem);
        Frames(1);
    }
}

TEST_F(GolemTest, ABlowLandsOnlyInTheShortBox) {
    GolemAttack& g = MakeGolem(0);
    SceneObject& player = PlayerAt({4, 1});
    player.GetComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
    // Without speed the golem stays at x 0, which keeps the player's place relative to both boxes
    // as written.
    g.speed = 0;
    Frames(1);
    ASSERT_TRUE(g.PlayerInSight());
    g.DamagePlayer();
    EXPECT_FLOAT_EQ(HealthOf(player), kPlayerHealth) << "seen by the long box only";
    // The player is 1 wide, so it now spans x 0.7 to 1.7, inside the short box; at x 4 it spanned
    // 3.5 to 4.5.
    player.GetTransform().SetPosition({1.2f, 1, 0});
    Frames(1);
    g.DamagePlayer();
    EXPECT_FLOAT_EQ(HealthOf(player), kPlayerHealth - kEnemyDamage);
}

TEST_F(GolemTest, AnAttackCooldownPacesTheTriggersAndAPatrolRunsOnlyWhileThePlayerIsUnseen) {
    GolemAttack& g = MakeGolem(0);
    g.attackCooldown = 1;
    g.speed = 0;
    SceneObject& player = PlayerAt({2, 1});
    player.GetComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
    Frames(1);
    EXPECT_TRUE(anim->GetBool("meleeAttack"));
    // The trigger is cleared by hand so that the next check sees a new one and not the first still
    // standing.
    anim->ResetTrigger("meleeAttack");
    Frames(7);  // 0.875 s
    EXPECT_FALSE(anim->GetBool("meleeAttack"));
    // The eighth frame completes 8 x 0.125 = 1 s, and reaching the cooldown exactly is enough.
    Frames(1);
    EXPECT_TRUE(anim->GetBool("meleeAttack"));
    EXPECT_EQ(g.enemyPatrol.Get(), nullptr) << "a golem without a patrol just stands";
    // At x 30 the player is outside the long box, which ends at 8, and the golem goes idle.
    player.GetTransform().SetPosition({30, 1, 0});
    Frames(1);
    EXPECT_TRUE(anim->GetBool("idle"));
}

}  // namespace
}  // namespace ember
