// The second boss's cycle: which attack it picks and when, the laser's countdown and beam, its
// teleports, and how the fight ends (death mid-laser, rewards).
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "tests/unit/bosses/boss2_world.hpp"

namespace ember {
namespace {

class Boss2ControllerTest : public test::Boss2World {};

// Frames of 1/8 s from one pick to the next: what the attack takes, the frame in which the next
// cycle starts, then the 3-second pause. The laser's countdown runs 25 frames (it ends on the first
// value below 0), then the beam burns laserDuration.
int FramesAfter(int attack, float laserDuration) {
    const int pause = 24, nextFrame = 1;
    switch (attack) {
        case 2: return 25 + static_cast<int>(laserDuration * 8) + nextFrame + pause;
        case 3: return 12 + nextFrame + pause;
        default: return nextFrame + pause;
    }
}

TEST_F(Boss2ControllerTest, ManyCyclesGiveEachAttackItsQuarterAndItsOwnTiming) {
    BuildFight();
    Frames(8 * 60 * 30);  // half an hour of fight
    const auto picks = Picks();
    ASSERT_GT(picks.size(), 300u);
    std::array<int, 5> count{};
    for (std::size_t i = 0; i < picks.size(); ++i) {
        ++count[picks[i].first];
        if (i == 0) {
            EXPECT_NEAR(picks[i].second, 3 * 8, 1) << "the first pick follows one pause";
            continue;
        }
        EXPECT_EQ(picks[i].second - picks[i - 1].second, FramesAfter(picks[i - 1].first, controller->laserDuration))
            << "pick " << i << " after attack " << picks[i - 1].first;
    }
    for (int attack = 1; attack <= 4; ++attack) {
        SCOPED_TRACE(attack);
        EXPECT_NEAR(count[attack] / static_cast<double>(picks.size()), 0.25, 0.06);
    }
    int repeats = 0;
    for (std::size_t i = 1; i < picks.size(); ++i) repeats += picks[i].first == picks[i - 1].first;
    EXPECT_GT(repeats, 30) << "each pick is independent of the one before";
}

TEST_F(Boss2ControllerTest, ThrownShotFliesToWhereThePlayerWasAndVanishesThere) {
    BuildFight({6, 2});
    controller->canAttack = false;
    attack1->speed = 4;
    // Throw by hand at the moment the cycle would.
    SceneObject& thrown = W().Clone(attack1->GetObject(), At(*boss), Quaternion(1, 0, 0, 0), fight);
    thrown.GetComponent<Boss2Attack1>()->targetPosition = At(*player);
    player->GetTransform().SetPosition(Vector3(-6, 8, 0));
    Frames(14);  // 1.75 s at 4 units/s: past the 6.3 units to the old spot
    EXPECT_EQ(W().FindByPath("Fight/Attack1"), nullptr);
    EXPECT_FLOAT_EQ(HealthOf(*player), kPlayerHealth);
}

TEST_F(Boss2ControllerTest, TheCycleAimsItsThrowAtThePlayerAndMakesShotsUnderTheFight) {
    BuildFight({6, 2});
    for (int i = 0; i < 8 * 120 && W().FindByPath("Fight/Attack1") == nullptr; ++i) Frames(1);
    const SceneObject* thrown = W().FindByPath("Fight/Attack1");
    ASSERT_NE(thrown, nullptr) << "a throw within two minutes";
    EXPECT_EQ(thrown->GetComponent<Boss2Attack1>()->targetPosition, At(*player));
    EXPECT_TRUE(thrown->ActiveSelf()) << "the copy of a switched-off template is switched on";
}

TEST_F(Boss2ControllerTest, CountdownShowsRoundedSecondsAndTheBeamHurtsOnlyAfterIt) {
    BuildFight({8, 0});
    controller->canAttack = false;
    Frames(1);
    NextSpotIs(1);
    controller->LaserAttack();
    EXPECT_EQ(At(*boss), Vector3(kSpot1.x, kSpot1.y, 0));
    EXPECT_EQ(boss->GetTransform().LocalScale(), Vector3(2, 2, 2)) << "faces into the arena";
    player->GetTransform().SetPosition(Vector3(kSpot1.x + 10, 0, 0));
    // Frames after the start with what shows then: the first value is 3 - 1/8; 2.5 shows 2, 1.5
    // shows 2 and 0.5 shows 0 (halves go to the even number); the last, -1/8, shows 0.
    const std::map<int, std::string> shown = {{0, "3"}, {2, "3"}, {3, "2"}, {11, "2"}, {12, "1"},
                                              {18, "1"}, {19, "0"}, {24, "0"}};
    for (int frame = 0; frame <= 24; ++frame) {
        if (auto it = shown.find(frame); it != shown.end()) {
            EXPECT_EQ(CountdownShown(), it->second) << frame;
        }
        EXPECT_EQ(controller->beam.Get(), nullptr) << frame;
        Frames(1);
    }
    EXPECT_FLOAT_EQ(HealthOf(*player), kPlayerHealth) << "nothing hurts during the countdown";
    EXPECT_EQ(CountdownShown(), "(hidden)");
    ASSERT_NE(controller->beam.Get(), nullptr);
    EXPECT_EQ(controller->beam->GetTransform().Parent(), &fight->GetTransform()) << "spot 1's beam is under the fight";
    Frames(1, 0.02);
    EXPECT_FLOAT_EQ(HealthOf(*player), kPlayerHealth - kEnemyDamage) << "the beam reaches 10 units into the arena";
    Frames(3 * 8);
    EXPECT_EQ(controller->beam.Get(), nullptr) << "gone after laserDuration";
    EXPECT_EQ(At(*boss), Vector3(kAfterLaser.x, kAfterLaser.y, 0));
    EXPECT_TRUE(controller->shouldTurn);
    EXPECT_TRUE(controller->canAttack);
}

TEST_F(Boss2ControllerTest, BeamFromSpotTwoPointsLeftAndStandsOutsideTheFight) {
    BuildFight({8, 0});
    controller->canAttack = false;
    Frames(1);
    NextSpotIs(2);
    controller->LaserAttack();
    EXPECT_EQ(boss->GetTransform().LocalScale(), Vector3(-2, 2, 2));
    player->GetTransform().SetPosition(Vector3(kSpot2.x - 20, 0, 0));
    Frames(25);
    ASSERT_NE(controller->beam.Get(), nullptr);
    EXPECT_EQ(controller->beam->GetTransform().Parent(), nullptr);
    EXPECT_EQ(At(*controller->beam), Vector3(kSpot2.x - 27, 0, 0));
    Frames(1, 0.02);
    EXPECT_FLOAT_EQ(HealthOf(*player), kPlayerHealth - kEnemyDamage);
}

// A boss killed while its countdown runs, or while a beam burns outside its container, takes both
// with it rather than leaving them on screen for the rest of the level.
struct DeathCase {
    const char* name;
    int spot;
    int framesIn;    // into the laser when the boss dies
    bool viaHealth;  // switched off, as its Health does on death, rather than its own counter at 0
};

class Boss2DeathMidLaserTest : public test::Boss2World, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(Boss2DeathMidLaserTest, EndsTheCountdownAndTheBeam) {
    const DeathCase c = GetParam();
    BuildFight({8, 0});
    controller->canAttack = false;
    Frames(1);
    NextSpotIs(c.spot);
    controller->LaserAttack();
    Frames(c.framesIn);
    if (c.viaHealth) controller->SetEnabled(false);
    else controller->TakeDamage(controller->maxHealth);
    Frames(2);
    EXPECT_EQ(CountdownShown(), "(hidden)");
    EXPECT_EQ(W().FindByPath("Beam"), nullptr) << "no beam left at the top of the scene";
    EXPECT_EQ(W().FindByPath("Fight/Beam"), nullptr) << "nor in the fight";
    Frames(8 * 8);
    EXPECT_EQ(W().FindByPath("Beam"), nullptr) << "and none made later";
    EXPECT_EQ(W().FindByPath("Fight/Beam"), nullptr);
    EXPECT_EQ(CountdownShown(), "(hidden)");
}

INSTANTIATE_TEST_SUITE_P(Cases, Boss2DeathMidLaserTest,
                         ::testing::Values(DeathCase{"CountdownOwnCounter", 1, 10, false},
                                           DeathCase{"BeamFromSpot2OwnCounter", 2, 28, false},
                                           DeathCase{"CountdownSwitchedOff", 2, 5, true},
                                           DeathCase{"BeamFromSpot2SwitchedOff", 2, 28, true},
                                           DeathCase{"BeamFromSpot1SwitchedOff", 1, 28, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Boss2ControllerTest, TeleportsLandInsideTheAreaAndNeverInAWall) {
    BuildFight();
    BoxAt("TileMap", {-4, 5}, kGroundLayer, {8, 6});  // the area's left half is rock
    Frames(1, 0.02);
    for (int i = 0; i < 60; ++i) {
        controller->TeleportToRandomLocation();
        const Vector3 at = At(*boss);
        EXPECT_GE(at.x, kAreaCentre.x - kAreaSize.x / 2);
        EXPECT_LE(at.x, kAreaCentre.x + kAreaSize.x / 2);
        EXPECT_GE(at.y, kAreaCentre.y - kAreaSize.y / 2);
        EXPECT_LE(at.y, kAreaCentre.y + kAreaSize.y / 2);
        EXPECT_TRUE(at.x - 1 >= 0 || at.y >= 8) << "the boss's 2 x 4 body overlaps the rock at " << at.x << ", " << at.y;
        EXPECT_EQ(at.z, 0);
    }
    // An area that is rock through and through: the boss stays where it is and says why.
    BoxAt("TileMap", {0, 5}, kGroundLayer, {40, 20});
    Frames(1, 0.02);
    const Vector3 before = At(*boss);
    controller->TeleportToRandomLocation();
    EXPECT_EQ(At(*boss), before);
    EXPECT_EQ(CountLogged(LogLevel::Warning, "no teleport point clear of walls"), 1);
    EXPECT_TRUE(controller->canAttack);
}

TEST_F(Boss2ControllerTest, FacesThePlayerAndKeepsItsFacingWhenLevel) {
    BuildFight({-3, 0});
    controller->canAttack = false;
    Frames(1);
    EXPECT_EQ(boss->GetTransform().LocalScale(), Vector3(-2, 2, 2));
    player->GetTransform().SetPosition(Vector3(0, 4, 0));  // exactly level in x
    Frames(1);
    EXPECT_EQ(boss->GetTransform().LocalScale(), Vector3(-2, 2, 2));
    player->GetTransform().SetPosition(Vector3(5, 0, 0));
    Frames(1);
    EXPECT_EQ(boss->GetTransform().LocalScale(), Vector3(2, 2, 2));
}

// The death animation and a level's own trigger may both call AppearRewards; a reward taken (switched
// off) in between must not come back, and a running volley's end must not start a new cycle.
TEST_F(Boss2ControllerTest, RewardsComeOnceAndTheFightStaysOver) {
    BuildFight();
    Frames(3 * 8 + 1);
    controller->AppearRewards();
    EXPECT_TRUE(reward->ActiveSelf());
    reward->SetActive(false);
    controller->AppearRewards();
    EXPECT_FALSE(reward->ActiveSelf());
    const std::size_t picks = Picks().size();
    Frames(8 * 30);
    EXPECT_EQ(Picks().size(), picks) << "no attack after the rewards";
}

TEST_F(Boss2ControllerTest, OwnHealthCounterAtZeroRemovesTheBossTheNextFrame) {
    BuildFight();
    Frames(1);  // the start sets the counter to maxHealth
    controller->TakeDamage(60);
    Frames(1);
    EXPECT_NE(W().FindByPath("Fight/Boss"), nullptr);
    controller->TakeDamage(40);
    Frames(1);
    EXPECT_EQ(W().FindByPath("Fight/Boss"), nullptr);
}

TEST_F(Boss2ControllerTest, DeactivateRemovesTheWholeFight) {
    BuildFight();
    controller->DeactiveBoss2();
    Frames(1);
    EXPECT_EQ(W().FindByPath("Fight"), nullptr);
}

}  // namespace
}  // namespace ember
