/*
 * Runs the real game runtime without a window for a set number of frames and checks timing,
 * scripted input, recording, saved values and the JSON report. The fixture builds the runtime but
 * leaves loading the scene to Run, so a test can first attach a script, recorder or consumer.
 * Script turns text into an input source, Run returns how many frames were played, and the checks
 * then read the clock, world and store, which stay alive until TearDown.
 */
#include <cstdlib>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "app/game_runtime.hpp"
#include "app/headless_front.hpp"
#include "app/report_json.hpp"
#include "app/report_writer.hpp"
#include "platform/input/input_recorder.hpp"
#include "platform/input/scripted_input.hpp"
#include "platform/system/log.hpp"
#include "tests/support/temp_folder.hpp"

namespace ember {
namespace {

using ::testing::ElementsAre;

/// The game's own data folder: its bindings and mixer, so a run logs only what the test causes.
std::filesystem::path ShippedData() {
    const char* source = std::getenv("EMBERLINE_SOURCE_DIR");
    // Without the variable, the data is looked for under the current directory.
    return std::filesystem::path(source ? source : ".") / "data";
}

/// A runtime on the Sandbox scene with its store in a fresh folder.
class HeadlessRun : public ::testing::Test {
protected:
    void SetUp() override {
        log_.SetEcho(false);
        runtime_ =
            std::make_unique<GameRuntime>(log_, RuntimeSettings{ShippedData(), folder_ / "user", 1, std::nullopt},
                                          SceneList({"Start", "Sandbox"}));
    }
    void TearDown() override {
        // Ends the runtime before the log and folder it was given go away.
        runtime_.reset();
    }
    ScriptedInput Script(std::string_view text) {
        std::vector<std::string> errors;
        std::optional<InputScript> script = InputScript::Parse(text, "test", errors);
        EXPECT_TRUE(script.has_value());
        // A text that does not parse fails the expectation above and yields an empty script, so
        // the test goes on without reading an empty optional. The caller must keep the result
        // alive while the runtime uses it, since SetSource is given its address.
        return ScriptedInput(script.value_or(InputScript{}));
    }
    int Run(std::optional<int> frames) {
        EXPECT_TRUE(runtime_->Scenes().LoadNow("Sandbox"));
        HeadlessPlan plan;
        // Passed on as it is, so an empty value leaves the plan without a frame count.
        plan.frames = frames;
        return HeadlessFront(*runtime_, plan).Run();
    }

    Log log_;
    test::TempFolder temp_;
    // Refers into temp_, which therefore has to be declared first.
    const std::filesystem::path& folder_ = temp_.Path();
    std::unique_ptr<GameRuntime> runtime_;
};

TEST_F(HeadlessRun, RunsTheAskedFramesAtTheFixedFrameTime) {
    EXPECT_EQ(Run(30), 30);
    const GameClock& clock = runtime_->GetWorld().Clock();
    // FrameCount is the number of the last frame, counted from 0, so 30 frames end at 29.
    EXPECT_EQ(clock.FrameCount(), 29);
    // 30 frames of 1/60 s make 0.5 s, so the first frame counts in full. The tolerance allows for
    // rounding in the sums.
    EXPECT_NEAR(clock.GameTime(), 0.5, 1e-5);
    // The probe moves at (1, 0.5) units per second.
    Vector3 probe = runtime_->GetWorld().FindByPath("Sandbox/Probe")->GetTransform().Position();
    EXPECT_NEAR(probe.x, 0.5f, 1e-4f);
    EXPECT_NEAR(probe.y, 0.25f, 1e-4f);
}

TEST_F(HeadlessRun, AQuitEndsTheRunBeforeItsFrame) {
    ScriptedInput script = Script("7 quit\n");
    runtime_->Input().SetSource(&script);
    // Frames 0 to 6 run and frame 7 does not. This differs from a quit asked for by a component,
    // whose own frame still runs to its end.
    EXPECT_EQ(Run(100), 7);
    EXPECT_EQ(runtime_->GetWorld().Clock().FrameCount(), 6);
}

TEST_F(HeadlessRun, TheRecordingEndsWhereTheRunEnded) {
    ScriptedInput script = Script("1 press jump\n");
    InputRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.Open(folder_ / "rec.txt", error)) << error;
    runtime_->Input().SetSource(&script);
    runtime_->Input().SetRecorder(&recorder);
    Run(5);
    // Closing comes before loading, so that the recording is complete when it is read back.
    ASSERT_TRUE(recorder.Close(error)) << error;
    std::vector<std::string> errors;
    std::optional<InputScript> recorded = InputScript::Load(folder_ / "rec.txt", errors);
    ASSERT_TRUE(recorded.has_value());
    // Frames without input leave no entry. The two are the press in frame 1 and the quit in frame
    // 5, the first frame after the five that ran, 0 to 4.
    ASSERT_EQ(recorded->Frames().size(), 2u);
    ASSERT_NE(recorded->At(1), nullptr);
    EXPECT_EQ(recorded->At(1)->actions.size(), 1u);
    ASSERT_NE(recorded->At(5), nullptr);
    EXPECT_TRUE(recorded->At(5)->quit);
}

TEST_F(HeadlessRun, EachFramesInputReachesTheInputStepOfThatFrame) {
    ScriptedInput script = Script("0 press jump\n2 axis move 1 0\n2 press attack\n");
    runtime_->Input().SetSource(&script);
    std::vector<std::string> seen;
    // The clock is read inside the consumer, which shows that it already stands at the frame the
    // input belongs to. Frames with no actions still reach the consumer, hence the bare "1:" and
    // "3:" below.
    runtime_->Input().SetConsumer([&](const InputFrame& input) {
        std::string line = std::to_string(runtime_->GetWorld().Clock().FrameCount()) + ":";
        for (const ActionEvent& action : input.actions) line += " " + action.action;
        seen.push_back(line);
    });
    Run(4);
    EXPECT_THAT(seen, ElementsAre("0: jump", "1:", "2: move attack", "3:"));
}

TEST_F(HeadlessRun, StoreWritesAreCommittedAtTheEndOfEveryFrame) {
    Run(10);
    // A second store on the same file sees the probe's write of frame 10 while the run still holds its own.
    Log other;
    other.SetEcho(false);
    Store reader(folder_ / "user", other);
    // The default of -1 tells a missing key apart from a stored count.
    EXPECT_EQ(reader.GetInt("sandbox.frames", -1), 10);
    EXPECT_FALSE(runtime_->GetStore().HasPendingWrites());
}

TEST_F(HeadlessRun, ASeedGivesTheSameRunAndAnotherSeedAnotherRun) {
    // Each call builds a runtime and log of its own, so nothing in memory carries over between
    // runs. Whole report texts are compared, so a difference in any reported value counts.
    auto reportWithSeed = [&](std::uint64_t seed) {
        Log log;
        log.SetEcho(false);
        GameRuntime runtime(log,
                            RuntimeSettings{ShippedData(), folder_ / ("seed" + std::to_string(seed)), seed, {}},
                            SceneList({"Sandbox"}));
        EXPECT_TRUE(runtime.Scenes().LoadNow("Sandbox"));
        HeadlessPlan plan;
        plan.frames = 40;
        int frames = HeadlessFront(runtime, plan).Run();
        return MakeReport(
            {runtime.GetWorld(), runtime.Scenes(), runtime.GetStore(), runtime.Sources(), frames});
    };
    std::string first = reportWithSeed(7);
    EXPECT_EQ(first, reportWithSeed(7));
    EXPECT_NE(first, reportWithSeed(8));
}

TEST_F(HeadlessRun, ReportHasTheDocumentedKeysInOrder) {
    int frames = Run(20);
    // Written after the last frame, so no end of frame follows to commit these two, yet the report
    // must list them with their types.
    runtime_->GetStore().SetFloat("volume", 0.5f);
    runtime_->GetStore().SetString("name", "Ember");
    Json report = Json::parse(MakeReport(
        {runtime_->GetWorld(), runtime_->Scenes(), runtime_->GetStore(), runtime_->Sources(), frames}));
    std::vector<std::string> keys;
    // This check relies on Json keeping keys in the order of the text; a sorted object would put
    // "log" right after "frames".
    for (const auto& [key, value] : report.items()) keys.push_back(key);
    EXPECT_THAT(keys,
                ElementsAre("frames", "time", "timeScale", "scene", "log", "sounds", "objects", "prefs"));
    EXPECT_EQ(report["frames"], 20);
    // The index is the place in the fixture's scene list, where Start is 0.
    EXPECT_EQ(report["scene"], Json({{"name", "Sandbox"}, {"index", 1}}));
    EXPECT_EQ(report["sounds"], Json::array());
    std::vector<std::string> paths;
    for (const Json& object : report["objects"]) paths.push_back(object["path"]);
    // Parents come before their children, and TouchControls is a root beside the scene's own.
    EXPECT_THAT(paths, ElementsAre("Sandbox", "Sandbox/Ground", "Sandbox/Probe", "Sandbox/Hidden", "TouchControls",
                                   "TouchControls/Jump", "TouchControls/Attack", "TouchControls/Collect",
                                   "TouchControls/Joystick"));
    EXPECT_EQ(report["prefs"]["sandbox.frames"], Json({{"type", "int"}, {"value", 20}}));
    EXPECT_EQ(report["prefs"]["volume"], Json({{"type", "float"}, {"value", 0.5}}));
    EXPECT_EQ(report["prefs"]["name"], Json({{"type", "string"}, {"value", "Ember"}}));
    // The probe logs every quarter second of game time: once in 20 frames of 1/60 s.
    ASSERT_EQ(report["log"].size(), 1u);
    // 15 frames of 1/60 s make 0.25 s, and the fifteenth is number 14. The next line would be due
    // at 0.5 s, in frame 29, after this run has ended.
    EXPECT_EQ(report["log"][0]["frame"], 14);
    EXPECT_EQ(report["log"][0]["level"], "info");
    EXPECT_THAT(report["log"][0]["message"].get<std::string>(), ::testing::StartsWith("Probe at (0.25"));
}

TEST_F(HeadlessRun, ReportListsSoundsFromTheAudioHook) {
    int frames = Run(1);
    ReportSources sources;
    // Stands in for the runtime's own sources. The Sandbox run plays no sound itself, so the entry
    // can only come from this hook, and its fields follow the order frame, clip, source, volume,
    // group.
    sources.sounds = [] { return std::vector<SoundRecord>{{4, "jump", "Level/Player", 0.5f, "Effects"}}; };
    Json report = Json::parse(
        MakeReport({runtime_->GetWorld(), runtime_->Scenes(), runtime_->GetStore(), sources, frames}));
    EXPECT_EQ(report["sounds"], Json::parse(R"([{"frame": 4, "clip": "jump", "source": "Level/Player",
                                                  "volume": 0.5, "group": "Effects"}])"));
}

}  // namespace
}  // namespace ember
