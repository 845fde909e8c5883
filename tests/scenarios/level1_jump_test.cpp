// The jumps level 1 teaches, played on its own ground: the ledge grace, air jumps, the jump cut.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/scenarios/level1_support.hpp"

namespace ember::scenario::level1 {
namespace {

constexpr double kGrace = 0.15;   // the player's coyoteTime
constexpr double kLedgeEdge = 38; // the first ledge (height 8) ends here; the far one starts at 44

// Runs off the ledge without jumping; returns the first frame the player is off the ground.
int FrameOffTheLedge(const ScenarioFolder& folder, const std::string& toTheLedge) {
    LevelRun run = PlayLevel(folder, toTheLedge, 420);
    const PlayerFrame* off =
        run.First([](const PlayerFrame& p) { return p.x > kLedgeEdge && p.coyoteCounter < kGrace; });
    EXPECT_NE(off, nullptr) << "the player never ran off the ledge";
    // Without a jump it drops into the pit between the ledges.
    EXPECT_NE(run.First([](const PlayerFrame& p) { return p.x < 44 && p.y < 4.1; }), nullptr);
    return off ? off->frame : 0;
}

struct GraceCase {
    const char* name;
    int framesAfterLeaving;  // at 60 frames a second: 6 is 0.1 s, 15 is 0.25 s
    bool insideGrace;
};

class Level1LedgeGrace : public ::testing::TestWithParam<GraceCase> {};

TEST_P(Level1LedgeGrace, AJumpJustOffTheLedgeIsAGroundJumpLaterItSpendsTheAirJump) {
    const GraceCase& c = GetParam();
    ScenarioFolder folder;
    const std::string toTheLedge = FullRunUntil("grace");
    const int off = FrameOffTheLedge(folder, toTheLedge);
    const int press = off + c.framesAfterLeaving;
    LevelRun run = PlayLevel(folder, toTheLedge + std::to_string(press) + " press jump\n", 480);
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;

    const PlayerFrame* after = run.At(press);
    ASSERT_NE(after, nullptr);
    EXPECT_GT(after->vy, 14) << "the press must start a jump either way (an air jump when out of grace)";
    // A jump spends the grace: 0, less this frame's time in the air.
    EXPECT_LE(after->coyoteCounter, 0);
    EXPECT_GT(after->coyoteCounter, -0.02);
    EXPECT_EQ(after->jumpCounter, c.insideGrace ? 1 : 0);
    if (c.insideGrace) {
        // Jumping in the grace carries the player over the 6-unit gap onto the far ledge.
        EXPECT_NE(run.First([](const PlayerFrame& p) { return p.x >= 44 && p.y > 7.9 && std::abs(p.vy) < 0.01; },
                            press),
                  nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Timings, Level1LedgeGrace,
                         ::testing::Values(GraceCase{"InsideTheGrace", 6, true},
                                           GraceCase{"AfterTheGrace", 15, false}),
                         [](const ::testing::TestParamInfo<GraceCase>& info) { return std::string(info.param.name); });

TEST(Level1AirJumps, TheStepUpNeedsTheAirJumpWhichLandingGivesBack) {
    const std::vector<std::string> moves = Section("airjump");  // jump, air jump at the top, ...
    ASSERT_GE(moves.size(), 2u);
    const std::string toTheStep = FullRunUntil("airjump");
    const int firstPress = std::stoi(moves[0]);
    const int airPress = std::stoi(moves[1]);
    ScenarioFolder folder;

    LevelRun once = PlayLevel(folder, toTheStep + moves[0] + "\n", firstPress + 120);
    EXPECT_LT(once.MaxY(firstPress, firstPress + 120), 11) << "one jump does not reach the 4-unit step";

    // A third press after the air jump is refused: no new jump, no sound.
    const int thirdPress = airPress + 6;
    LevelRun twice = PlayLevel(
        folder, toTheStep + moves[0] + "\n" + moves[1] + "\n" + std::to_string(thirdPress) + " press jump\n",
        firstPress + 120);
    ASSERT_EQ(twice.game.exitCode, 0) << twice.game.err;
    const PlayerFrame* inAir = twice.At(airPress);
    ASSERT_NE(inAir, nullptr);
    EXPECT_EQ(inAir->jumpCounter, 0);
    EXPECT_GT(inAir->vy, 14);
    const PlayerFrame* before = twice.At(thirdPress - 1);
    const PlayerFrame* refused = twice.At(thirdPress);
    ASSERT_TRUE(before && refused);
    EXPECT_LT(refused->vy, before->vy) << "the refused press must not lift the player";
    EXPECT_THAT(twice.SoundFrames("jump"), ::testing::Not(::testing::Contains(thirdPress)));
    const PlayerFrame* landed = twice.First(
        [](const PlayerFrame& p) { return p.x > 54 && p.y > 11.9 && std::abs(p.vy) < 0.01; }, airPress);
    ASSERT_NE(landed, nullptr) << "jump and air jump reach the step";
    EXPECT_EQ(landed->jumpCounter, 1) << "landing gives the air jump back";
}

struct CutCase {
    const char* name;
    int releaseFrame;  // Space goes down on frame 10
    bool cuts;
    double maxShare;  // of a full jump's rise
};

class Level1JumpCut : public ::testing::TestWithParam<CutCase> {};

TEST_P(Level1JumpCut, LettingGoOfSpaceWhileRisingHalvesTheRise) {
    const CutCase& c = GetParam();
    ScenarioFolder folder;
    LevelRun full = PlayLevel(folder, "10 key Space down\n", 100);
    LevelRun run = PlayLevel(folder, "10 key Space down\n" + std::to_string(c.releaseFrame) + " key Space up\n", 100);
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    const double fullRise = full.MaxY(10, 99) - 4;
    const double rise = run.MaxY(10, 99) - 4;
    EXPECT_GT(fullRise, 2.0);
    const PlayerFrame* before = run.At(c.releaseFrame - 1);
    const PlayerFrame* after = run.At(c.releaseFrame);
    ASSERT_TRUE(before && after);
    if (c.cuts) {
        EXPECT_LT(rise, fullRise * c.maxShare);
        // Halved, less at most one physics step of gravity (68.7 x 0.02).
        EXPECT_NEAR(after->vy, before->vy * 0.5, 1.5);
    } else {
        EXPECT_NEAR(rise, fullRise, 1e-4) << "letting go while falling changes nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Releases, Level1JumpCut,
                         ::testing::Values(CutCase{"EarlyInTheRise", 14, true, 0.7},
                                           CutCase{"NearTheTop", 22, true, 0.999},
                                           CutCase{"WhileFalling", 40, false, 1}),
                         [](const ::testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

TEST(Level1JumpCutOnAGamepad, LettingGoOfTheSouthButtonCutsLikeSpace) {
    ScenarioFolder folder;
    LevelRun keys = PlayLevel(folder, "10 key Space down\n14 key Space up\n", 100);
    LevelRun pad = PlayLevel(folder, "10 gamepad 0 button a down\n14 gamepad 0 button a up\n", 100);
    ASSERT_EQ(pad.game.exitCode, 0) << pad.game.err;
    EXPECT_GT(pad.MaxY(10, 99) - 4, 0.5) << "the south button jumps";
    EXPECT_NEAR(pad.MaxY(10, 99), keys.MaxY(10, 99), 1e-4);
}

}  // namespace
}  // namespace ember::scenario::level1
