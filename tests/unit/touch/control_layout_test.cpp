/*
 * Checks how the saved layout of touch controls is written, read and recovered. Back writes the
 * default save file when there is none and places controls from its records, while StartControlers
 * applies a saved record to the control it sits on. The tests prepare the save file and the
 * objects first, then call Live and run one frame, and only then look at placement, log and file.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/system/log.hpp"
#include "tests/unit/touch/touch_fixture.hpp"
#include "touch/back.hpp"
#include "touch/start_controlers.hpp"

namespace ember::test {
namespace {

// Without the environment variable, the path is relative to the current directory. A missing file
// fails the test through EXPECT, since ASSERT cannot be used in a function that returns a value,
// and the empty string lets the test run on.
std::string Golden() {
    const char* source = std::getenv("EMBERLINE_SOURCE_DIR");
    const std::optional<std::string> text =
        ReadWholeText(std::filesystem::path(source ? source : ".") / "tests/unit/touch", "default_save.json");
    EXPECT_TRUE(text) << "tests/unit/touch/default_save.json is missing";
    return text.value_or("");
}

using ControlLayout = TouchScreen;

TEST_F(ControlLayout, ControlsScreenWritesTheDefaultFileOnceAndNeverRewritesIt) {
    Staged("Controls").AddComponent<Back>();
    Live();
    Frames(1);
    EXPECT_EQ(ReadSave(), Golden());

    // One record without scales is far from the default file, so any rewrite, even one that only
    // filled in missing fields, would change the text and fail the exact comparison.
    const std::string edited = R"([{"tag":"Jump","newX":-1}])";
    WriteSave(edited);
    Staged("ControlsAgain").AddComponent<Back>();
    Live();
    Frames(1);
    EXPECT_EQ(ReadSave(), edited);
    EXPECT_EQ(Count(LogLevel::Error), 0);
}

TEST_F(ControlLayout, ControlsTakeTheirSavedPlaceAndTheScreenTakesItByPosition) {
    std::vector<UIControl> saved = DefaultControls();
    // Record 0 is the one for "Jump": the control with that name ends up at these values below.
    saved[0].newX = -100;
    saved[0].newY = 50;
    saved[0].newScaleX = saved[0].newScaleY = 2.5f;
    WriteSave(WriteControls(saved, true));
    SceneObject& screen = Screen();
    SceneObject& jump = Control(screen, "Jump", {-10, 10});
    jump.AddComponent<StartControlers>();
    // The controls screen reads records by position and places them by local position.
    SceneObject& first = Control(screen, "Attack", {0, 0});
    Back& back = Staged("Controls").AddComponent<Back>();
    // The control handed over as JumpMap is an "Attack" one, so its taking record 0's place shows
    // that the tag plays no part here.
    back.JumpMap = &first;
    Live();
    Frames(1);
    EXPECT_EQ(Anchored(jump), Vector2(-100, 50));
    // A saved scale sets x and y and leaves z at 0, whereas a control that keeps its level scale
    // still has z at 1.
    EXPECT_EQ(Scale(jump), Vector3(2.5f, 2.5f, 0));
    back.UpdateControls();
    EXPECT_EQ(first.GetTransform().LocalPosition(), Vector3(-100, 50, 0));
    EXPECT_EQ(jump.GetComponent<StartControlers>()->ObjectTag, "Jump");
}

TEST_F(ControlLayout, WithoutAFileOrARecordControlsKeepTheLevelPlacement) {
    SceneObject& screen = Screen();
    SceneObject& jump = Control(screen, "Jump", {-10, 10}, 1.5f);
    jump.AddComponent<StartControlers>();
    Live();
    Frames(1);
    EXPECT_TRUE(Logged(LogLevel::Info, "El archivo no existe."));
    WriteSave(R"([{"tag":"Attack","newX":5,"newY":5,"newScaleX":1,"newScaleY":1}])");
    SceneObject& again = Control(screen, "Jump", {-10, 10}, 1.5f);
    again.AddComponent<StartControlers>();
    // Only the new control is made live, as the first one already is. This time the file exists
    // but has no record for "Jump".
    Live({&again});
    Frames(1);
    for (SceneObject* control : {&jump, &again}) {
        EXPECT_EQ(Anchored(*control), Vector2(-10, 10));
        EXPECT_EQ(Scale(*control), Vector3(1.5f, 1.5f, 1));
    }
}

// A corrupt or cut-short file must not be overwritten unread, nor reported by every control.
TEST_F(ControlLayout, UnusableFileIsReportedOnceKeptAsideAndReplacedByTheControlsScreen) {
    // The first text is not JSON and the second is cut off after 120 characters. The third parses,
    // and a record with just a tag and newX is accepted for "Jump" in the first test, so it is the
    // tag "Shield" that makes it unusable.
    const std::string broken[] = {
        "{not json",
        WriteControls(DefaultControls(), false).substr(0, 120),
        R"([{"tag":"Shield","newX":1}])",
    };
    for (const std::string& text : broken) {
        SCOPED_TRACE(text);
        // Clears the copy kept in the previous round, so that the count of one below is about this
        // round alone.
        for (const auto& old : KeptAside()) std::filesystem::remove(old);
        WriteSave(text);
        // The log runs on through all rounds, so errors are counted from here. Two controls then
        // meet the same bad file, and the total may rise by only one.
        const int errorsBefore = Count(LogLevel::Error);
        SceneObject& screen = Screen();
        SceneObject& jump = Control(screen, "Jump", {-10, 10});
        jump.AddComponent<StartControlers>();
        SceneObject& attack = Control(screen, "Attack", {-20, 20});
        attack.AddComponent<StartControlers>();
        Live();
        Frames(1);
        EXPECT_EQ(Anchored(jump), Vector2(-10, 10));
        EXPECT_EQ(Anchored(attack), Vector2(-20, 20));
        EXPECT_EQ(Count(LogLevel::Error), errorsBefore + 1);
        EXPECT_TRUE(Logged(LogLevel::Error, "save.json"));
        const std::vector<std::filesystem::path> kept = KeptAside();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(ReadWholeText(kept[0].parent_path(), kept[0].filename().string()), text);

        // With the bad file already kept aside, the controls screen is free to write the defaults.
        Staged("Controls").AddComponent<Back>();
        Live();
        Frames(1);
        EXPECT_EQ(ReadSave(), Golden());
    }
}

// A record with a scale of 0 would leave a control no thumb can find or grab again.
TEST_F(ControlLayout, RecordWithAScaleOfZeroLeavesTheLevelScale) {
    WriteSave(R"([{"tag":"Jump","newX":-40,"newY":60,"newScaleX":0,"newScaleY":0}])");
    SceneObject& screen = Screen();
    SceneObject& jump = Control(screen, "Jump", {-10, 10}, 1.8f);
    jump.AddComponent<StartControlers>();
    Live();
    Frames(1);
    // The position from the same record is still applied; only the scale is refused, with a
    // warning and not an error.
    EXPECT_EQ(Anchored(jump), Vector2(-40, 60));
    EXPECT_EQ(Scale(jump), Vector3(1.8f, 1.8f, 1));
    EXPECT_TRUE(Logged(LogLevel::Warning, "is not above 0"));
}

}  // namespace
}  // namespace ember::test
