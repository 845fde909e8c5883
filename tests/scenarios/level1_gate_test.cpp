// Level 1's gate, past the third checkpoint: the knight and the difficulty, the fire trap, and the
// saw pit's kill floor. Each test plays the recorded run to the gate and takes over there.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "tests/scenarios/level1_support.hpp"

namespace ember::scenario::level1 {
namespace {

constexpr const char* kKnight = "Level/Enemies/Knight_5/Body";
constexpr double kHalfWidth = 0.375;  // half the player's box
// The knight turns at x 326; its sight box reaches from 0.15 to 1.65 units in front of its centre.
constexpr double kKnightLeftEdge = 326;
constexpr double kSightReach = 1.65;
constexpr double kKnightHalfWidth = 0.5;
constexpr double kFiretrap = 318;  // its trigger is 0.8 wide
constexpr int kIFrames = 60;       // the player's invulnerability, 1 s

/// Frames on which the player lost health, and how much.
struct Hurt {
    int frame;
    double amount;
};

std::vector<Hurt> Hurts(const LevelRun& run, int from) {
    std::vector<Hurt> hurts;
    for (std::size_t i = 1; i < run.player.size(); ++i) {
        const PlayerFrame& before = run.player[i - 1];
        const PlayerFrame& now = run.player[i];
        if (now.frame >= from && now.health < before.health)
            hurts.push_back({now.frame, before.health - now.health});
    }
    return hurts;
}

std::vector<int> SoundsFrom(const LevelRun& run, std::string_view clip, int from) {
    std::vector<int> frames = run.SoundFrames(clip);
    std::erase_if(frames, [from](int f) { return f < from; });
    return frames;
}

/// The recorded run up to the gate: over the saw pit, stopped short of the knight (x 320.5).
struct Gate {
    std::string script;
    int stopped;  // the frame the player stands still

    Gate() {
        const std::vector<std::string> gate = Section("gate");  // jump, stop, then the fireballs
        script = FullRunUntil("gate") + Lines({gate[0], gate[1]});
        stopped = std::stoi(gate[1]) + 20;
    }
};

/// Walks the player on from the gate's stop and stops it once it is at `x` or beyond; returns the
/// script and the frame it stands still from.
std::pair<std::string, int> WalkTo(const ScenarioFolder& folder, const Gate& gate, double x) {
    const std::string walking = gate.script + std::to_string(gate.stopped) + " axis move 1 0\n";
    LevelRun run = PlayLevel(folder, walking, gate.stopped + 120);
    const PlayerFrame* there = run.First([x](const PlayerFrame& p) { return p.x >= x; }, gate.stopped);
    EXPECT_NE(there, nullptr) << "the player never reached x " << x;
    const int stop = there ? there->frame + 1 : gate.stopped;
    return {walking + std::to_string(stop) + " axis move 0 0\n", stop + 10};
}

struct SightCase {
    const char* name;
    double standAt;
    bool inSight;
};

class Level1Knight : public ::testing::TestWithParam<SightCase> {};

TEST_P(Level1Knight, StrikesOnlyAPlayerInsideItsSightBox) {
    const SightCase& c = GetParam();
    ScenarioFolder folder;
    const auto [script, still] = WalkTo(folder, Gate(), c.standAt);
    const int end = still + 720;  // more than a whole patrol: 2 x (4 s walking + 1 s at an edge)
    LevelRun run = PlayLevel(folder, script, end, {"dificulty=int:2"}, {kKnight});
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    EXPECT_THAT(run.Problems(), ::testing::IsEmpty());

    const PlayerFrame* stood = run.At(still);
    ASSERT_NE(stood, nullptr);
    const double front = stood->x + kHalfWidth;  // the player's side that faces the knight
    const double reach = kKnightLeftEdge - kSightReach;
    if (c.inSight) {
        ASSERT_GT(front, reach + 0.1) << "the player must stand inside the reach at the left edge";
        ASSERT_LT(front, kKnightLeftEdge - kKnightHalfWidth) << "without touching the knight";
    } else {
        ASSERT_LT(front, reach - 0.1) << "the player must stand beyond the reach";
    }
    // Either way the knight came to its left edge facing the player while the player stood there.
    double nearest = 1e9;
    for (const Json& line : run.trace) {
        const Json* knight = FindObject(line, kKnight);
        if (knight && line["frame"] >= still && (*knight)["scale"][0].get<double>() < 0)
            nearest = std::min(nearest, (*knight)["position"][0].get<double>());
    }
    EXPECT_LT(nearest, kKnightLeftEdge + (c.inSight ? 1.0 : 0.05)) << "the knight walked up facing left";

    const std::vector<int> swings = SoundsFrom(run, "melee_swing", still);
    const std::vector<Hurt> hurts = Hurts(run, still);
    if (c.inSight) {
        ASSERT_THAT(swings, ::testing::Not(::testing::IsEmpty()));
        ASSERT_THAT(hurts, ::testing::Not(::testing::IsEmpty()));
        EXPECT_GT(hurts[0].frame, swings[0]) << "the strike lands at the attack's hit frame";
        EXPECT_DOUBLE_EQ(hurts[0].amount, 2) << "the normal difficulty's enemy damage";
    } else {
        EXPECT_THAT(swings, ::testing::IsEmpty());
        EXPECT_THAT(hurts, ::testing::IsEmpty());
        EXPECT_EQ(Fields(FindObject(run.report, kKnight), "MeleeEnemy")["playerHealth"], nullptr)
            << "it never saw the player";
    }
}

INSTANTIATE_TEST_SUITE_P(Distances, Level1Knight,
                         ::testing::Values(SightCase{"BeyondTheReach", 323.1, false},
                                           SightCase{"WithinTheReach", 324.8, true}),
                         [](const ::testing::TestParamInfo<SightCase>& info) {
                             return std::string(info.param.name);
                         });

struct DifficultyCase {
    const char* name;
    int dificulty;
    double knightHealth;  // the tuning's healthEnemy
    double damage;        // its damageEnenemy
};

class Level1KnightDifficulty : public ::testing::TestWithParam<DifficultyCase> {};

TEST_P(Level1KnightDifficulty, SetsTheKnightsHealthAndWhatItsStrikeTakes) {
    const DifficultyCase& c = GetParam();
    const std::vector<std::string> prefs = {"dificulty=int:" + std::to_string(c.dificulty)};
    ScenarioFolder folder;
    const auto [script, still] = WalkTo(folder, Gate(), 324.8);
    LevelRun run = PlayLevel(folder, script, still + 720, prefs, {kKnight});
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;

    const Json knight = Fields(FindObject(run.report, kKnight), "Health");
    EXPECT_DOUBLE_EQ(knight["startingHealth"].get<double>(), c.knightHealth);
    EXPECT_DOUBLE_EQ(knight["currentHealth"].get<double>(), c.knightHealth) << "nothing hit it on the way";
    const std::vector<Hurt> hurts = Hurts(run, still);
    ASSERT_THAT(hurts, ::testing::Not(::testing::IsEmpty()));
    const PlayerFrame* before = run.At(hurts[0].frame - 1);
    ASSERT_NE(before, nullptr);
    EXPECT_DOUBLE_EQ(before->health, 3) << "the starter's health on every difficulty";
    EXPECT_DOUBLE_EQ(hurts[0].amount, c.damage);
    EXPECT_EQ(run.At(hurts[0].frame)->dead, c.damage >= 3) << "the extreme strike takes all three";
}

INSTANTIATE_TEST_SUITE_P(Difficulties, Level1KnightDifficulty,
                         ::testing::Values(DifficultyCase{"Easy", 1, 3, 1}, DifficultyCase{"Normal", 2, 4, 2},
                                           DifficultyCase{"Extreme", 3, 6, 3}),
                         [](const ::testing::TestParamInfo<DifficultyCase>& info) {
                             return std::string(info.param.name);
                         });

struct FireCase {
    const char* name;
    bool stepsOut;  // walks out of the flame after its first burn
    std::size_t burns;
};

class Level1Firetrap : public ::testing::TestWithParam<FireCase> {};

TEST_P(Level1Firetrap, BurnsAPlayerStandingInItAgainAfterEachInvulnerability) {
    const FireCase& c = GetParam();
    const std::vector<std::string> gate = Section("gate");
    // Over the saw pit, then stopped in the fire trap's column.
    const std::string overThePit = FullRunUntil("gate") + gate[0] + "\n";
    const int jump = std::stoi(gate[0]);
    ScenarioFolder folder;
    LevelRun walk = PlayLevel(folder, overThePit, jump + 120);
    const PlayerFrame* at = walk.First([](const PlayerFrame& p) { return p.x >= kFiretrap - 0.2; }, jump);
    ASSERT_NE(at, nullptr);
    std::string script = overThePit + std::to_string(at->frame + 1) + " axis move 0 0\n";
    const int end = at->frame + 400;
    if (c.stepsOut) {
        LevelRun stay = PlayLevel(folder, script, end);
        const std::vector<Hurt> first = Hurts(stay, jump);
        ASSERT_THAT(first, ::testing::Not(::testing::IsEmpty()));
        // Back towards the pit, out of the 0.8-unit column, and still.
        script += std::to_string(first[0].frame + 5) + " axis move -1 0\n" +
                  std::to_string(first[0].frame + 15) + " axis move 0 0\n";
    }
    LevelRun run = PlayLevel(folder, script, end);
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    EXPECT_THAT(run.Problems(), ::testing::IsEmpty());

    const std::vector<int> lit = SoundsFrom(run, "fire_trap", jump);
    ASSERT_THAT(lit, ::testing::SizeIs(1)) << "one cycle: the player does not step in again";
    const std::vector<Hurt> hurts = Hurts(run, jump);
    ASSERT_EQ(hurts.size(), c.burns);
    EXPECT_LE(hurts[0].frame - lit[0], 2) << "hurt as the flame lights";
    for (std::size_t i = 0; i < hurts.size(); ++i) {
        EXPECT_DOUBLE_EQ(hurts[i].amount, 1) << i;
        const PlayerFrame* before = run.At(hurts[i].frame - 1);
        ASSERT_NE(before, nullptr);
        EXPECT_FALSE(before->invulnerable) << "burn " << i << " came once the last window was over";
        if (i > 0) {
            EXPECT_NEAR(hurts[i].frame - hurts[i - 1].frame, kIFrames, 3) << i;
        }
    }
    const PlayerFrame* last = run.At(end - 1);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(c.stepsOut, std::abs(last->x - kFiretrap) > 0.4 + kHalfWidth) << "where the player ended";
}

INSTANTIATE_TEST_SUITE_P(Stays, Level1Firetrap,
                         ::testing::Values(FireCase{"StaysInTheFlame", false, 2},
                                           FireCase{"StepsOutAfterTheFirstBurn", true, 1}),
                         [](const ::testing::TestParamInfo<FireCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(Level1DeathPit, KillsAPlayerTheSawLeftInvulnerable) {
    // Walking on into the saw pit: the saw hurts the falling player, the kill floor kills it.
    ScenarioFolder folder;
    const int gate = std::stoi(Section("gate")[0]);
    LevelRun run = PlayLevel(folder, FullRunUntil("gate"), gate + 120);
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    const PlayerFrame* death = run.First([](const PlayerFrame& p) { return p.dead; });
    ASSERT_NE(death, nullptr) << "the player must die in the pit";
    const PlayerFrame* before = run.At(death->frame - 1);
    ASSERT_NE(before, nullptr);
    EXPECT_TRUE(before->invulnerable) << "still in the window of the saw's hurt";
    EXPECT_GT(before->health, 0);
    EXPECT_THAT(SoundsFrom(run, "saw_hurt", death->frame - kIFrames), ::testing::Not(::testing::IsEmpty()));
    EXPECT_NEAR(death->y, 8, 0.1) << "on the kill floor";
    EXPECT_DOUBLE_EQ(death->health, before->health) << "a fall leaves the health as it was";
    EXPECT_THAT(run.SoundFrames("death"), ::testing::ElementsAre(death->frame));
}

}  // namespace
}  // namespace ember::scenario::level1
