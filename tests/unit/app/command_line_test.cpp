/*
 * Feeds argument lists to ParseCommandLine and checks the options or the error that come back.
 * Both tests run through a table: one pairs accepted arguments with a condition on the parsed
 * options, the other pairs refused arguments with text the error has to contain. The parser is
 * called directly with a list of strings, without starting the game, so a new case needs just
 * another row. The error texts are part of what is tested, so rewording a message means changing
 * its row too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "app/command_line.hpp"

namespace ember {
namespace {

using ::testing::HasSubstr;

// The condition is a function, so a row can look at just the options it is about; `what` names the
// row when it fails.
struct GoodCase {
    std::vector<std::string> args;
    std::function<bool(const CommandLine&)> holds;
    std::string what;
};

TEST(CommandLine, ReadsEveryOption) {
    // Some rows sit on a limit: 18446744073709551615 is 2^64 - 1, the largest value a 64-bit seed
    // can hold, and --frames 0 is a valid request, not a missing value. Comparing dt exactly works
    // because 0.02 in the text and in the code give the same double.
    const std::vector<GoodCase> cases = {
        {{},
         [](const CommandLine& o) {
             // The frame time and the window size have defaults of their own, while the scene, the
             // data folder and the prefs start out empty. This row fails if a default is changed
             // without changing the test.
             return o.scene.empty() && !o.headless && !o.frames && o.dt == 1.0 / 60.0 && !o.seed &&
                    o.width == 1280 && o.height == 720 && o.prefs.empty() && o.dataDir.empty();
         },
         "defaults"},
        {{"--scene", "1Game"}, [](const CommandLine& o) { return o.scene == "1Game"; }, "scene by name"},
        {{"--scene", "00_Level Selection"},
         [](const CommandLine& o) { return o.scene == "00_Level Selection"; },
         "scene name with a space"},
        {{"--scene", "4"}, [](const CommandLine& o) { return o.scene == "4"; }, "scene by number"},
        {{"--data-dir", "/tmp/d", "--data-root", "data"},
         [](const CommandLine& o) { return o.dataDir == "/tmp/d" && o.dataRoot == "data"; },
         "folders"},
        {{"--platform", "android"},
         [](const CommandLine& o) { return o.platform == RuntimePlatform::Android; },
         "platform"},
        {{"--seed", "18446744073709551615"},
         [](const CommandLine& o) { return o.seed == 18446744073709551615ull; },
         "largest seed"},
        {{"--headless", "--frames", "0"},
         [](const CommandLine& o) { return o.headless && o.frames == 0; },
         "zero frames"},
        {{"--frames", "600", "--dt", "0.02"},
         [](const CommandLine& o) { return o.frames == 600 && o.dt == 0.02; },
         "frames and dt"},
        {{"--dt", "1e-3"}, [](const CommandLine& o) { return o.dt == 0.001; }, "dt in exponent form"},
        {{"--input", "in.txt", "--record", "rec.txt", "--report", "r.json"},
         [](const CommandLine& o) {
             return o.input == "in.txt" && o.record == "rec.txt" && o.report == "r.json";
         },
         "files"},
        {{"--trace", "t.jsonl", "--trace-objects", "Level/Player,Level/Boss Room/Boss"},
         [](const CommandLine& o) {
             // The list is split at commas alone, so the space in "Level/Boss Room/Boss" stays
             // part of the path.
             return o.trace == "t.jsonl" &&
                    o.traceObjects == std::vector<std::string>{"Level/Player", "Level/Boss Room/Boss"};
         },
         "trace"},
        {{"--screenshot", "s.png", "--size", "640x360"},
         [](const CommandLine& o) { return o.screenshot == "s.png" && o.width == 640 && o.height == 360; },
         "screenshot"},
        {{"--check-data"}, [](const CommandLine& o) { return o.checkData; }, "check-data"},
        {{"--version"}, [](const CommandLine& o) { return o.version; }, "version"},
        {{"--help"}, [](const CommandLine& o) { return o.help; }, "help"},
        {{"--pref", "coins=int:20", "--pref", "volume=float:-6.5", "--pref", "lvl-3%=string:27%", "--pref",
          "url=string:a=b:c", "--pref", "empty=string:"},
         [](const CommandLine& o) {
             // The first "=" ends the key and the first ":" after it ends the type; what follows
             // is the value, whatever it contains. So "url=string:a=b:c" gives the key "url" and
             // the value "a=b:c". An empty string is a valid value, and the prefs keep the order
             // of the command line.
             return o.prefs == std::vector<PrefOption>{{"coins", 20},
                                                       {"volume", -6.5f},
                                                       {"lvl-3%", std::string("27%")},
                                                       {"url", std::string("a=b:c")},
                                                       {"empty", std::string()}};
         },
         "prefs in order"},
        {{"--data-root", "a", "--frames", "3", "--data-root", "b", "--frames", "4"},
         [](const CommandLine& o) { return o.dataRoot == "b" && o.frames == 4; },
         "the last of a repeated option wins"},
    };
    for (const GoodCase& c : cases) {
        // Adds the row's name to any failure inside this pass of the loop; without it, a message
        // would not tell which row failed.
        SCOPED_TRACE(c.what);
        CommandLineResult result = ParseCommandLine(c.args);
        // Stops the whole test, not just this row, since the options of a failed parse are not
        // worth checking.
        ASSERT_TRUE(result.Ok()) << result.error;
        EXPECT_TRUE(c.holds(result.options));
    }
}

struct BadCase {
    std::vector<std::string> args;
    std::string expected;  // the error must contain this, which names the option
};

TEST(CommandLine, RefusesBadOptionsNamingThem) {
    // Several rows lie one step past a limit: 2147483648 and -2147483649 just miss a 32-bit int,
    // 18446744073709551616 is 2^64, and 1e39 is above the largest float, about 3.4e38. A value
    // such as "-1" is taken as the value of --frames and then refused, whereas "--headless" after
    // --report counts as the next option, so the value is missing. Platform names are matched with
    // their case: "Linux" is refused.
    const std::vector<BadCase> cases = {
        {{"--frame", "5"}, "unknown option --frame"},
        {{"-x"}, "unknown option -x"},
        {{"stray"}, "unexpected argument \"stray\""},
        {{"--scene"}, "--scene: missing value; write --scene NAME|INDEX"},
        {{"--report", "--headless"}, "--report: missing value"},
        {{"--scene", ""}, "--scene: expected a scene name or number"},
        {{"--data-dir", ""}, "--data-dir: expected a path"},
        {{"--frames", "-1"}, "--frames: expected a whole number of frames"},
        {{"--frames", "ten"}, "--frames: expected a whole number"},
        {{"--frames", "99999999999"}, "--frames: expected a whole number"},
        {{"--frames", "1.5"}, "--frames: expected a whole number"},
        {{"--seed", "-3"}, "--seed: expected a whole number"},
        {{"--seed", "18446744073709551616"}, "--seed: expected a whole number"},
        {{"--dt", "0"}, "--dt: expected a frame time in seconds greater than 0"},
        {{"--dt", "-0.01"}, "--dt: expected a frame time"},
        {{"--dt", "nan"}, "--dt: expected a frame time"},
        {{"--dt", "inf"}, "--dt: expected a frame time"},
        {{"--dt", "1/60"}, "--dt: expected a frame time"},
        {{"--platform", "amiga"}, "--platform: unknown platform \"amiga\"; platforms are linux"},
        {{"--platform", "Linux"}, "--platform: unknown platform \"Linux\""},
        {{"--size", "1280"}, "--size: expected WIDTHxHEIGHT"},
        {{"--size", "0x720"}, "--size: expected WIDTHxHEIGHT"},
        {{"--size", "1280x-1"}, "--size: expected WIDTHxHEIGHT"},
        {{"--size", "99999x10"}, "--size: expected WIDTHxHEIGHT"},
        {{"--trace", "t", "--trace-objects", "A,,B"},
         "--trace-objects: expected object paths separated by commas"},
        {{"--trace-objects", "A"}, "--trace-objects: needs --trace FILE"},
        {{"--pref", "coins"}, "--pref: expected KEY=TYPE:VALUE, got \"coins\" (the '=' is missing)"},
        {{"--pref", "=int:1"}, "--pref: expected KEY=TYPE:VALUE, got \"=int:1\" (the key is empty)"},
        {{"--pref", "coins=int"}, "(the ':' after the type is missing)"},
        {{"--pref", "coins=bool:1"},
         "--pref: unknown type \"bool\" in \"coins=bool:1\"; types are int, float and string"},
        {{"--pref", "coins=int:2147483648"},
         "--pref: \"2147483648\" does not fit an int in \"coins=int:2147483648\""},
        {{"--pref", "coins=int:-2147483649"}, "does not fit an int"},
        {{"--pref", "coins=int:12abc"}, "\"12abc\" is not a whole number"},
        {{"--pref", "coins=int:"}, "\"\" is not a whole number"},
        {{"--pref", "coins=int:1.5"}, "is not a whole number"},
        {{"--pref", "v=float:loud"}, "--pref: \"loud\" is not a finite float"},
        {{"--pref", "v=float:nan"}, "\"nan\" is not a finite float"},
        {{"--pref", "v=float:1e39"}, "\"1e39\" is not a finite float"},
        {{"--pref", "v=float:"}, "is not a finite float"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.expected);
        CommandLineResult result = ParseCommandLine(c.args);
        // Neither check here stops the test, so one wrong row does not hide the results of those
        // after it.
        EXPECT_FALSE(result.Ok());
        // Looks for a part of the message, so a row can leave out the rest of a long text, such as
        // the list of platforms after "linux".
        EXPECT_THAT(result.error, HasSubstr(c.expected));
    }
}

}  // namespace
}  // namespace ember
