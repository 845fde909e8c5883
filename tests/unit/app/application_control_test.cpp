/*
 * Plays the Sandbox scene without a window while a component in it asks to quit, then checks what
 * the run, its report and its input recording say about the end. SetUp builds the runtime, loads
 * the scene and attaches that component; a test may change the component's frame before calling
 * Run, which plays until the frame limit or the request. The last test needs no game and exercises
 * ApplicationControl with only a log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/game_runtime.hpp"
#include "app/headless_front.hpp"
#include "app/report_json.hpp"
#include "app/report_writer.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/input/input_recorder.hpp"
#include "platform/input/input_script.hpp"
#include "platform/store/store.hpp"
#include "platform/system/application_control.hpp"
#include "platform/system/log.hpp"
#include "tests/support/temp_folder.hpp"

namespace ember {
namespace {

/// The main menu's quit button, pressed in a chosen frame.
class QuitInFrame final : public Behaviour {
public:
    int frame = 5;
    int framesSeen = 0;
    int lateFramesSeen = 0;
    void OnFrame() override {
        ++framesSeen;
        // The clock counts from 0, so 5 is the sixth frame. Testing for equality makes the request
        // once, even if more frames follow.
        if (GetWorld().Clock().FrameCount() != frame) return;
        GetWorld().Get<ApplicationControl>().Quit();
        GetWorld().Get<Store>().SetInt("quitFrame", frame);  // after asking: the frame still runs
    }
    void OnLateFrame() override { ++lateFramesSeen; }
};

class GameQuit : public ::testing::Test {
protected:
    void SetUp() override {
        log_.SetEcho(false);
        const char* source = std::getenv("EMBERLINE_SOURCE_DIR");
        runtime_ = std::make_unique<GameRuntime>(
            log_,
            RuntimeSettings{std::filesystem::path(source ? source : ".") / "data", folder_ / "user", 1, std::nullopt},
            SceneList({"Sandbox"}));
        // A fatal failure here skips the test body, so no test runs with quitter_ still null.
        ASSERT_TRUE(runtime_->Scenes().LoadNow("Sandbox"));
        quitter_ = &runtime_->GetWorld().FindByPath("Sandbox")->AddComponent<QuitInFrame>();
    }
    void TearDown() override {
        // The runtime ends while the log and the temporary folder it was given still exist.
        // quitter_ points into its world and must not be used afterwards.
        runtime_.reset();
    }
    int Run(int frames) {
        HeadlessPlan plan;
        plan.frames = frames;
        // Counts calls of the hook, which shows whether the asking frame also got past its own
        // end.
        plan.afterFrame = [this] { ++afterFrames_; };
        return HeadlessFront(*runtime_, plan).Run();
    }

    Log log_;
    test::TempFolder temp_;
    // A reference into temp_, so temp_ has to stay declared above it.
    const std::filesystem::path& folder_ = temp_.Path();
    std::unique_ptr<GameRuntime> runtime_;
    QuitInFrame* quitter_ = nullptr;
    int afterFrames_ = 0;
};

TEST_F(GameQuit, TheRunEndsAfterTheFrameThatAskedAndTheReportSaysSo) {
    int frames = Run(100);
    EXPECT_EQ(frames, 6);  // frames 0 to 5; frame 5 asked
    EXPECT_EQ(quitter_->framesSeen, 6);
    EXPECT_EQ(quitter_->lateFramesSeen, 6);  // the asking frame ran to its end
    EXPECT_EQ(afterFrames_, 6);              // and its trace line was written
    EXPECT_TRUE(runtime_->Control().QuitRequested());

    Json report = Json::parse(MakeReport(
        {runtime_->GetWorld(), runtime_->Scenes(), runtime_->GetStore(), runtime_->Sources(), frames}));
    EXPECT_EQ(report["frames"], 6);
    EXPECT_EQ(report["prefs"]["quitFrame"], Json({{"type", "int"}, {"value", 5}}));  // committed at its end
    bool logged = false;
    for (const Json& line : report["log"]) {
        // The flag is needed because a report without this line would pass through the loop
        // unnoticed.
        if (line["message"].get<std::string>().starts_with("quit asked for")) {
            EXPECT_EQ(line["frame"], 5);
            logged = true;
        }
    }
    EXPECT_TRUE(logged) << report["log"].dump();
}

TEST_F(GameQuit, ARecordingOfTheRunStopsWhereItStopped) {
    InputRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.Open(folder_ / "rec.txt", error)) << error;
    runtime_->Input().SetRecorder(&recorder);
    // Frames 0, 1 and 2 run, so Run returns 3, and the recording puts its quit at frame 3, the
    // first one that did not run.
    quitter_->frame = 2;
    EXPECT_EQ(Run(100), 3);
    ASSERT_TRUE(recorder.Close(error)) << error;
    std::vector<std::string> errors;
    std::optional<InputScript> recorded = InputScript::Load(folder_ / "rec.txt", errors);
    ASSERT_TRUE(recorded.has_value());
    ASSERT_NE(recorded->At(3), nullptr);
    EXPECT_TRUE(recorded->At(3)->quit);
}

TEST(ApplicationControl, AskingTwiceIsOneRequestAndOneLine) {
    Log log;
    log.SetEcho(false);
    ApplicationControl control(log);
    EXPECT_FALSE(control.QuitRequested());
    control.Quit();
    control.Quit();
    EXPECT_TRUE(control.QuitRequested());
    EXPECT_EQ(log.Entries().size(), 1u);
}

}  // namespace
}  // namespace ember
