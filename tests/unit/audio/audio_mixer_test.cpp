/*
 * Checks the mixer from its arithmetic up to its files. Decibel levels become linear gains, gains
 * multiply from a group up through its parents, and named parameters set those levels at run time.
 * The later tests write small JSON files into a temporary folder and load them, looking at the
 * error text for a bad file and at the log when the mixer falls back to its built-in groups. The
 * file tests share one log within a test, so the order of loads matters there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/audio/audio_mixer.hpp"
#include "platform/system/log.hpp"
#include "tests/support/temp_folder.hpp"

namespace ember {
namespace {

namespace fs = std::filesystem;

// The gain is the linear factor 10^(decibels / 20): -20 dB gives 10^-1 = 0.1 and +6 dB gives about
// 1.9953. From -80 dB down the expected gain is zero rather than the tiny value of the formula,
// and NaN counts as silence too.
struct DecibelCase {
    float decibels;
    float gain;
};

TEST(AudioMixerTest, DecibelsMapToGain) {
    const DecibelCase cases[] = {
        {0.0f, 1.0f},       {-6.0206f, 0.5f}, {-20.0f, 0.1f}, {-40.0f, 0.01f}, {+6.0f, 1.9953f},
        {+10.0f, 3.1623f},  {-79.0f, 1.122e-4f}, {-80.0f, 0.0f}, {-100.0f, 0.0f}, {NAN, 0.0f},
    };
    for (const DecibelCase& c : cases) {
        float gain = AudioMixer::DecibelsToGain(c.decibels);
        // The tolerance grows with the expected gain. At -79 dB it is about 1.2e-8 around
        // 1.122e-4, so a result rounded to zero fails there, while the 1e-9 leaves room when the
        // expected gain is zero.
        EXPECT_NEAR(gain, c.gain, c.gain * 1e-4f + 1e-9f) << c.decibels << " dB";
        if (c.gain == 0.0f) {
            EXPECT_EQ(gain, 0.0f) << c.decibels << " dB must be exact silence";
        }
    }
}

TEST(AudioMixerTest, NestedGroupsAndStagesMultiply) {
    // Each entry is a name, a parent and the parameters with their starting decibels. A parent
    // stands before its children, and the empty parent marks the root.
    AudioMixerDef def{{{"Master", "", {{"master", 0.0f}}},
                       {"Effects", "Master", {{"sound", 0.0f}, {"volSfx", 0.0f}}},
                       {"Menu", "Effects", {{"menu", 0.0f}}},
                       {"Music", "Master", {{"music", -20.0f}}}}};
    // Check answers with an empty string for a valid definition. The assertion ends the test
    // before a mixer is built from a bad one.
    ASSERT_EQ(AudioMixer::Check(def), "");
    AudioMixer mixer(def);
    const int master = mixer.FindGroup("Master"), effects = mixer.FindGroup("Effects");
    const int menu = mixer.FindGroup("Menu"), music = mixer.FindGroup("Music");
    EXPECT_NEAR(mixer.GroupGain(music), 0.1f, 1e-6f) << "a starting level applies before any SetFloat";

    // The four levels become the factors 0.5, 0.1, 0.5 and 2. Effects is then 0.5 x 0.1 x 0.5 =
    // 0.025 and Menu, one level deeper, 0.05. Music takes only the master's 0.5 and its own 0.1.
    ASSERT_TRUE(mixer.SetFloat("master", -6.0206f));
    ASSERT_TRUE(mixer.SetFloat("sound", -20.0f));
    ASSERT_TRUE(mixer.SetFloat("volSfx", -6.0206f));
    ASSERT_TRUE(mixer.SetFloat("menu", +6.0206f));
    EXPECT_NEAR(mixer.GroupGain(master), 0.5f, 1e-5f);
    EXPECT_NEAR(mixer.GroupGain(effects), 0.5f * 0.1f * 0.5f, 1e-6f) << "two stages of one group multiply";
    EXPECT_NEAR(mixer.GroupGain(menu), 0.5f * 0.1f * 0.5f * 2.0f, 1e-6f);
    EXPECT_NEAR(mixer.GroupGain(music), 0.5f * 0.1f, 1e-6f) << "a sibling's level does not reach it";

    ASSERT_TRUE(mixer.SetFloat("master", -80.0f));
    EXPECT_EQ(mixer.GroupGain(menu), 0.0f) << "a silent parent silences the whole branch exactly";
    ASSERT_TRUE(mixer.SetFloat("master", 0.0f));
    EXPECT_NEAR(mixer.GroupGain(master), 1.0f, 1e-6f) << "silence is not sticky";
}

TEST(AudioMixerTest, ParametersReadBackAndRefuseBadInput) {
    AudioMixer mixer;
    // An odd starting value, so that the zero expected below must have been written by GetFloat.
    float level = 123.0f;
    ASSERT_TRUE(mixer.GetFloat("sound", level));
    EXPECT_EQ(level, 0.0f) << "the mixer starts at its own defaults";
    ASSERT_TRUE(mixer.SetFloat("sound", -79.0f));
    ASSERT_TRUE(mixer.GetFloat("sound", level));
    EXPECT_EQ(level, -79.0f);

    EXPECT_FALSE(mixer.SetFloat("Sound", -10.0f)) << "names are case-sensitive";
    EXPECT_FALSE(mixer.SetFloat("sound", NAN));
    EXPECT_FALSE(mixer.SetFloat("sound", INFINITY));
    ASSERT_TRUE(mixer.GetFloat("sound", level));
    EXPECT_EQ(level, -79.0f) << "a refused level changes nothing";
    // A failed read must leave the caller's variable alone, and 7 differs from the stored -79, so
    // a stray write would show.
    level = 7.0f;
    EXPECT_FALSE(mixer.GetFloat("nope", level));
    EXPECT_EQ(level, 7.0f);
}

// Gives each test its own folder and log. dir_ is a reference into temp_, so temp_ has to stay
// declared before it: members are initialised in declaration order.
class MixerFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        log_.SetEcho(false);
    }
    // Each call overwrites the same mixer.json, so only the latest text exists at the returned
    // path.
    fs::path Write(const std::string& text) {
        fs::path file = dir_ / "mixer.json";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before a loader opens it.
        std::ofstream(file) << text;
        return file;
    }
    test::TempFolder temp_;
    const std::filesystem::path& dir_ = temp_.Path();
    Log log_;
};

TEST_F(MixerFileTest, TheShippedFileMatchesTheBuiltInDefault) {
    const char* source = std::getenv("EMBERLINE_SOURCE_DIR");
    // Building a path from a null pointer is undefined, so a missing environment variable must end
    // the test here.
    ASSERT_NE(source, nullptr);
    std::string error;
    std::optional<AudioMixerDef> def = AudioMixer::LoadDef(fs::path(source) / "data/audio/mixer.json", error);
    ASSERT_TRUE(def) << error;
    AudioMixerDef builtIn = AudioMixer::DefaultDef();
    // The loop indexes both lists by the same number, so unequal sizes must stop the test first.
    ASSERT_EQ(def->groups.size(), builtIn.groups.size());
    for (std::size_t i = 0; i < builtIn.groups.size(); ++i) {
        EXPECT_EQ(def->groups[i].name, builtIn.groups[i].name);
        EXPECT_EQ(def->groups[i].parent, builtIn.groups[i].parent);
        // Groups must match in order, but the order of parameters within a group is free. The
        // lambda takes its argument by value and so sorts a copy.
        auto sorted = [](auto parameters) {
            std::sort(parameters.begin(), parameters.end());
            return parameters;
        };
        EXPECT_EQ(sorted(def->groups[i].parameters), sorted(builtIn.groups[i].parameters)) << def->groups[i].name;
    }
}

struct BadFileCase {
    const char* json;
    const char* place;  // what the message must name besides the file
};

TEST_F(MixerFileTest, ErrorsNameTheFileAndTheField) {
    // The first text is 12 characters long, so the parser runs out at column 13. In the case with
    // parent X that group does exist, but only later in the list, which is still an error. 1e300
    // is a valid JSON number but beyond the range of a float.
    const BadFileCase cases[] = {
        {"{\"groups\": [", "parse error at line 1, column 13"},
        {"[]", "\"groups\""},
        {"{}", "field \"groups\""},
        {"{\"groups\": []}", "field \"groups\""},
        {"{\"groups\": [{\"name\": \"M\"}], \"extra\": 1}", "field \"extra\": unknown"},
        {"{\"groups\": [{\"parameters\": {}}]}", "groups[0]: field \"name\""},
        {"{\"groups\": [{\"name\": \"M\"}, {\"name\": \"E\", \"parnet\": \"M\"}]}", "groups[1]: field \"parnet\": unknown"},
        {"{\"groups\": [{\"name\": \"M\"}, {\"name\": \"E\"}]}", "groups[1] \"E\": field \"parent\": missing"},
        {"{\"groups\": [{\"name\": \"M\", \"parent\": \"M\"}]}", "groups[0] \"M\": field \"parent\""},
        {"{\"groups\": [{\"name\": \"M\"}, {\"name\": \"E\", \"parent\": \"X\"}, {\"name\": \"X\", \"parent\": \"M\"}]}",
         "groups[1] \"E\": field \"parent\": no group \"X\" before it"},
        {"{\"groups\": [{\"name\": \"M\"}, {\"name\": \"M\", \"parent\": \"M\"}]}", "groups[1] \"M\": field \"name\": used twice"},
        {"{\"groups\": [{\"name\": \"M\", \"parameters\": [\"a\"]}]}", "groups[0]: field \"parameters\""},
        {"{\"groups\": [{\"name\": \"M\", \"parameters\": {\"a\": \"loud\"}}]}", "groups[0]: field \"parameters\": \"a\""},
        {"{\"groups\": [{\"name\": \"M\", \"parameters\": {\"a\": 1e300}}]}", "groups[0] \"M\": field \"parameters\": \"a\""},
        {"{\"groups\": [{\"name\": \"M\", \"parameters\": {\"a\": 0}}, {\"name\": \"E\", \"parent\": \"M\", "
         "\"parameters\": {\"a\": 0}}]}",
         "groups[1] \"E\": field \"parameters\": \"a\": a parameter of that name exists already"},
    };
    for (const BadFileCase& c : cases) {
        fs::path file = Write(c.json);
        std::string error;
        EXPECT_FALSE(AudioMixer::LoadDef(file, error)) << c.json;
        // Searching backwards from position 0 can match only at the very start, so this tests that
        // the message begins with the file's path.
        EXPECT_EQ(error.rfind(file.string() + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(c.place), std::string::npos) << "expected \"" << c.place << "\" in: " << error;
    }
}

TEST_F(MixerFileTest, MissingOrBrokenFileFallsBackToTheDefault) {
    // This load has to come before the broken one: the log keeps its entries, and the error logged
    // below would make the check for no warnings fail.
    AudioMixer missing = AudioMixer::LoadOrDefault(dir_ / "absent.json", log_);
    EXPECT_GE(missing.FindGroup("Music"), 0);
    EXPECT_FALSE(log_.HasAtLeast(LogLevel::Warning)) << "a missing file is allowed";

    fs::path broken = Write("{\"groups\": 3}");
    AudioMixer fallback = AudioMixer::LoadOrDefault(broken, log_);
    float level = 1.0f;
    EXPECT_TRUE(fallback.GetFloat("volMusic", level));
    ASSERT_TRUE(log_.HasAtLeast(LogLevel::Error));
    EXPECT_NE(log_.Entries().back().message.find(broken.string()), std::string::npos);

    // Replaces the broken file with a valid one. Sfx has no level of its own, so its gain is the
    // root's 10^(-6.0206 / 20), about 0.5, and the count of 2 shows that no built-in groups are
    // mixed in.
    fs::path custom = Write(R"({"groups": [{"name": "All", "parameters": {"v": -6.0206}}, {"name": "Sfx", "parent": "All"}]})");
    AudioMixer loaded = AudioMixer::LoadOrDefault(custom, log_);
    EXPECT_EQ(loaded.GroupCount(), 2);
    EXPECT_NEAR(loaded.GroupGain(loaded.FindGroup("Sfx")), 0.5f, 1e-5f);
}

}  // namespace
}  // namespace ember
