// The intro story of the first level: told on the first play reached from the level map, in the
// stored language, typed while the game waits; the button completes it, then closes it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/scenarios/level1_support.hpp"

namespace ember::scenario {
namespace {

using level1::Fields;
using level1::FindObject;
using level1::LevelRun;
using level1::PlayLevel;

// Both paths go to PlayLevel as the objects to trace, and StoryFrames looks them up in the trace
// lines. The second is a child of the first, so renaming the overlay means changing both.
constexpr std::string_view kStory = "IntroStory";
constexpr std::string_view kStoryText = "IntroStory/Panel/Story";

// The expected story is read from the locale file, not copied into the test, so an edited
// translation needs no change here.
std::string ShippedStory(std::string_view code) {
    // getenv gives null when the variable is unset, and a std::string must not be built from null.
    // The fallback is the working directory.
    const char* source = std::getenv("EMBERLINE_SOURCE_DIR");
    std::ifstream in(std::string(source ? source : ".") + "/data/locale/" + std::string(code) + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return ParseJson(text.str())["story.text"].get<std::string>();
}

// The UTF-8 bytes of the first character.
std::string FirstCharacter(const std::string& text) {
    // Where char is signed, a byte such as 0xD0 would be negative and pass as ASCII, so it is made
    // unsigned first. An empty text makes at(0) throw.
    const unsigned char lead = static_cast<unsigned char>(text.at(0));
    // The lead byte tells the length: "O" (0x4F) gives 1, a Cyrillic 0xD0 gives 2, a Chinese 0xE5
    // gives 3. The text must begin on a whole character.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return text.substr(0, length);
}

// The defaults stand for a trace line without the overlay: closed, not complete, nothing typed.
struct StoryFrame {
    bool open = false;
    bool complete = false;
    std::string typed;
    double time = 0;
};

// Makes one entry per trace line, in order, which is what lets the tests use a frame number as an
// index.
std::vector<StoryFrame> StoryFrames(const LevelRun& run) {
    std::vector<StoryFrame> frames;
    for (const Json& line : run.trace) {
        StoryFrame frame;
        frame.time = line["time"].get<double>();
        const Json* overlay = FindObject(line, kStory);
        // An overlay that is in the scene but hidden counts as closed, just like one that is not
        // found.
        frame.open = overlay && (*overlay)["activeInScene"] == true;
        if (const Json* text = FindObject(line, kStoryText)) {
            const Json typing = Fields(text, "TypingText");
            frame.complete = typing["complete"] == true;
            frame.typed = typing["currentText"].get<std::string>();
        }
        // Pushed even when neither object was found; skipping such a line would shift the later
        // indexes away from their frames.
        frames.push_back(frame);
    }
    return frames;
}

// The presses come at frames 30 and 45, so the checks sit on both sides of them: 29 and 30 for
// completing, 44 and 45 for closing, and 59, the last of the 60, for the game running again.
TEST(IntroStory, TypesTheChosenLanguageFirstCompletesAtTheFirstPressAndClosesAtTheSecond) {
    struct Case {
        int language;
        std::string_view code;
    };
    // Chinese, Russian and Spanish; a number no language has tells it in English.
    for (const Case& c : {Case{0, "zh"}, Case{8, "ru"}, Case{9, "es"}, Case{42, "en"}}) {
        SCOPED_TRACE(c.code);
        ScenarioFolder folder;
        const std::string story = ShippedStory(c.code);
        // The preferences choose level 1 and leave introStorySeen unset, which is the combination
        // that brings the story up.
        LevelRun run = PlayLevel(
            folder, "30 press submit\n45 press submit\n", 60,
            {"dificulty=int:2", "actualLvl=int:1", "languageNumber=int:" + std::to_string(c.language)},
            {std::string(kStory), std::string(kStoryText)});
        ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
        const std::vector<StoryFrame> frames = StoryFrames(run);
        ASSERT_GE(frames.size(), 60u);

        // The typed text may still be empty on the opening frames, so the first frame that shows
        // something is searched for, not assumed.
        const auto firstTyped =
            std::find_if(frames.begin(), frames.end(), [](const StoryFrame& f) { return !f.typed.empty(); });
        ASSERT_NE(firstTyped, frames.end());
        // A whole character is expected even where it takes two or three bytes; typing byte by
        // byte would show a broken letter here.
        EXPECT_EQ(firstTyped->typed, FirstCharacter(story));
        // One unit every third frame at 60 frames a second: well short of the whole story by the press.
        EXPECT_FALSE(frames[29].complete);
        EXPECT_LT(frames[29].typed.size(), story.size());
        // Frame 3 is the reference for the stopped clock. The times are compared exactly because a
        // paused clock adds nothing, not even a rounding error.
        EXPECT_EQ(frames[29].time, frames[3].time) << "the game waits while the story is typed";

        EXPECT_TRUE(frames[30].complete);
        EXPECT_EQ(frames[30].typed, story);
        EXPECT_TRUE(frames[44].open);
        EXPECT_EQ(frames[44].time, frames[3].time) << "still paused after the first press";

        EXPECT_FALSE(frames[45].open);
        EXPECT_GT(frames[59].time, frames[44].time) << "the game runs once the story closes";
        // The mark that keeps the story from being told again; the "seen before" case below starts
        // with it set.
        EXPECT_EQ(run.report["prefs"]["introStorySeen"]["value"], 1);
    }
}

// The first press opens the menu and the second closes it. If closing set the time going by
// itself, the level would run behind the open story, so the clock must still stand at its frame 3
// value on the last frame.
TEST(IntroStory, APauseMenuToggledBehindItDoesNotRunTheGameUnseen) {
    ScenarioFolder folder;
    LevelRun run = PlayLevel(folder, "5 press pause\n10 press pause\n", 30,
                             {"dificulty=int:2", "actualLvl=int:1"}, {std::string(kStory), std::string(kStoryText)});
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    const std::vector<StoryFrame> frames = StoryFrames(run);
    ASSERT_GE(frames.size(), 30u);
    EXPECT_TRUE(frames[29].open);
    EXPECT_EQ(frames[29].time, frames[3].time);
}

// The cases each break one condition of the telling: no level chosen on the map, a story already
// seen, or a level other than the first.
TEST(IntroStory, IsToldOnlyOnTheFirstPlayFromTheLevelMap) {
    struct Case {
        const char* name;
        std::vector<std::string> prefs;
    };
    const Case cases[] = {
        {"started directly", {"dificulty=int:2"}},
        {"seen before", {"dificulty=int:2", "actualLvl=int:1", "introStorySeen=int:1"}},
        {"another level chosen", {"dificulty=int:2", "actualLvl=int:2"}},
    };
    for (const Case& c : cases) {
        ScenarioFolder folder;
        LevelRun run = PlayLevel(folder, "", 30, c.prefs, {std::string(kStory)});
        ASSERT_EQ(run.game.exitCode, 0) << c.name << ": " << run.game.err;
        const Json* overlay = FindObject(run.report, kStory);
        // The overlay has to exist and be hidden. Without this check, a renamed object would be
        // dereferenced as null below.
        ASSERT_NE(overlay, nullptr) << c.name;
        EXPECT_EQ((*overlay)["activeInScene"], false) << c.name;
        EXPECT_EQ(run.report["timeScale"], 1.0) << c.name;
    }
}

// Texts made in code follow the language too: a sign's lesson with its key, in the table's own
// punctuation, and the pause menu hidden until it opens.
TEST(LevelTexts, SignsAndHiddenScreensSpeakTheStoredLanguage) {
    struct Case {
        int language;
        const char* sign;
        const char* resume;
    };
    // The Chinese row expects the full-width colon, while the key names stay the same in all three
    // languages.
    const Case cases[] = {
        {1, "Run: Left / Right", "Resume"},
        {0, "奔跑：Left / Right", "继续"},
        {8, "Бег: Left / Right", "Продолжить"},
    };
    for (const Case& c : cases) {
        ScenarioFolder folder;
        // The menu is opened at frame 3, so its label is active in the final report. With no
        // actualLvl set the intro story stays away.
        LevelRun run = PlayLevel(folder, "3 press pause\n", 6,
                                 {"dificulty=int:2", "languageNumber=int:" + std::to_string(c.language)});
        ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
        EXPECT_EQ(Fields(FindObject(run.report, "Level/Signs/Sign_1/Panel/Box/Text"), "TextLabel")["text"],
                  c.sign);
        const Json* resume = FindObject(run.report, "Canvas/PauseMenu/Panel/Resume/Label");
        ASSERT_NE(resume, nullptr);
        EXPECT_EQ((*resume)["activeInScene"], true) << c.language;
        EXPECT_EQ(Fields(resume, "TextLabel")["text"], c.resume) << c.language;
    }
}

}  // namespace
}  // namespace ember::scenario
