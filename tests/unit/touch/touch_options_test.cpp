// The opacity and hand the layout editor keeps beside save.json: read leniently where a value can
// be held to its range, refused (and kept aside) where it cannot be understood.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/system/log.hpp"
#include "tests/unit/touch/touch_fixture.hpp"
#include "touch/touch_options.hpp"

namespace ember::test {
namespace {

using ::testing::HasSubstr;

TEST(TouchOptionsText, WrittenOptionsReadBackTheSame) {
    // Both values differ from the defaults, 0.8 and false, so a parse that reported success but
    // left `read` untouched would be caught.
    const TouchOptions options{0.45f, true};
    TouchOptions read;
    EXPECT_EQ(ParseTouchOptions(WriteTouchOptions(options), "touch_options.json", read), std::nullopt);
    EXPECT_EQ(read, options);
    EXPECT_EQ(WriteTouchOptions(TouchOptions{}), "{\n    \"opacity\": 0.8,\n    \"leftHanded\": false\n}");
}

TEST(TouchOptionsText, ValuesAreHeldToTheirRangeOrRefused) {
    struct Case {
        const char* text;
        std::optional<TouchOptions> read;  // nothing: refused
        const char* problem;
    };
    // A missing key takes its default and an unknown key is skipped. A number out of range is
    // moved to the nearest bound: 7 becomes 1.0 and 0 becomes kMinOpacity. A value of the wrong
    // type is not converted, so 1 does not count as true.
    const Case cases[] = {
        {R"({})", TouchOptions{}, ""},
        {R"({"opacity": 0.5, "later": [1, 2]})", TouchOptions{0.5f, false}, ""},
        {R"({"opacity": 0})", TouchOptions{TouchOptions::kMinOpacity, false}, ""},  // never invisible
        {R"({"opacity": 7, "leftHanded": true})", TouchOptions{1.0f, true}, ""},
        {R"({"opacity": "half"})", std::nullopt, "field opacity: expected a number"},
        {R"({"leftHanded": 1})", std::nullopt, "field leftHanded: expected true or false"},
        {R"([0.5])", std::nullopt, "expected an object of touch options"},
        {R"({"opacity": 0.5)", std::nullopt, "parse error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts away from the defaults, so the empty object has to overwrite both values with 0.8
        // and false, while a refusal has to leave 0.3 and true standing.
        TouchOptions read{0.3f, true};
        const std::optional<DataProblem> problem = ParseTouchOptions(c.text, "touch_options.json", read);
        if (c.read) {
            EXPECT_EQ(problem, std::nullopt);
            EXPECT_EQ(read, *c.read);
        } else {
            ASSERT_TRUE(problem);
            EXPECT_THAT(problem->Text(), HasSubstr(c.problem));
            EXPECT_EQ(read, (TouchOptions{0.3f, true})) << "left as it was";
        }
    }
}

class TouchOptionsFile : public TouchScreen {};

TEST_F(TouchOptionsFile, AFileTheGameCannotUseIsKeptAsideAndTheDefaultsHold) {
    // An ofstream creates no folders, so the folder must be there before the file is written.
    std::filesystem::create_directories(Folder());
    std::ofstream(Folder() / "touch_options.json", std::ios::binary) << R"({"opacity": "faint"})";
    // The opacity is text where a number belongs; the caller still gets usable options, and the
    // failure shows only in the log and the folder.
    EXPECT_EQ(LoadTouchOptions(world), TouchOptions{});
    EXPECT_TRUE(Logged(LogLevel::Error, "touch_options.json"));
    EXPECT_FALSE(std::filesystem::exists(Folder() / "touch_options.json"));
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
        // rfind from position 0 matches only at the start of the name; whatever follows the dash
        // is left open.
        kept += entry.path().filename().string().rfind("touch_options.json.unreadable-", 0) == 0;
    }
    EXPECT_EQ(kept, 1);
    // Read once more: no file now, so no second report.
    const int errors = Count(LogLevel::Error);
    EXPECT_EQ(LoadTouchOptions(world), TouchOptions{});
    EXPECT_EQ(Count(LogLevel::Error), errors);
}

TEST_F(TouchOptionsFile, SavedOptionsAreWhatTheNextLoadFinds) {
    std::string error;
    ASSERT_TRUE(SaveTouchOptions(world, TouchOptions{0.6f, true}, error)) << error;
    // Neither value is a default, so a load that missed the file and fell back would not pass.
    EXPECT_EQ(LoadTouchOptions(world), (TouchOptions{0.6f, true}));
}

}  // namespace
}  // namespace ember::test
