// Level 4 as shipped: its map holds what the result counts, the recorded play-through
// (level4_full_run.txt, recorded at the hardest difficulty) finishes at every difficulty, and the
// movement aids do on the way what the level is built around.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/scenarios/recorded_run.hpp"

namespace ember::scenario::level4 {
namespace {

using level1::ActivePlayer;
using level1::Fields;
using level1::FindObject;
using level1::Json;
using level1::LevelRun;
using level1::PlayLevel;

constexpr const char* kScene = "4Game";
constexpr const char* kRun = "level4_full_run.txt";
constexpr const char* kDeck = "Level/Traps/MovingPlatform/Deck";
constexpr const char* kLiana = "Level/Traps/Liana";
// Each object here can become the player's parent while it rides. Play traces the rider paths
// derived from this list and Track looks the player up through the same list, so a carrier left
// out would leave a gap in the track for as long as the player rides it.
const std::vector<std::string> kCarriers = {kDeck, kLiana, "Level/Traps/Vanishing_1/Deck",
                                            "Level/Traps/Vanishing_2/Deck", "Level/Traps/Vanishing_3/Deck",
                                            "Level/Traps/Vanishing_4/Deck", "Level/Traps/Vanishing_5/Deck"};

// Seeds the difficulty as a saved preference before the scene starts; the default of 3 is the one
// the recording was made at. `traced` is taken by value because the rider paths are appended to
// it, after whatever objects the caller wants to see.
LevelRun Play(const ScenarioFolder& folder, const std::string& script, int frames, int dificulty = 3,
              std::vector<std::string> traced = {}) {
    for (const std::string& path : RiderPaths(kCarriers)) traced.push_back(path);
    return PlayLevel(folder, script, frames, {"dificulty=int:" + std::to_string(dificulty)}, traced, kScene);
}

// Gives a null value for a key the game never saved, which equals none of the numbers or strings
// expected below, so the comparison fails with a message instead of the lookup reading a missing
// entry.
Json Pref(const LevelRun& run, const std::string& key) {
    const Json& prefs = run.report["prefs"];
    return prefs.contains(key) ? prefs[key]["value"] : Json();
}

/// The player's (frame, x, y, vy) for every traced line from `from` on, wherever it rides.
struct Sample {
    int frame;
    double x, y, vy;
    std::string path;
};
std::vector<Sample> Track(const LevelRun& run, int from = 0) {
    std::vector<Sample> out;
    for (const Json& line : run.trace) {
        if (line["frame"].get<int>() < from) continue;
        // A line in which the player is not found adds no sample, so two neighbours in the result
        // may lie more than one frame apart. A player traced without a velocity gets vy 0, which
        // the bounce search reads as not rising.
        if (const Json* p = PlayerIn(line, kCarriers))
            out.push_back({line["frame"].get<int>(), (*p)["position"][0].get<double>(),
                           (*p)["position"][1].get<double>(),
                           p->contains("velocity") ? (*p)["velocity"][1].get<double>() : 0.0,
                           (*p)["path"].get<std::string>()});
    }
    return out;
}

TEST(Level4Map, HoldsTheElevenChestsTheRatingDividesByAndOneEnd) {
    ScenarioFolder folder;
    LevelRun run = Play(folder, "", 2);
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    EXPECT_THAT(run.Problems(), ::testing::IsEmpty());
    // Counts the chests in the scene itself, active ones only, independently of the totals the
    // counter component reports further down. Both must give 2, 4 and 5, eleven together; a chest
    // that is placed but inactive, or tagged wrongly, makes the two disagree.
    auto count = [&](const char* tag) {
        return std::count_if(run.report["objects"].begin(), run.report["objects"].end(), [&](const Json& o) {
            return o["tag"] == tag && o["activeInScene"] == true;
        });
    };
    EXPECT_EQ(count("Chest1"), 2);
    EXPECT_EQ(count("Chest2"), 4);
    EXPECT_EQ(count("Chest3"), 5);
    const Json counter = Fields(FindObject(run.report, "Level/Progress/ChestCounter"), "ControllerChestsCount");
    EXPECT_EQ(counter["levelIndex"], 4);
    EXPECT_EQ(Fields(FindObject(run.report, "Level/Progress/EndZone"), "UiHandlerLevel")["levelIndex"], 4);
    EXPECT_EQ(counter["chest1Total"], 2);
    EXPECT_EQ(counter["chest2Total"], 4);
    EXPECT_EQ(counter["chest3Total"], 5);
    EXPECT_GE(counter["coinCount"].get<int>(), 30);
}

class Level4FullRun : public ::testing::TestWithParam<int> {};

TEST_P(Level4FullRun, FinishesWithEveryChestAndThreeStars) {
    ScenarioFolder folder;
    const std::string script = RecordedRunUntil(kRun);
    // The 30 frames after the last command are half a second at 60 frames a second, time for the
    // end zone's dialog and the saved results to be in the final report.
    LevelRun run = Play(folder, script, LastFrame(script) + 30, GetParam());
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    EXPECT_THAT(run.Problems(), ::testing::IsEmpty());
    EXPECT_EQ((*FindObject(run.report, "Level/Progress/EndZone/Dialog"))["activeInScene"], true);
    EXPECT_EQ(run.report["timeScale"], 0.0);
    EXPECT_EQ(Pref(run, "lvl-4%"), "100%");
    EXPECT_EQ(Pref(run, "Lv4"), 3);
    // The expected coin total comes from the run's own pick-up sounds, so moving or adding coins
    // needs no new number here as long as the recording still collects more than 30. The balance
    // equals the same figure because nothing was in it beforehand.
    const int coins = static_cast<int>(run.SoundFrames("coin").size());
    EXPECT_GT(coins, 30);
    EXPECT_EQ(Pref(run, "coins4"), coins);
    EXPECT_EQ(Pref(run, "coins"), coins) << "paid into the balance";
    const Json* player = ActivePlayer(run.report);
    ASSERT_NE(player, nullptr);
    // A run that died and recovered at a checkpoint could still reach the end, so the respawn
    // count is checked apart from the finish.
    EXPECT_EQ(Fields(player, "PLayerRespawn")["respawnCount"], 0);
    EXPECT_EQ(Fields(player, "PLayerRespawn")["currentCheckpoint"], "Level/Rooms/Room_4/Checkpoint");
    for (const char* knight : {"Knight_2", "Knight_3", "Knight_4"})
        EXPECT_EQ(Fields(FindObject(run.report, std::string("Level/Enemies/") + knight + "/Body"), "Health")["dead"],
                  true)
            << knight;
    EXPECT_THAT(run.SoundFrames("portal"), ::testing::SizeIs(1)) << "one jump: no return from the arrival portal";
    EXPECT_THAT(run.SoundFrames("level_finish"), ::testing::SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(EveryDificulty, Level4FullRun, ::testing::Values(1, 2, 3));

/// The recorded run up to the start of section `until`, traced from the start of section `from`.
struct Part {
    LevelRun run;
    int from = 0;
};
// The replay always begins at the level's first frame, because a section depends on everything
// done before it; `from` only yields the frame where the section starts, for callers to hand to
// Track. The run stops `after` frames past the last command before `until`, so anything that
// settles later needs a larger value.
Part PlayPart(const ScenarioFolder& folder, const char* from, const char* until,
              const std::vector<std::string>& traced = {}, int after = 1) {
    const std::string before = RecordedRunUntil(kRun, from);
    const std::string script = RecordedRunUntil(kRun, until);
    return {Play(folder, script, LastFrame(script) + after, 3, traced), LastFrame(before)};
}

// The trampoline's top is 2.675 up; 24 units a second rise 24^2 / (2 x 9.81 x 7) = 4.19 units,
// less half a physics step's travel (0.24) as the steps of 0.02 s integrate it.
TEST(Level4Aids, TheTrampolinesThrowThePlayerAsHighAsTheirForceGives) {
    ScenarioFolder folder;
    Part part = PlayPart(folder, "trampolines", "fan");
    ASSERT_EQ(part.run.game.exitCode, 0) << part.run.game.err;
    const std::vector<Sample> track = Track(part.run);
    int bounces = 0;
    for (std::size_t i = 1; i + 1 < track.size(); ++i) {
        // Counts a bounce on the upward crossing of 20, not on every fast sample: after a launch
        // at 24 each physics step takes off about 1.37, so 22.6 and 21.3 both lie above 20 yet
        // belong to one bounce. A plain jump has to stay at or below 20, or the total of two would
        // not hold.
        if (!(track[i].vy > 20 && track[i - 1].vy <= 20)) continue;
        ++bounces;
        double peak = track[i].y;
        // Follows the rise until the player is clearly falling; the limit of -1 instead of 0
        // carries the search just over the top, so the highest sample is included.
        for (std::size_t k = i; k < track.size() && track[k].vy > -1; ++k) peak = std::max(peak, track[k].y);
        // The expected rise is 3.95, so the peak itself must lie between about 6.5 and 6.75.
        EXPECT_NEAR(peak - 2.675, 4.19 - 0.24, 0.12) << "bounce at frame " << track[i].frame;
    }
    EXPECT_EQ(bounces, 2) << "both trampolines of the pit";
    EXPECT_THAT(part.run.SoundFrames("trampoline"), ::testing::SizeIs(2));
}

// The column ends at 11; the player comes out fast enough to rise past the cliff's top (13) to
// about 14.2, and no further, then steps onto it.
TEST(Level4Aids, TheFanLiftsThePlayerToTheCliffTopAndNotFurther) {
    ScenarioFolder folder;
    Part part = PlayPart(folder, "fan", "ride", {"Level/Traps/Fan"});
    ASSERT_EQ(part.run.game.exitCode, 0) << part.run.game.err;
    // Only samples from the fan's section on count, so a height reached earlier in the level
    // cannot pass for the fan's lift.
    const std::vector<Sample> track = Track(part.run, part.from);
    ASSERT_FALSE(track.empty());
    double peak = 0;
    for (const Sample& s : track) peak = std::max(peak, s.y);
    EXPECT_GT(peak, 13.5);
    EXPECT_LT(peak, 15.0);
    EXPECT_NEAR(track.back().y, 13, 0.05) << "on the cliff";
    EXPECT_GT(track.back().x, 43);
}

TEST(Level4Aids, ThePlayerRidesThePlatformWithoutSlidingAndLandsOnTheFarLedge) {
    ScenarioFolder folder;
    Part part = PlayPart(folder, "ride", "knight2", {kDeck}, 60);  // and the landing
    ASSERT_EQ(part.run.game.exitCode, 0) << part.run.game.err;
    double offset = 0, firstDeck = 0, lastDeck = 0;
    int carried = 0;
    for (const Json& line : part.run.trace) {
        // The player has this path only while it is parented to the deck, so finding both objects
        // in a line means it is being carried in that frame.
        const Json* rider = FindObject(line, std::string(kDeck) + "/Player");
        const Json* deck = FindObject(line, kDeck);
        if (!rider || !deck) continue;
        const double d = (*deck)["position"][0].get<double>();
        const double gap = (*rider)["position"][0].get<double>() - d;
        // The first carried frame fixes the reference gap. If the player boards 0.4 right of the
        // deck's position, it must stay between 0.38 and 0.42 right of it on every later carried
        // frame, however far the deck travels.
        if (carried++ == 0) {
            offset = gap;
            firstDeck = d;
        }
        EXPECT_NEAR(gap, offset, 0.02) << "frame " << line["frame"];
        lastDeck = d;
    }
    // Guards the loop above, which would check nothing if the player never boarded; 300 frames are
    // five seconds.
    EXPECT_GT(carried, 300) << "carried for the whole ride";
    EXPECT_GT(lastDeck - firstDeck, 15);
    const std::vector<Sample> track = Track(part.run, part.from);
    ASSERT_FALSE(track.empty());
    EXPECT_GT(track.back().x, 78);
    EXPECT_NEAR(track.back().y, 13, 0.05);
}

TEST(Level4Aids, ThePortalSendsThePlayerThroughTheWallAndItsPairDoesNotSendItBack) {
    ScenarioFolder folder;
    Part part = PlayPart(folder, "portal", "knight3");
    ASSERT_EQ(part.run.game.exitCode, 0) << part.run.game.err;
    const std::vector<int> whoosh = part.run.SoundFrames("portal");
    ASSERT_THAT(whoosh, ::testing::SizeIs(1));
    const std::vector<Sample> track = Track(part.run, whoosh[0]);
    // The wall's far side is told by x alone: the exit is at 130, so the first sample beyond 125
    // is the arrival.
    const auto arrived = std::find_if(track.begin(), track.end(), [](const Sample& s) { return s.x > 125; });
    ASSERT_NE(arrived, track.end());
    EXPECT_NEAR(arrived->frame - whoosh[0], 30, 2) << "half a second after stepping in";
    EXPECT_NEAR(arrived->x, 130, 0.1);
    EXPECT_NEAR(arrived->y, 4.05, 0.1);
    // Runs to the end of the trace, since a return trip could begin at any time after the arrival.
    for (auto s = arrived; s != track.end(); ++s) EXPECT_GT(s->x, 125) << "frame " << s->frame;
}

TEST(Level4Aids, AVanishingPlatformDropsAPlayerWhoStaysAndComesBack) {
    ScenarioFolder folder;
    // The recorded run to the first jump of the crossing, then let go: it lands on the first
    // platform and stays there.
    const std::string before = RecordedRunUntil(kRun, "vanish");
    std::string script = before;
    // Keeps only the crossing's commands by cutting off the shared beginning, which works because
    // both scripts are taken from the start of the same recording.
    const std::string crossing = RecordedRunUntil(kRun, "knight4").substr(before.size());
    int jump = 0;
    for (std::size_t at = 0; at < crossing.size();) {
        const std::size_t end = crossing.find('\n', at);
        const std::string line = crossing.substr(at, end - at);
        at = end + 1;
        script += line + "\n";
        if (line.find("press jump") != std::string::npos) {
            // stoi reads the frame number that opens the line and ignores the command after it.
            jump = std::stoi(line);
            break;
        }
    }
    ASSERT_GT(jump, 0);
    // Movement is held for 18 frames into the jump, 0.3 seconds, so the player carries far enough
    // to reach the platform and then comes to rest on it.
    script += std::to_string(jump + 18) + " axis move 0 0\n";
    LevelRun run = Play(folder, script, jump + 600, 2, {"Level/Traps/Vanishing_1/Deck"});
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    int gone = -1, back = -1;
    for (const Json& line : run.trace) {
        const Json* deck = FindObject(line, "Level/Traps/Vanishing_1/Deck");
        if (!deck || line["frame"].get<int>() < jump) continue;
        // `gone` is the first inactive frame after the jump and `back` the first active one after
        // that. If the platform never returned, `back` would stay -1 and the difference below
        // would be negative and fail.
        if (gone < 0 && !(*deck)["activeInScene"].get<bool>()) gone = line["frame"];
        if (gone >= 0 && back < 0 && (*deck)["activeInScene"].get<bool>()) back = line["frame"];
    }
    ASSERT_GT(gone, jump) << "it vanished under the player";
    EXPECT_NEAR((back - gone) / 60.0, 1.5, 0.05) << "gone for its period less the 2 s of flashing";
    const std::vector<Sample> track = Track(run, jump + 40);
    ASSERT_FALSE(track.empty());
    EXPECT_NEAR(track.front().y, 4.25, 0.05) << "standing on the platform";
    const auto fell = std::find_if(track.begin(), track.end(), [](const Sample& s) { return s.y < 3; });
    ASSERT_NE(fell, track.end()) << "dropped into the lava";
    EXPECT_GE(fell->frame, gone);
    // From 4.25 down to 3 is 1.25 units; under the 9.81 x 7 used in the trampoline test that takes
    // about 0.19 seconds, some 12 frames, so 30 leaves room without accepting a late fall.
    EXPECT_LT(fell->frame, gone + 30);
    EXPECT_EQ(Fields(ActivePlayer(run.report), "PLayerRespawn")["respawnCount"], 1);
    EXPECT_GT(run.SoundFrames("platform_crumble").size(), 0u);
    EXPECT_GT(run.SoundFrames("platform_return").size(), 0u);
}

TEST(Level4Enemies, AKnightsBarAppearsOnTheFirstHitAndShrinksWithItsHealth) {
    ScenarioFolder folder;
    const char* body = "Level/Enemies/Knight_2/Body";
    const char* current = "Level/Enemies/Knight_2/Body/HealthBar/Bar/Current";
    Part part = PlayPart(folder, "knight2", "liana", {body, current});
    ASSERT_EQ(part.run.game.exitCode, 0) << part.run.game.err;
    double last = 100;
    int hits = 0;
    bool shownUnhurt = false;
    for (const Json& line : part.run.trace) {
        const Json* knight = FindObject(line, body);
        const Json* bar = FindObject(line, current);
        if (!knight || !bar || !(*knight)["activeInScene"].get<bool>()) continue;
        const double health = Fields(knight, "Health")["currentHealth"].get<double>();
        const bool shown = (*bar)["activeInScene"].get<bool>();
        // Health of 6 or more is taken as unhurt. A bar seen at that stage is only remembered here
        // and judged once after the loop, so one mistake does not fail on every frame.
        if (health >= 6) {
            shownUnhurt = shownUnhurt || shown;
            continue;
        }
        EXPECT_TRUE(shown) << "frame " << line["frame"];
        // The fill is a share of 10, whatever health the knight started with: 4 left gives 0.4,
        // and a blow that takes it below zero gives 0.
        EXPECT_NEAR(Fields(bar, "Image")["fillFraction"].get<double>(), std::max(0.0, health) / 10, 1e-4);
        // Counts drops in health, not frames: readings of 5, 5, 3, 3, 0 are three hits. `last`
        // starts at 100 so that the first reading under 6 counts too.
        if (health < last) ++hits;
        last = health;
    }
    EXPECT_FALSE(shownUnhurt) << "hidden while the knight is unhurt";
    EXPECT_GE(hits, 3);
}

}  // namespace
}  // namespace ember::scenario::level4
