// The pieces a kept level run is made of: its result line and ranking, the held input a recording
// starts from, the ghost's pose lines, the ghost switch.
#include <gtest/gtest.h>

#include "app/ghost_run.hpp"
#include "app/held_input.hpp"
#include "app/kept_run.hpp"
#include "menus/ghost_toggle.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/text_label.hpp"
#include "save/store_keys.hpp"
#include "tests/support/game_world.hpp"

namespace ember::test {
namespace {

// The level is fixed at 4, so two results built here differ just in stars, chests and finish
// frame, the three things the ranking test varies.
KeptRunHeader::Result Result(int stars, int gold, int silver, int bronze, int finish) {
    KeptRunHeader::Result r;
    r.level = 4;
    r.stars = stars;
    r.chests = {gold, silver, bronze};
    r.finishFrame = finish;
    return r;
}

// Where one measure should decide, the rows mostly set the later measures against it, so a ranking
// that weighs them in the wrong order fails. In the first row 3 stars with 3 chests at frame 900
// must beat 2 stars with 11 chests at frame 300. The last row pins the comparison as strict: an
// equal run is not better.
TEST(KeptLevelRun, RanksByStarsThenChestsThenTime) {
    struct Case {
        const char* what;
        KeptRunHeader::Result a, b;
        bool better;
    };
    for (const Case& c : {
             Case{"more stars beat more chests", Result(3, 1, 1, 1, 900), Result(2, 2, 4, 5, 300), true},
             Case{"fewer stars lose", Result(1, 2, 4, 5, 100), Result(2, 0, 0, 1, 900), false},
             Case{"same stars: more chests", Result(2, 2, 2, 2, 900), Result(2, 2, 2, 1, 300), true},
             Case{"same stars and chests: sooner", Result(2, 1, 1, 1, 299), Result(2, 1, 1, 1, 300), true},
             Case{"an equal run is not better", Result(2, 1, 1, 1, 300), Result(2, 1, 1, 1, 300), false},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BetterRun(c.a, c.b), c.better);
    }
}

// Builds a run's text from the formatters, with one input line between start and result, and
// expects the header parser to find the result even though it comes after the input. The second
// half puts one malformed line at a time into an otherwise good run.
TEST(KeptLevelRun, ResultAndScreenLinesReadBack) {
    KeptRunHeader header;
    header.version = "1";
    header.scene = "4Game";
    header.seed = 7;
    header.frameTime = 1.0 / 60;
    header.levelData = "abc";
    header.screen = std::pair(1920, 1080);
    const KeptRunHeader::Result result = Result(3, 2, 4, 5, 4663);
    const std::string text = FormatRunStart(header) + "0 axis move 1 0\n" + FormatRunResult(result) + FormatRunEnd(4664);
    std::vector<std::string> errors;
    std::optional<KeptRunHeader> read = ParseKeptRunHeader(text, "run.txt", errors);
    ASSERT_TRUE(read) << (errors.empty() ? "" : errors.front());
    EXPECT_EQ(read->screen, header.screen);
    ASSERT_TRUE(read->result);
    EXPECT_EQ(*read->result, result);

    // The first line lacks chests and finish, the second has a letter where the star count
    // belongs, and the third gives a screen width of 0. Each must fail the whole header, not just
    // lose its own value.
    for (const char* bad : {"# run result level 1 stars 3\n", "# run result level 1 stars x chests 1 2 3 finish 9\n",
                            "# run screen 0 720\n"}) {
        // The list is shared by all the parses, so it is emptied first; otherwise an error from
        // the previous bad line could satisfy the checks below.
        errors.clear();
        EXPECT_FALSE(ParseKeptRunHeader(FormatRunStart(header) + bad + FormatRunEnd(1), "run.txt", errors)) << bad;
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors.front().find("run.txt:"), std::string::npos);
    }
}

TEST(KeptLevelRun, ARecordingStartsHoldingWhatThePlayerHeld) {
    HeldInput held;
    InputFrame before;
    // Right goes down and stays down, while Space goes down and up within the same frame, so just
    // Right may be carried over.
    before.keys = {{"Right", KeyEvent::Kind::Down}, {"Space", KeyEvent::Kind::Down}, {"Space", KeyEvent::Kind::Up}};
    before.gamepadAxes = {{0, "leftx", 0.8f}};
    // A press at (10, 20) followed by a move to (30, 40) must fold into a single press at the
    // latest position.
    before.pointer = {{PointerEvent::Kind::Down, {10, 20}, 1}, {PointerEvent::Kind::Move, {30, 40}, 1}};
    held.Fold(before);
    InputFrame first;
    first.keys = {{"Z", KeyEvent::Kind::Down}};
    const InputFrame start = held.StartingWith(first);
    ASSERT_EQ(start.keys.size(), 2u);  // Right still held, then the frame's own Z; Space was let go
    EXPECT_EQ(start.keys[0].key, "Right");
    EXPECT_EQ(start.keys[1].key, "Z");
    ASSERT_EQ(start.gamepadAxes.size(), 1u);
    EXPECT_FLOAT_EQ(start.gamepadAxes[0].value, 0.8f);
    ASSERT_EQ(start.pointer.size(), 1u);
    EXPECT_EQ(start.pointer[0].position, Vector2(30, 40));  // down where the finger is now

    InputFrame unplugged;
    // Removing gamepad 0 must also drop its folded axis value, or a later recording would start
    // with a stick pushed on a pad that is gone.
    unplugged.gamepadsRemoved = {0};
    held.Fold(unplugged);
    EXPECT_TRUE(held.StartingWith({}).gamepadAxes.empty());
}

TEST(KeptLevelRun, PoseLinesReadBack) {
    GhostPose pose;
    // 12.5 and -3.25 are exact in binary, so the position can be compared for equality after the
    // trip through text.
    pose.position = {12.5f, -3.25f, 0};
    pose.scale = {-1, 1};
    pose.flipX = true;
    pose.sprite = "sprites/player_0.sheet.json#3";
    std::optional<GhostPose> read = ParsePose(FormatPose(pose));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->position, pose.position);
    EXPECT_EQ(read->scale, pose.scale);
    EXPECT_TRUE(read->flipX);
    EXPECT_EQ(read->sprite, pose.sprite);
    EXPECT_EQ(ParsePose(FormatPose(GhostPose{}))->sprite, "");  // a frame with no player: hidden
    // A pose line with too few values and an ordinary input line must both give no pose rather
    // than a half-filled one.
    EXPECT_FALSE(ParsePose("# pose 1 2"));
    EXPECT_FALSE(ParsePose("0 axis move 1 0"));
}

using GhostToggleTest = GameWorld;

TEST_F(GhostToggleTest, FlipsTheStoredChoiceAndShowsIt) {
    SceneObject& button = Staged("Ghost");
    GhostToggle& toggle = button.AddComponent<GhostToggle>();
    TextLabel& label = Staged("Label", {0, 0, 0}, &button).AddComponent<TextLabel>();
    // The label is handed over before the world goes live, so the first frame can already show the
    // stored choice.
    toggle.label = &label;
    Live();
    Frames(1);
    EXPECT_EQ(label.Text(), "Ghost: off");
    toggle.Toggle();
    // The fallback is the opposite of the expected value here and after the second toggle, so a
    // key that was never written cannot pass as a stored choice.
    EXPECT_EQ(runtime->GetStore().GetInt(keys::kGhostRun, 0), 1);
    EXPECT_EQ(label.Text(), "Ghost: on");
    toggle.Toggle();
    EXPECT_EQ(runtime->GetStore().GetInt(keys::kGhostRun, 1), 0);
}

}  // namespace
}  // namespace ember::test
