/*
 * Runs a fan, a trampoline, a moving platform, a swinging liana, a pair of portals and a vanishing
 * platform against a physics player in frames of 1/16 s. Each fixture stages and wires its
 * objects, makes them live, then moves the player in or lets time pass. Several tests walk a table
 * of times, running only the gap to the next row, so the rows must be in ascending order. Entries
 * matter as events: to enter again, the player is first moved away for a frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/core/transform.hpp"
#include "platform/physics/collision.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "tests/unit/traps/trap_world.hpp"
#include "traps/disappear.hpp"
#include "traps/fan.hpp"
#include "traps/liana.hpp"
#include "traps/moving_platform.hpp"
#include "traps/portal.hpp"
#include "traps/trampoline_jump.hpp"

namespace ember {
namespace {

/// Frames of 1/16 s: every timer of these aids ends on a frame.
class AidsWorld : public test::TrapWorld {
protected:
    // Rounds to the nearest whole frame: 0.4375 s gives 7 frames. A sixteenth is exact in binary,
    // so adding up many frames brings no drift.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 16 + 0.5), kSixteenth); }
    Rigidbody2D& Body(Health& player) { return *player.GetObject().GetComponent<Rigidbody2D>(); }
};

// ---- fan ----

class FanTest : public AidsWorld {
protected:
    // The trigger is longer in y than in x. The force of 50 is the length of the push vector that
    // the direction test expects.
    FanTest() {
        SceneObject& object = TriggerBox("Fan", {0, 0}, {2, 6});
        object.AddComponent<Animator>().controller = test::Controller({}, {"on", "off"});
        fan = &object.AddComponent<Fan>();
        fan->fuerzaVentilador = 50;
        world.MakeLive({&object});
    }
    Fan* fan = nullptr;
};

// After the first phase the cycle is 8 s long: on from 8 to 13, off to 16, on again. The samples
// lie a frame or two either side of each change, such as 4.9375 and 5.0625 around 5 s.
TEST_F(FanTest, BlowsFiveSecondsOnThenItsOffTimeOnAndOff) {
    struct Sample {
        double at;  // seconds since the first frame
        bool on;
    };
    // On at the first frame (the counter starts above the off time), off at 5, on again 3 later.
    const std::vector<Sample> table{{0.0625, true}, {4.9375, true}, {5.0625, false}, {7.9375, false},
                                    {8.125, true}, {13.0625, false}, {16.125, true}};
    double now = 0;
    for (const Sample& sample : table) {
        Seconds(sample.at - now);
        now = sample.at;
        EXPECT_EQ(fan->active, sample.on) << sample.at << " s";
        EXPECT_EQ(fan->isParticlePlaying, sample.on) << sample.at << " s";
    }
}

// An entry stores the player's gravity scale, lowers it and restores the stored value half a
// second later. Before the last part the gravity is set back to 7 by hand, because the quick
// second entry has left it lowered for good.
TEST_F(FanTest, AnEntryWhileOnLowersTheGravityForHalfASecondAndAnEntryWhileOffDoesNothing) {
    Health& player = Player();
    Body(player).gravityScale = 7;
    MoveTo(player.GetObject(), {0, 0}, kSixteenth);
    EXPECT_FLOAT_EQ(Body(player).gravityScale, Fan::kEntryGravity);
    EXPECT_EQ(fan->jugadorRb.Get(), &Body(player));
    EXPECT_FLOAT_EQ(fan->gravedadOriginal, 7);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Body(player).gravityScale, 7) << "restored to what it was on entry";

    // Re-entering within the half second saves the lowered value, and the restore writes it back.
    MoveTo(player.GetObject(), kAway, kSixteenth);
    MoveTo(player.GetObject(), {0, 0}, kSixteenth);
    MoveTo(player.GetObject(), kAway, kSixteenth);
    MoveTo(player.GetObject(), {0, 0}, kSixteenth);
    // The two entries are only two frames, 0.125 s, apart, so the second finds the gravity still
    // lowered and overwrites the stored 7.
    EXPECT_FLOAT_EQ(fan->gravedadOriginal, Fan::kEntryGravity);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Body(player).gravityScale, Fan::kEntryGravity);

    fan->Stop();
    Body(player).gravityScale = 7;
    MoveTo(player.GetObject(), kAway, kSixteenth);
    MoveTo(player.GetObject(), {0, 0}, kSixteenth);
    EXPECT_FLOAT_EQ(Body(player).gravityScale, 7) << "an off fan ignores an entry";
}

// The push is the fan's local x axis, negated when left is set, turned by its rotation and scaled
// by the force. Turned by 90 degrees, (50, 0) becomes (0, 50) and (-50, 0) becomes (0, -50). The
// tolerance covers the cosine of 90 degrees, which is not exactly 0 in floating point.
TEST_F(FanTest, PushesAlongItsOwnAxisSoATurnedFanBlowsUpwards) {
    struct Case {
        bool left;
        float turn;  // degrees about the screen axis
        Vector2 push;
    };
    for (const Case& c : {Case{true, 0, {-50, 0}}, Case{false, 0, {50, 0}}, Case{false, 90, {0, 50}},
                          Case{true, 90, {0, -50}}}) {
        fan->left = c.left;
        fan->GetTransform().SetEulerAngles({0, 0, c.turn});
        EXPECT_NEAR(fan->Push().x, c.push.x, 1e-4) << c.left << " " << c.turn;
        EXPECT_NEAR(fan->Push().y, c.push.y, 1e-4) << c.left << " " << c.turn;
    }
}

// One frame for the move, 0.5 s and 4.5 s make 5.0625 s, just past the 5 s on phase. The last half
// second lies well inside the 3 s off phase, so the fan cannot start again before the speeds are
// compared.
TEST_F(FanTest, StopsPushingTheMomentItsOnPhaseEnds) {
    fan->GetTransform().SetEulerAngles({0, 0, 90});
    fan->left = false;
    fan->fuerzaVentilador = 1;
    // A column 100 long along the fan's own x (up, turned): the player stays inside.
    fan->GetObject().GetComponent<BoxCollider2D>()->size = {100, 2};
    Health& player = Player();
    MoveTo(player.GetObject(), {0, 0}, kSixteenth);
    Seconds(0.5);
    EXPECT_GT(Body(player).Velocity().y, 0) << "pushed up while the fan is on";
    Seconds(4.5);  // past the end of the on phase
    ASSERT_FALSE(fan->active);
    const float rising = Body(player).Velocity().y;
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Body(player).Velocity().y, rising) << "no gravity here: no push, no change";
}

// ---- trampoline ----

TEST_F(AidsWorld, ATrampolineThrowsThePlayerStraightUpFromAnySide) {
    // A bounce replaces the player's velocity and does not add to it: an arrival at (3, -6) or at
    // (-5, 0) leaves at about (0, 14).
    SceneObject& object = Staged("Trampoline", {0, 0});
    object.SetLayer(kZone);
    object.AddComponent<BoxCollider2D>().size = {2, 0.5f};
    object.AddComponent<Animator>().controller = test::Controller({}, {}, {"idle", trampolineJump::kBounceState});
    auto& trampoline = object.AddComponent<trampolineJump>();
    trampoline.anim.Reset(object.GetComponent<Animator>());
    trampoline.jumpForce = 14;
    trampoline.trampilineSfx = test::Clip("boing");
    world.MakeLive({&object});
    Health& player = Player();
    struct Case {
        const char* from;
        Vector2 at;
        Vector2 velocity;
    };
    int bounces = 0;
    // From below the player is thrown up into the trampoline itself, so only the bounce shows.
    for (const Case& c : {Case{"above", {0, 1.2f}, {3, -6}}, Case{"the side", {1.8f, 0}, {-5, 0}},
                          Case{"below", {0, -1.5f}, {0, 6}}}) {
        // Moving away first ends the old contact, so each case begins with a fresh collision. The
        // position and velocity are then set directly, with no frame in between.
        MoveTo(player.GetObject(), kAway, kSixteenth);
        player.GetObject().GetTransform().SetPosition(Vector3(c.at, 0));
        Body(player).SetVelocity(c.velocity);
        ++bounces;
        // Stops in the frame of the bounce, so the velocity is read before the player travels on.
        // A case that never touches the trampoline gives up after 8 frames.
        for (int frame = 0; frame < 8 && Played("boing") < bounces; ++frame) Frames(1, kSixteenth);
        ASSERT_EQ(Played("boing"), bounces) << c.from;
        EXPECT_EQ(object.GetComponent<Animator>()->CurrentStateName(), trampolineJump::kBounceState) << c.from;
        if (std::string(c.from) == "below") continue;
        EXPECT_NEAR(Body(player).Velocity().x, 0, 1e-3) << c.from << ": the sideways speed is dropped";
        EXPECT_NEAR(Body(player).Velocity().y, 14, 0.5) << c.from;
    }
}

// ---- moving platform ----

class MovingPlatformTest : public AidsWorld {
protected:
    // The turning points are objects of their own and not children of the platform; as children
    // they would move with it and never be reached. A speed of 4 over 1/16 s gives steps of 0.25.
    MovingPlatformTest() {
        SceneObject& object = Staged("Platform", {0, 0});
        object.SetTag("movingPlatform");
        object.AddComponent<Rigidbody2D>().bodyType = BodyType::Kinematic;
        object.AddComponent<BoxCollider2D>().size = {3, 0.5f};
        mover = &object.AddComponent<movingPlatform>();
        mover->platform.Reset(&object.GetTransform());
        mover->startPoint.Reset(&Staged("Right", {4, 0}).GetTransform());
        mover->endPoint.Reset(&Staged("Left", {0, 0}).GetTransform());
        mover->speed = 4;
        mover->idleDuration = 0.5f;
        world.MakeLive({&object, &mover->startPoint->GetObject(), &mover->endPoint->GetObject()});
    }
    float X() const { return mover->platform->Position().x; }
    movingPlatform* mover = nullptr;
};

// startPoint is the right turning point, endPoint the left one; a quarter unit a frame.
TEST_F(MovingPlatformTest, GoesOutPassesTheTurnByAStepPausesAndComesBack) {
    struct Sample {
        double at;
        float x;
        bool movingLeft;
    };
    // Right to 4 in 16 frames, one step past it, a pause of 9 frames (the first frame over half a
    // second), the turn, then left.
    const std::vector<Sample> table{{0.0625, 0.25f, false}, {1.0, 4.0f, false}, {1.0625, 4.25f, false},
                                    {1.5625, 4.25f, false}, {1.625, 4.25f, true}, {1.6875, 4.0f, true},
                                    {2.6875, 0.0f, true}, {2.75, -0.25f, true}, {3.3125, -0.25f, false},
                                    {3.375, 0.0f, false}};
    // The way back follows the same rule. From 4.25 at 1.625 s, 17 steps left reach 0 at 2.6875 s.
    // The platform is not yet past the point there, so it takes one more step to -0.25, pauses for
    // nine frames and turns at 3.3125 s.
    double now = 0;
    for (const Sample& s : table) {
        Seconds(s.at - now);
        now = s.at;
        EXPECT_FLOAT_EQ(X(), s.x) << s.at << " s";
        EXPECT_EQ(mover->movingLeft, s.movingLeft) << s.at << " s";
    }
}

// The rider is parented by hand, so no landing is needed. In 0.5 s at speed 4 both move 2 units.
// The wall is added only then, with its near face at 2.95, ahead of the rider.
TEST_F(MovingPlatformTest, ARiderGoesAlongButIsLetGoRatherThanCarriedIntoAWall) {
    // Turn the platform into a plain right mover between x 0 and x 8.
    mover->startPoint->SetPosition(Vector3(8, 0, 0));
    mover->endPoint->SetPosition(Vector3(-100, 0, 0));
    Health& player = Player({0, 1});
    player.GetObject().GetTransform().SetParent(&mover->GetTransform());
    Seconds(0.5);
    EXPECT_NEAR(player.GetObject().GetTransform().Position().x, 2, 1e-3) << "carried along";
    EXPECT_EQ(player.GetObject().GetTransform().Parent(), &mover->GetTransform());

    Block("Wall", {3.2f, 1.5f}, {0.5f, 3}, 0);
    Seconds(0.5);
    EXPECT_EQ(player.GetObject().GetTransform().Parent(), nullptr) << "let go at the wall";
    // The wall's centre at 3.2, less its half width of 0.25 and 0.5 for the player's half width,
    // gives 2.45 as the furthest the rider may get; 0.01 is tolerance.
    EXPECT_LT(player.GetObject().GetTransform().Position().x, 3.2f - 0.25f - 0.5f + 0.01f)
        << "not pushed into the wall";
    EXPECT_GT(X(), 2.5f) << "the platform goes on under it";
}

// ---- liana ----

class LianaTest : public AidsWorld {
protected:
    // The object sits at the top, y 10, and its trigger is offset 4 down, so the liana turns about
    // the top while the player is caught around y 6.
    LianaTest() {
        SceneObject& object = TriggerBox("Liana", {0, 10}, {1, 1});
        object.GetComponent<BoxCollider2D>()->offset = {0, -4};
        liana = &object.AddComponent<Liana>();
        liana->startPoint.Reset(&object.GetTransform());
        liana->endPoint.Reset(&Staged("End", {0, 5}, &object).GetTransform());
        liana->maxSwingAngle = 30;
        liana->swingSpeed = 2;
        liana->jump = InputActionRef("collect");  // any button stands in for jump here
        world.MakeLive({&object, &liana->endPoint->GetObject()});
    }
    Liana* liana = nullptr;
};

// The angle is direction * 30 * sin(2t). At t = pi / 4 the sine is 1, which gives 30 or -30 by
// direction; at pi / 2 it is back to 0, and at 3 pi / 4 it is -1.
TEST_F(LianaTest, SwingAngleFollowsTheSineOfTheTimeSinceTheGrab) {
    struct Sample {
        double t;
        float direction;
        float degrees;
    };
    const float quarter = std::numbers::pi_v<float> / 4;  // sin(2 t) peaks at t = pi / 4
    for (const Sample& s : {Sample{0, 1, 0}, Sample{quarter, 1, 30}, Sample{quarter, -1, -30},
                            Sample{2 * quarter, 1, 0}, Sample{3 * quarter, 1, -30}}) {
        EXPECT_NEAR(liana->AngleAt(s.t, s.direction), s.degrees, 1e-3) << s.t;
    }
}

TEST_F(LianaTest, CatchesThePlayerSwingsItAboutTheTopAndLetsGoOnJumpOrExit) {
    Health& player = Player();
    MoveTo(player.GetObject(), {0, 6}, kSixteenth);
    ASSERT_TRUE(liana->isSwinging);
    EXPECT_EQ(player.GetObject().GetTransform().Parent(), &liana->GetTransform());
    const float quarter = std::numbers::pi_v<float> / 4;
    // pi / 4 s is 12.57 frames, cut to 12, or 0.75 s. The swing is then near its peak, at 30 *
    // sin(1.5), about 29.9 degrees, which is why the bounds are 20 and 31.
    Frames(static_cast<int>(quarter * 16), kSixteenth);
    // A player that came in still starts the swing counter-clockwise: the grip goes right.
    const Vector3 at = player.GetObject().GetTransform().Position();
    const float reach = 4;  // the grip is 4 under the top
    const float angle = liana->GetTransform().EulerAngles().z;
    EXPECT_GT(angle, 20);
    EXPECT_LT(angle, 31);
    // The grip stays on a circle of radius 4 around the top: at 30 degrees it is at x 2 and y 10 -
    // 3.46 = 6.54.
    EXPECT_NEAR(at.x, reach * std::sin(angle * std::numbers::pi_v<float> / 180), 0.05);
    EXPECT_NEAR(at.y, 10 - reach * std::cos(angle * std::numbers::pi_v<float> / 180), 0.05);
    // The player is a child of the tilted liana, so its own rotation has to cancel the parent's to
    // read 0 here.
    EXPECT_FLOAT_EQ(player.GetObject().GetTransform().EulerAngles().z, 0) << "the player hangs upright";

    Press(kSixteenth);
    EXPECT_FALSE(liana->isSwinging);
    EXPECT_EQ(player.GetObject().GetTransform().Parent(), nullptr);
    EXPECT_GT(Body(player).Velocity().y, 0) << "thrown up as it lets go";
    EXPECT_FLOAT_EQ(liana->GetTransform().EulerAngles().z, 0) << "the liana hangs straight again";

    // Caught again after leaving; walking out of the trigger lets go as well.
    MoveTo(player.GetObject(), kAway, kSixteenth);
    MoveTo(player.GetObject(), {0, 6}, kSixteenth);
    ASSERT_TRUE(liana->isSwinging);
    // The exit handler is called directly with the player's collider, so the release does not
    // depend on the physics step reporting an exit.
    liana->OnTriggerExit(*player.GetObject().GetComponent<BoxCollider2D>());
    EXPECT_FALSE(liana->isSwinging);
    EXPECT_EQ(player.GetObject().GetTransform().Parent(), nullptr);
}

// ---- portal ----

class PortalTest : public AidsWorld {
protected:
    // The player starts at z 3, so an arrival at z 0 shows that the destination's whole position
    // is taken over. The frame at the end runs with the player far from both mouths, before a test
    // makes its first entry.
    PortalTest() {
        // Each sends the player into the other's mouth: without a rest they would loop.
        SceneObject& a = TriggerBox("PortalA", {0, 0});
        SceneObject& b = TriggerBox("PortalB", {20, 0});
        portalA = &a.AddComponent<Portal>();
        portalB = &b.AddComponent<Portal>();
        portalA->portalDestination.Reset(&b);
        portalB->portalDestination.Reset(&a);
        portalA->teleportSfx = test::Clip("whoosh");
        portalB->teleportSfx = test::Clip("whoosh");
        world.MakeLive({&a, &b});
        player = &Player();
        player->GetObject().GetTransform().SetPosition(Vector3(-50, 0, 3));
        Frames(1, kSixteenth);
    }
    Vector3 At() const { return player->GetObject().GetTransform().Position(); }
    Portal* portalA = nullptr;
    Portal* portalB = nullptr;
    Health* player = nullptr;
};

TEST_F(PortalTest, SendsThePlayerHalfASecondAfterEntryAndTheArrivalRestStopsAnInstantReturn) {
    MoveTo(player->GetObject(), {0.5f, 0.25f}, kSixteenth);
    EXPECT_EQ(Played("whoosh"), 1);
    Seconds(0.4375);
    EXPECT_FLOAT_EQ(At().x, 0.5f) << "not yet";
    Seconds(0.0625);
    EXPECT_FLOAT_EQ(At().x, 20);
    EXPECT_FLOAT_EQ(At().y, 0);
    EXPECT_FLOAT_EQ(At().z, 0);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(At().x, 20) << "standing in B's mouth does not send it back";
    EXPECT_EQ(Played("whoosh"), 1);
    EXPECT_TRUE(portalB->Resting());

    // After the rest, stepping out and in again does.
    Seconds(0.5);
    EXPECT_FALSE(portalB->Resting());
    // Standing in the mouth when the rest ends starts nothing; a jump needs a new entry, so the
    // player has to step out first.
    MoveTo(player->GetObject(), kAway, kSixteenth);
    MoveTo(player->GetObject(), {20, 0}, kSixteenth);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(At().x, 0);
    EXPECT_EQ(Played("whoosh"), 2);
}

TEST_F(PortalTest, ASecondEntryWhileAJumpIsPendingSchedulesNoSecondJump) {
    MoveTo(player->GetObject(), {0, 0}, kSixteenth);
    MoveTo(player->GetObject(), kAway, kSixteenth);
    MoveTo(player->GetObject(), {0, 0}, kSixteenth);
    EXPECT_EQ(Played("whoosh"), 1);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(At().x, 20);
    // The player is put clear of both portals and given a full second, longer than the jump delay,
    // so a leftover jump would show as a change of x.
    MoveTo(player->GetObject(), {40, 0}, kSixteenth);
    Seconds(1);
    EXPECT_FLOAT_EQ(At().x, 40) << "no late second jump pulls the player back";
}

// ---- vanishing platform ----

class DisappearTest : public AidsWorld {
protected:
    // The script sits on the holder and the deck is its child. Switching off the deck therefore
    // leaves the holder active, and the script can bring the deck back.
    DisappearTest() {
        SceneObject& holder = Staged("Vanishing", {0, 0});
        SceneObject& deck = Staged("Deck", {0, 0}, &holder);
        deck.AddComponent<SpriteRenderer>();
        deck.AddComponent<BoxCollider2D>().size = {3, 0.5f};
        vanish = &holder.AddComponent<Disappear>();
        vanish->platform.Reset(&deck);
        vanish->secondsToCount = 3;
        world.MakeLive({&holder, &deck});
    }
    SceneObject& Deck() const { return *vanish->platform; }
    Color Tint() const { return Deck().GetComponent<SpriteRenderer>()->color; }
    Disappear* vanish = nullptr;
};

// The period runs from flash to flash: the first begins at 3 s, the deck is back by 6.125 s and
// red again at 9.125 s. A third of a second takes six frames, or 0.375 s, so six such waits add up
// to 2.25 s. The deck can thus still be there shortly after 5 s, and 5.5 is the first sample that
// expects it gone.
TEST_F(DisappearTest, FlashesAfterItsPeriodVanishesTwoSecondsLaterAndReturnsAPeriodAfterTheFlashBegan) {
    struct Sample {
        double at;
        bool there;
        bool red;
    };
    // Flashing from 3 s: red for a third of a second, white for a third, three times.
    // The thirds end on the first frame after them (waits end on frames).
    const std::vector<Sample> table{{2.875, true, false}, {3.125, true, true},   {3.5, true, false},
                                    {3.875, true, true},  {4.9375, true, false}, {5.5, false, false},
                                    {5.875, false, false}, {6.125, true, false}, {9.125, true, true}};
    double now = 0;
    for (const Sample& s : table) {
        Seconds(s.at - now);
        now = s.at;
        EXPECT_EQ(Deck().ActiveSelf(), s.there) << s.at << " s";
        // The tint is checked only while the deck is there. White has a green value of 1, so a
        // value below 0.5 means the red half of a flash.
        if (s.there) {
            EXPECT_EQ(Tint().g < 0.5f, s.red) << s.at << " s";
        }
    }
}

// The rider starts as a child of the deck and would go inactive with it. It has to be moved under
// the given parent before the deck is switched off, keeping its world position, and objectChildren
// still refers to it afterwards.
TEST_F(DisappearTest, ARiderIsPutUnderItsParentAsThePlatformVanishes) {
    SceneObject& keep = Make("Keep", {0, 0});
    vanish->parent.Reset(&keep.GetTransform());
    SceneObject& rider = Make("Rider", {1, 0.5f}, &Deck());
    Seconds(5.5);
    EXPECT_FALSE(Deck().ActiveSelf());
    EXPECT_EQ(rider.Parent(), &keep);
    EXPECT_TRUE(rider.ActiveInScene()) << "dropped, not switched off";
    EXPECT_FLOAT_EQ(rider.GetTransform().Position().x, 1) << "where it stood";
    EXPECT_EQ(vanish->objectChildren.Get(), &rider);
}

}  // namespace
}  // namespace ember
