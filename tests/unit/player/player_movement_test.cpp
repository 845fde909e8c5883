/*
 * Checks running, jumping, wall clinging, dashing, footsteps and platform riding by feeding input
 * into a small physics level and reading back the body's velocity, the animator, the dust and the
 * recorded sounds. Input goes through `queued.next` and takes effect in the frame run after it,
 * while direct calls such as Jump() act at once on the state left by the last frame. The coyote
 * and air jump counters, the gravity scale and the two dash flags carry over between frames, so
 * tests set them after the last settling frame. Ground and wall are told apart by layer masks
 * alone, which lets a test take the ground away without moving anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/input_action.hpp"
#include "platform/physics/collision.hpp"
#include "platform/render/particle_system.hpp"
#include "player/foot.hpp"
#include "player/player_movement.hpp"
#include "player/var_values.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "tests/support/game_world.hpp"

namespace ember {
namespace {

// The two layers must differ from each other and from the player's layer 10, so that the ground
// and wall masks match neither the other surface nor the player's own box.
constexpr int kGround = 8;
constexpr int kWall = 9;

/// A player standing 0.04 above a wide floor (inside the 0.1 ground cast), without gravity, so
/// every velocity a test sees is the one the movement set. Speed 10 and jump 18 from the tuning.
class MovementTest : public test::GameWorld {
protected:
    // The player is staged because its masks, action names and tuning must be set before it goes
    // live. The floor's top is at -1.04 + 0.5 = -0.54 and the player's box ends at -0.5, which
    // makes the gap of 0.04. The closing frame lets the component settle on the ground before a
    // test begins.
    MovementTest() {
        StillLevel();
        input.AddAction("move", ActionKind::Value2D);
        input.AddAction("jump", ActionKind::Button);
        auto& tuning = world.CreateObject("Tuning").AddComponent<varValues>();
        Block("Ground", {0, -1.04f}, {40, 1}, kGround);

        SceneObject& player = Staged("Player", {0, 0});
        player.SetTag("Player");
        player.SetLayer(10);
        body = &player.AddComponent<Rigidbody2D>();
        body->freezeRotation = true;
        player.AddComponent<BoxCollider2D>().size = {1, 1};
        anim = &player.AddComponent<Animator>();
        anim->controller = test::Controller({"run", "grounded"}, {"Dash"});
        dust = &player.AddComponent<ParticleSystem>();
        move = &player.AddComponent<PlayerMovement>();
        move->VarsValues.Reset(&tuning);
        move->dust.Reset(dust);
        move->groundLayer = LayerMask::Of(kGround);
        move->wallLayer = LayerMask::Of(kWall);
        move->jumpSound = test::Clip("jump");
        move->coyoteTime = 0.2f;
        move->extraJumps = 1;
        move->wallJumpX = 300;
        move->wallJumpY = 400;
        move->dashVelocity = 20;
        move->dashTime = 0.2f;
        move->movement.SetName("move");
        move->jump.SetName("jump");
        SceneObject& foot = Staged("Foot", {0, -0.5f}, &player);
        foot.AddComponent<AudioSource>().clip = test::Clip("step");
        foot.AddComponent<Foot>();
        world.MakeLive({&player});
        Frames();
    }

    /// One frame with the movement action at `x` and the given key changes.
    void Frame(float x, std::vector<KeyEvent> keys = {}) {
        // The axis event is appended to what is already queued, but the key list is replaced, so
        // keys queued by hand before this call are lost.
        queued.next.actions.push_back({ActionEvent::Kind::Axis, "move", {x, 0}});
        queued.next.keys = std::move(keys);
        Frames();
    }
    // An empty mask matches no layer, so the ground check fails while the floor stays where it is.
    // Put the mask back to land again.
    void Airborne() { move->groundLayer = LayerMask{}; }
    // The y scale takes the magnitude, so a negative x mirrors the sprite without turning it
    // upside down.
    void SetScale(float x) { move->GetTransform().SetLocalScale(Vector3(x, std::abs(x), 1)); }
    Vector3 Scale() const { return move->GetTransform().LocalScale(); }
    Vector2 Velocity() const { return body->Velocity(); }

    Rigidbody2D* body = nullptr;
    Animator* anim = nullptr;
    ParticleSystem* dust = nullptr;
    PlayerMovement* move = nullptr;
};

struct FacingCase {
    const char* name;
    float scaleX;  // before; scale y is its magnitude
    float input;
    Vector3 scale;  // after
    bool moving;    // "run", dust, horizontal speed input x 10
};

// GoogleTest finds this by argument type, so it has to live in the namespace of FacingCase;
// without it a failing case would be printed as raw bytes.
void PrintTo(const FacingCase& c, std::ostream* os) {
    *os << c.name;
}

class Facing : public MovementTest, public ::testing::WithParamInterface<FacingCase> {};

// Speed depends on the input alone, not on the turn: an input of 0.01 leaves the scale as it was
// yet still moves at 0.1. Beyond the dead zone the scale snaps to 1 or 0.23, so 0.5 becomes 0.23.
TEST_P(Facing, TurnsBeyondTheDeadZoneAndKeepsTheSizeClass) {
    const FacingCase& c = GetParam();
    SetScale(c.scaleX);
    Frame(c.input);
    EXPECT_EQ(Scale(), c.scale);
    EXPECT_FLOAT_EQ(Velocity().x, 10 * c.input);
    EXPECT_EQ(anim->GetBool("run"), c.moving);
    EXPECT_EQ(dust->IsPlaying(), c.moving);
}

// The lambda turns the case name into the test's suffix, so names must be unique and use only
// characters GoogleTest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(
    Inputs, Facing,
    ::testing::Values(FacingCase{"RightStaysFull", 1, 0.5f, {1, 1, 1}, true},
                      FacingCase{"LeftTurnsFull", 1, -0.5f, {-1, 1, 1}, true},
                      FacingCase{"BackRight", -1, 1, {1, 1, 1}, true},
                      FacingCase{"HalfBecomesSmall", 0.5f, 0.5f, {0.23f, 0.23f, 1}, true},
                      FacingCase{"SmallTurnsLeft", 0.23f, -1, {-0.23f, 0.23f, 1}, true},
                      FacingCase{"SmallLeftTurnsRight", -0.23f, 0.7f, {0.23f, 0.23f, 1}, true},
                      // At the dead zone the sprite keeps its scale, yet the player still runs.
                      FacingCase{"DeadZoneRight", 1, 0.01f, {1, 1, 1}, true},
                      FacingCase{"DeadZoneLeftKeepsOddScale", 0.5f, -0.01f, {0.5f, 0.5f, 1}, true},
                      FacingCase{"NoInput", -1, 0, {-1, 1, 1}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The air jumps are zeroed before both halves to show that a grounded frame refills them to
// `extraJumps` and an airborne one does not. Fifteen frames of 0.02 s take the coyote time from
// 0.2 to -0.1, with no clamp at 0.
TEST_F(MovementTest, GroundRefillsTheCountersAndTheAirRunsCoyoteDown) {
    move->jumpCounter = 0;
    Frame(0);
    EXPECT_FLOAT_EQ(move->coyoteCounter, 0.2f);
    EXPECT_EQ(move->jumpCounter, 1);
    Airborne();
    move->jumpCounter = 0;
    Frames(15);
    EXPECT_NEAR(move->coyoteCounter, 0.2f - 15 * 0.02f, 1e-5f);  // runs on below 0
    EXPECT_EQ(move->jumpCounter, 0);
    EXPECT_FALSE(anim->GetBool("grounded"));
}

struct JumpCase {
    const char* name;
    bool grounded;
    float coyote;
    int airJumps;
    float vy;  // after the jump
    int airJumpsAfter;
    float coyoteAfter;
    bool sound;
};

void PrintTo(const JumpCase& c, std::ostream* os) {
    *os << c.name;
}

class JumpRules : public MovementTest, public ::testing::WithParamInterface<JumpCase> {};

// The counters are set right before the call with no frame between, since a grounded frame would
// refill them. A jump needs coyote time or an air jump left; ground or coyote time is then used
// first, and the air jump is spent only when neither applies.
TEST_P(JumpRules, PicksGroundCoyoteOrAirJump) {
    const JumpCase& c = GetParam();
    if (!c.grounded) Airborne();
    move->coyoteCounter = c.coyote;
    move->jumpCounter = c.airJumps;
    move->Jump();
    EXPECT_EQ(Velocity().y, c.vy);
    EXPECT_EQ(move->jumpCounter, c.airJumpsAfter);
    EXPECT_FLOAT_EQ(move->coyoteCounter, c.coyoteAfter);
    EXPECT_TRUE(dust->IsPlaying());  // also for a refused jump
    // This frame comes after the counter checks for the same reason: on the ground it would
    // overwrite what the jump left behind.
    Frames();
    EXPECT_EQ(Sounds(), c.sound ? std::vector<std::string>{"jump"} : std::vector<std::string>{});
}

// A vy of 18 means the jump was taken and 0 that it was refused. A refusal leaves both counters
// alone, which is why the -0.1 in "NothingLeft" comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    States, JumpRules,
    ::testing::Values(JumpCase{"Ground", true, 0.2f, 1, 18, 1, 0, true},
                      JumpCase{"GroundWithoutCoyoteKeepsTheAirJump", true, 0, 1, 18, 1, 0, true},
                      JumpCase{"CoyoteKeepsTheAirJump", false, 0.05f, 1, 18, 1, 0, true},
                      JumpCase{"AirJump", false, 0, 1, 18, 0, 0, true},
                      JumpCase{"NothingLeft", false, -0.1f, 0, 0, 0, -0.1f, false},
                      JumpCase{"NothingLeftEvenOnTheGround", true, 0, 0, 0, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// No frames run here, so only the jumps change the counters: the first clears the coyote time and
// keeps the air jump, the second spends it, and the third is refused. The falling speed of -5
// makes that refusal visible, as 18 would still be there from the earlier jumps.
TEST_F(MovementTest, ACoyoteJumpSpendsTheGraceSoTheNextPressIsAnAirJump) {
    Airborne();
    move->coyoteCounter = 0.1f;
    move->jumpCounter = 1;
    move->Jump();
    EXPECT_EQ(move->jumpCounter, 1);
    move->Jump();
    EXPECT_EQ(move->jumpCounter, 0);
    body->SetVelocity({0, -5});
    move->Jump();
    EXPECT_EQ(Velocity().y, -5);
}

TEST_F(MovementTest, TheJumpActionJumpsOnlyWhileTheMovementIsEnabled) {
    move->SetEnabled(false);
    queued.next.actions.push_back({ActionEvent::Kind::Press, "jump", {}});
    Frames();
    EXPECT_EQ(Velocity().y, 0);
    move->SetEnabled(true);
    queued.next.actions.push_back({ActionEvent::Kind::Press, "jump", {}});
    Frames();
    EXPECT_EQ(Velocity().y, 18);
}

// The release is read from the Space key, separately from the jump action. Each Down gets its own
// frame so that the next Up is a real change, and the velocity is set in between so the release
// frame is the one that sees it: 8 becomes 4, -3 stays.
TEST_F(MovementTest, ReleasingSpaceHalvesOnlyARise) {
    Airborne();
    Frame(0, {{"Space", KeyEvent::Kind::Down}});
    body->SetVelocity({0, 8});
    Frame(0, {{"Space", KeyEvent::Kind::Up}});
    EXPECT_FLOAT_EQ(Velocity().y, 4);
    Frame(0, {{"Space", KeyEvent::Kind::Down}});
    body->SetVelocity({0, -3});
    Frame(0, {{"Space", KeyEvent::Kind::Up}});
    EXPECT_FLOAT_EQ(Velocity().y, -3);
}

// The wall's near side is at 1.04 - 0.5 = 0.54, just 0.04 from the player's right side. An
// ordinary airborne frame would lower the coyote counter from 0.15 to 0.13; clinging must hold it,
// cancel the fall of -4 and block the push of 0.5.
TEST_F(MovementTest, AWallFacedClingsMotionlessAndFreezesTheCoyoteCounter) {
    Block("Wall", {1.04f, 2}, {1, 6}, kWall);
    Airborne();
    Frames();
    move->coyoteCounter = 0.15f;
    body->SetVelocity({0, -4});
    Frame(0.5f);
    EXPECT_EQ(Velocity(), Vector2(0, 0));
    EXPECT_EQ(body->gravityScale, 0);
    EXPECT_FLOAT_EQ(move->coyoteCounter, 0.15f);
    EXPECT_FALSE(move->canAttack());
    Frame(-0.5f);  // facing away: the wall is behind
    EXPECT_EQ(body->gravityScale, PlayerMovement::kMoveGravity);
    EXPECT_FLOAT_EQ(Velocity().x, -5);
}

// The wall is mirrored to the left, so the player has to face left for it to count. Jump() only
// applies a force here, so the velocity is read after the next step: 400 x 0.02 = 8 upwards. The
// air jump is not spent.
TEST_F(MovementTest, AWallJumpPushesAwayFromTheFacedWallAndUp) {
    Block("Wall", {-1.04f, 2}, {1, 6}, kWall);
    SetScale(-1);
    Airborne();
    move->jumpCounter = 1;
    Frames();
    move->Jump();
    EXPECT_EQ(move->jumpCounter, 1);
    Frames();  // the force acts over one 0.02 s step on the body of mass 1
    EXPECT_FLOAT_EQ(Velocity().y, 400 * 0.02f);
    EXPECT_GT(move->GetTransform().Position().x, 0);
    EXPECT_FALSE(move->onWall());
}

// The three frames change one condition at a time: still on the ground, moving on the ground, then
// still in the air. Only the first allows an attack.
TEST_F(MovementTest, CanAttackOnlyStandingStillOnTheGround) {
    Frame(0);
    EXPECT_TRUE(move->canAttack());
    Frame(0.3f);
    EXPECT_FALSE(move->canAttack());
    Airborne();
    Frame(0);
    EXPECT_FALSE(move->canAttack());
}

// A dash of 0.2 s lasts ten frames. The key release and the eight frames after it reach 0.18 s,
// still dashing; the next frame ends it.
TEST_F(MovementTest, ADashRunsAtDashSpeedWithoutGravityThenGivesTheStartGravityBack) {
    Frame(0, {{"B", KeyEvent::Kind::Down}});
    EXPECT_EQ(Velocity(), Vector2(20, 0));
    EXPECT_EQ(body->gravityScale, 0);
    EXPECT_FALSE(move->doMove);
    EXPECT_FALSE(move->doDash);
    EXPECT_TRUE(anim->GetBool("Dash"));
    Frame(0, {{"B", KeyEvent::Kind::Up}});
    Frames(8);
    EXPECT_EQ(Velocity(), Vector2(20, 0));
    EXPECT_FALSE(move->doMove);
    Frames();  // 0.2 s after the dash began
    EXPECT_TRUE(move->doMove);
    EXPECT_TRUE(move->doDash);
    EXPECT_EQ(body->gravityScale, 1);  // the start value, until the next ordinary frame
    Frames();
    EXPECT_EQ(body->gravityScale, PlayerMovement::kMoveGravity);
}

// Dash speed is multiplied by the signed x scale, so -0.23 x 20 gives -4.6. A held direction then
// sets the usual 0.5 x 10 = 5, while gravity stays at 0 because the dash itself goes on.
TEST_F(MovementTest, TheSmallVariantDashesAtItsScaleAndAHeldDirectionTakesOver) {
    SetScale(-0.23f);
    // Half the small box is 0.115, so this puts its underside back at -0.5. Left at height 0 it
    // would hang more than the 0.1 ground cast above the floor, and the dash would be refused.
    move->GetTransform().SetPosition(Vector3(0, -0.5f + 0.115f, 0));  // the smaller box back on the floor
    Frames();
    Frame(0, {{"B", KeyEvent::Kind::Down}});
    EXPECT_FLOAT_EQ(Velocity().x, -0.23f * 20);
    Frame(0.5f, {{"B", KeyEvent::Kind::Up}});
    EXPECT_FLOAT_EQ(Velocity().x, 5);
    EXPECT_EQ(body->gravityScale, 0);
}

// `doDash` staying true shows that the press in the air used nothing up. The second press on the
// ground comes six frames into the dash; had it restarted the time, the player would still be
// dashing at the tenth frame, where the last check expects normal movement.
TEST_F(MovementTest, NoDashInTheAirNorDuringADash) {
    Airborne();
    Frame(0, {{"B", KeyEvent::Kind::Down}});
    EXPECT_TRUE(move->doDash);
    EXPECT_EQ(Velocity(), Vector2(0, 0));
    move->groundLayer = LayerMask::Of(kGround);
    Frame(0, {{"B", KeyEvent::Kind::Up}});
    Frame(0, {{"B", KeyEvent::Kind::Down}});  // dash starts here
    Frame(0, {{"B", KeyEvent::Kind::Up}});
    Frames(4);
    Frame(0, {{"B", KeyEvent::Kind::Down}});  // ignored
    Frames(3);
    EXPECT_FALSE(move->doMove);
    Frames();
    EXPECT_TRUE(move->doMove);  // ended on the first dash's time
}

// Gravity is switched on so that its absence can be seen: at scale 1, three steps of 0.02 s would
// take 0.6 off the 18. The coyote time is set by hand so that the jump is sure to be accepted.
TEST_F(MovementTest, AJumpDuringADashRisesWithoutGravityUntilTheDashEnds) {
    physics.SetGravity({0, -10});
    Frame(0, {{"B", KeyEvent::Kind::Down}});
    move->coyoteCounter = 0.2f;
    move->Jump();
    Frames(3);
    EXPECT_FLOAT_EQ(Velocity().y, 18);
}

// The gap to the wall is 1.1 - 0.5 = 0.6 and a dash covers 0.4 per frame, so the player arrives
// within two frames. The check falls in the middle of the dash: the velocity is zero although
// normal movement has not come back.
TEST_F(MovementTest, ADashIntoAFacedWallStopsThere) {
    Block("Wall", {1.6f, 2}, {1, 6}, kWall);
    Frame(0, {{"B", KeyEvent::Kind::Down}});
    Frames(4);
    EXPECT_FALSE(move->doMove);
    EXPECT_EQ(Velocity(), Vector2(0, 0));
}

// The same call is made once on the ground and once in the air, and a single recorded step proves
// the second was silent. The frame after Airborne() lets the component notice that the ground is
// gone.
TEST_F(MovementTest, FootstepsSoundOnlyOnTheGround) {
    move->steep();
    Airborne();
    Frames();
    move->steep();
    Frames();
    EXPECT_EQ(Sounds(), std::vector<std::string>{"step"});
}

// The callbacks are called by hand and both blocks stand well away from the player, so physics
// adds no contacts of its own. Entering the wall does not attach the player, as it lacks the
// platform's tag, but leaving it detaches the player even though the platform was never left.
TEST_F(MovementTest, RidesAMovingPlatformAndLetsGoOnAnyExit) {
    SceneObject& platform = Block("Platform", {5, 5}, {2, 0.5f}, 16);
    platform.SetTag("movingPlatform");
    SceneObject& wall = Block("Wall", {-5, 5}, {1, 1}, kWall);
    Collider& own = *move->GetObject().GetComponent<BoxCollider2D>();
    Collider& platformBox = *platform.GetComponent<BoxCollider2D>();
    Collider& wallBox = *wall.GetComponent<BoxCollider2D>();

    move->OnCollisionEnter(Collision{wallBox, own, nullptr});
    EXPECT_EQ(move->GetTransform().Parent(), nullptr);
    move->OnCollisionEnter(Collision{platformBox, own, nullptr});
    EXPECT_EQ(move->GetTransform().Parent(), &platform.GetTransform());
    EXPECT_EQ(move->GetTransform().Position(), Vector3(0, 0, 0));  // the world pose is kept
    move->OnCollisionExit(Collision{wallBox, own, nullptr});
    EXPECT_EQ(move->GetTransform().Parent(), nullptr);
}

}  // namespace
}  // namespace ember
