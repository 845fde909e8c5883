/*
 * Tests the text form of the control layout, with no scene and no file involved. Number spelling
 * and the indented layout are compared with literal text, since a round trip alone would accept
 * any spelling the reader happens to understand. The round trip then covers awkward values in both
 * styles, and the last tests fix what the reader fills in, skips or refuses.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/data/json_writer.hpp"
#include "touch/ui_control.hpp"

namespace ember::test {
namespace {

TEST(ControlLayoutText, FloatsAreWrittenShortWithAPointOnWholeValues) {
    struct Case {
        float value;
        const char* text;
    };
    // Each text is short but still names the same float: 0.1f gives 0.1, not 0.100000001. Whole
    // values gain ".0" unless they are written with an exponent. The last value is the largest
    // finite float.
    const Case cases[] = {{212, "212.0"},  {1.8f, "1.8"},  {-58, "-58.0"},     {0, "0.0"},
                          {-0.5f, "-0.5"}, {0.1f, "0.1"},  {1e20f, "1e+20"},   {16777216, "16777216.0"},
                          {3.4028235e38f, "3.4028235e+38"}};
    for (const Case& c : cases) EXPECT_EQ(DataNumber(c.value).text, c.text) << c.value;
    // JSON has no infinity: the writer puts null rather than text no reader takes.
    EXPECT_EQ(WriteData(DataNumber(std::numeric_limits<float>::infinity()), DataWriteStyle::Compact), "null");
}

TEST(ControlLayoutText, CompactAndIndentedReadBackTheSameRecords) {
    std::vector<UIControl> controls = DefaultControls();
    controls[0].newX = 0.1f;
    controls[0].newY = -123.456f;
    controls[3].newScaleX = 1.7999999f;
    // Values near both ends of the float range, and a second Jump record: a repeated tag is
    // accepted and kept in order.
    controls.push_back({"Jump", 0, 1e-7f, 3.4e38f, -0.0f, 5, 0.33333334f, 2, 2, 2});
    for (const bool indented : {false, true}) {
        const std::string text = WriteControls(controls, indented);
        // The compact form has no line break at all.
        EXPECT_EQ(text.find('\n') != std::string::npos, indented);
        std::vector<UIControl> back;
        ASSERT_EQ(ParseControls(text, "save.json", back), std::nullopt) << text;
        EXPECT_EQ(back, controls) << text;
    }
}

TEST(ControlLayoutText, IndentedFileHasOneKeyPerLineInTheRecordOrder) {
    const std::string text = WriteControls({DefaultControls()[0]}, true);
    EXPECT_EQ(text,
              "[\n    {\n        \"tag\": \"Jump\",\n        \"sliderValue\": 0.0,\n        \"x\": -58.0,\n"
              "        \"y\": 212.0,\n        \"newX\": -58.0,\n        \"newY\": 212.0,\n        \"scaleX\": 1.8,\n"
              "        \"scaleY\": 1.8,\n        \"newScaleX\": 1.8,\n        \"newScaleY\": 1.8\n    }\n]");
}

TEST(ControlLayoutText, MissingNumbersReadAsZeroAndUnknownKeysAreSkipped) {
    std::vector<UIControl> controls;
    ASSERT_EQ(ParseControls(R"([{"tag":"Attack","newX":4,"opacity":0.5}])", "save.json", controls), std::nullopt);
    ASSERT_EQ(controls.size(), 1u);
    // Only newX is given, so x stays 0: a missing start is not filled in from the moved place, and
    // missing scales are 0 too, not 1.
    EXPECT_EQ(controls[0], (UIControl{"Attack", 0, 0, 0, 4, 0, 0, 0, 0, 0}));
}

TEST(ControlLayoutText, RefusesWhatNoControlCanUseAndLeavesTheListAlone) {
    struct Case {
        const char* text;
        const char* says;
    };
    // Records are counted from 0, and tags are matched by case, so "jump" is refused as record 1.
    // 1e39 is valid JSON but exceeds the largest float, about 3.4e38, and so is not finite once
    // stored.
    const Case cases[] = {
        {"", "parse error"},
        {R"([{"tag":"Jump","sliderValue":0.0,"x":-58.0,"y":2)", "parse error"},
        {R"({"tag":"Jump"})", "expected a list of control records"},
        {R"([3])", "record 0"},
        {R"([{"tag":"Jump"},{"tag":"jump"}])", "record 1"},
        {R"([{"x":1}])", "field tag: missing"},
        {R"([{"tag":"Shield"}])", "unknown tag \"Shield\""},
        {R"([{"tag":"Jump","newX":"12"}])", "field newX: expected a finite number"},
        {R"([{"tag":"Jump","scaleX":1e39}])", "field scaleX: expected a finite number"},
    };
    for (const Case& c : cases) {
        // A full list to begin with shows up a reader that clears it first, or adds record 0
        // before failing on record 1.
        std::vector<UIControl> controls = DefaultControls();
        const std::optional<DataProblem> problem = ParseControls(c.text, "user/save.json", controls);
        ASSERT_TRUE(problem) << c.text;
        EXPECT_NE(problem->Text().find(c.says), std::string::npos) << problem->Text();
        // The message must open with the name passed in, which tells the user which file is meant.
        EXPECT_EQ(problem->Text().rfind("user/save.json: ", 0), 0u) << problem->Text();
        EXPECT_EQ(controls, DefaultControls()) << c.text;
    }
}

}  // namespace
}  // namespace ember::test
