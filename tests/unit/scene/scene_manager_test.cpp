// Loading scenes: when the switch happens, what survives it, asynchronous loads and failed builds.
#include <gtest/gtest.h>

#include <map>

#include "platform/scene/scene_build.hpp"
#include "platform/scene/scene_manager.hpp"
#include "tests/unit/core/world_fixture.hpp"

namespace ember {
namespace {

/// Builds a scene of `pieces` objects ("Piece0", ...), one per Step, and reports `errors` when done.
class PiecewiseBuild final : public SceneBuild {
public:
    PiecewiseBuild(World& world, int pieces, std::vector<std::string> errors)
        : stage_(world), pieces_(pieces), errors_(std::move(errors)) {}
    // Returns the share built so far: with four pieces 0.25, 0.5, 0.75 and 1. Further calls add
    // nothing and stay at 1. The piece count must be above zero, or the division would be 0 by 0.
    float Step() override {
        if (built_ < pieces_) {
            stage_.CreateObject("Piece" + std::to_string(built_)).AddComponent<Recorder>();
            ++built_;
        }
        return static_cast<float>(built_) / static_cast<float>(pieces_);
    }
    const std::vector<SceneObject*>& Roots() const override { return stage_.Roots(); }
    // Errors are held back until the last piece is made. "Broken" has two pieces, so it looks fine
    // after the first step and fails with both objects already staged, which lets the tests check
    // that they are cleaned up.
    const std::vector<std::string>& Errors() const override { return built_ == pieces_ ? errors_ : none_; }

private:
    SceneStage stage_;
    int pieces_;
    int built_ = 0;
    std::vector<std::string> errors_;
    // Stays empty. Errors returns a reference, so the "nothing yet" answer needs a list that lives
    // as long as the build.
    std::vector<std::string> none_;
};

// Hands out builds from plans stored by name. Each Begin copies the plan's errors into a new
// build, so one plan can serve several loads; an unknown name gives null, which marks the scene as
// not held by this source.
class PiecewiseSource final : public SceneSource {
public:
    struct Plan {
        int pieces;
        std::vector<std::string> errors;
    };
    void Add(std::string name, Plan plan) { plans_[std::move(name)] = std::move(plan); }
    std::unique_ptr<SceneBuild> Begin(World& world, std::string_view name) override {
        auto it = plans_.find(std::string(name));
        if (it == plans_.end()) return nullptr;
        return std::make_unique<PiecewiseBuild>(world, it->second.pieces, it->second.errors);
    }

private:
    std::map<std::string, Plan> plans_;
};

class SceneManagerTest : public WorldTest {
protected:
    // The order of this list fixes the scene numbers: "Start" is 0, "Selection" 1, "1Game" 2.
    // "Missing" is listed, but neither source gets a scene of that name. The manager is the last
    // member declared, so it goes before the sources it was given.
    SceneManagerTest() : scenes(world, SceneList({"Start", "Selection", "1Game", "Slow", "Broken", "Missing"})) {
        world.AddSystem(scenes);
        code.Add("Start", [](SceneStage& stage) {
            SceneObject& menu = stage.CreateObject("Menu");
            menu.SetTag("Menu");
            menu.AddComponent<Recorder>();
            stage.CreateObject("Button", &menu).AddComponent<Recorder>();
        });
        code.Add("Selection", [](SceneStage& stage) { stage.CreateObject("Map").AddComponent<Recorder>(); });
        code.Add("1Game", [](SceneStage& stage) { stage.CreateObject("Level").AddComponent<Recorder>(); });
        pieces.Add("Slow", {4, {}});
        pieces.Add("Broken", {2, {"data/scenes/Broken.json: object \"Piece1\": field Recorder.label: expected a string",
                                  "data/scenes/Broken.json: object \"Piece0\": unknown component \"Nope\""}});
        scenes.AddSource(code);
        scenes.AddSource(pieces);
    }

    /// Starts in "Start" with a kept "Music" object, one frame run.
    void StartWithMusic() {
        // LoadNow puts the scene in place before Music is made. The frame run here is frame 0 and
        // takes the start calls with it; after the journal is cleared, the first frame a test runs
        // is frame 1.
        ASSERT_TRUE(scenes.LoadNow("Start"));
        Recorder& music = Record("Music");
        world.KeepAcrossLoads(music.GetObject());
        Frames(1);
        journal.Clear();
    }

    CodeSceneSource code;
    PiecewiseSource pieces;
    SceneManager scenes;
};

TEST_F(SceneManagerTest, NoSceneBeforeTheFirstLoad) {
    EXPECT_EQ(scenes.ActiveSceneName(), "");
    EXPECT_EQ(scenes.ActiveSceneIndex(), -1);
}

TEST_F(SceneManagerTest, LoadNowBuildsAndSwitchesAtOnce) {
    EXPECT_TRUE(scenes.LoadNow("Start"));
    EXPECT_EQ(scenes.ActiveSceneName(), "Start");
    EXPECT_EQ(scenes.ActiveSceneIndex(), 0);
    // No frame has run, so there are no start lines yet. The parent's create and enable come
    // before the child's.
    EXPECT_EQ(journal.Lines(), (Lines{"Menu.create", "Menu.enable", "Button.create", "Button.enable"}));
    EXPECT_NE(world.FindByPath("Menu/Button"), nullptr);
}

TEST_F(SceneManagerTest, LoadReplacesTheSceneAtTheStartOfTheNextFrame) {
    StartWithMusic();
    PhaseMarks marks(world, journal);
    world.AddSystem(marks);
    // Makes the request from inside a running frame call, the case in which an immediate switch
    // would destroy the object whose hook is still executing.
    world.FindByPath("Menu")->GetComponent<Recorder>()->react = [&](Recorder&, std::string_view hook) {
        if (hook == "frame") scenes.LoadScene("Selection");
    };
    Frames(1);
    // Asked for during the frame calls: the rest of this frame still runs in the old scene.
    EXPECT_EQ(scenes.ActiveSceneName(), "Start");
    EXPECT_EQ(journal.InFrame(1),
              (Lines{"input", "Menu.fixed", "Button.fixed", "Music.fixed", "physics", "contacts", "Menu.frame",
                     "Button.frame", "Music.frame", "animators", "Menu.late", "Button.late", "Music.late", "end"}));
    Frames(1);
    EXPECT_EQ(scenes.ActiveSceneName(), "Selection");
    EXPECT_EQ(scenes.ActiveSceneIndex(), 1);
    // The switch falls between input and the fixed calls. Both old objects are disabled before
    // either is destroyed, and both are gone before Map is created; Map then starts and runs in
    // that same frame. Music has no lifecycle lines, since it is carried over, and its calls
    // follow those of the new scene.
    EXPECT_EQ(journal.InFrame(2),
              (Lines{"input", "Menu.disable", "Button.disable", "Menu.destroy", "Button.destroy", "Map.create",
                     "Map.enable", "Map.start", "Map.fixed", "Music.fixed", "physics", "contacts", "Map.frame",
                     "Music.frame", "animators", "Map.late", "Music.late", "end"}));
    EXPECT_EQ(world.FindByPath("Menu"), nullptr);
    EXPECT_NE(world.FindByPath("Music"), nullptr);
    // The marks are a local object and the world belongs to the fixture, so they must be taken out
    // before the test body ends.
    world.RemoveSystem(marks);
}

struct TargetCase {
    const char* name;
    int index;            // -1: by name
    const char* byName;
    const char* expectedName;
    int expectedIndex;
};

class LoadTargetTest : public SceneManagerTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(LoadTargetTest, LoadsByIndexOrName) {
    const TargetCase& c = GetParam();
    StartWithMusic();
    // The sign of the index chooses the overload, so byName may be null for cases by number.
    // "1Game" starts with a digit on purpose of the check: read as number 1 it would load
    // "Selection" and not scene 2.
    if (c.index >= 0) {
        scenes.LoadScene(c.index);
    } else {
        scenes.LoadScene(c.byName);
    }
    Frames(1);
    EXPECT_EQ(scenes.ActiveSceneName(), c.expectedName);
    EXPECT_EQ(scenes.ActiveSceneIndex(), c.expectedIndex);
    EXPECT_EQ(ErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Targets, LoadTargetTest,
                         ::testing::Values(TargetCase{"IndexOne", 1, nullptr, "Selection", 1},
                                           TargetCase{"IndexTwo", 2, nullptr, "1Game", 2},
                                           TargetCase{"Name", -1, "1Game", "1Game", 2},
                                           TargetCase{"ReloadTheSameByName", -1, "Start", "Start", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneManagerTest, ReloadingTheActiveSceneMakesItAfresh) {
    StartWithMusic();
    // A Ref turns false when its object is destroyed. The path alone could not tell the two menus
    // apart, because the new one has the same path as the old.
    Ref<SceneObject> oldMenu = world.FindByPath("Menu");
    scenes.LoadScene("Start");
    Frames(1);
    EXPECT_FALSE(oldMenu);
    ASSERT_NE(world.FindByPath("Menu"), nullptr);
    EXPECT_EQ(journal.Count("Menu.destroy"), 1);
    EXPECT_EQ(journal.Count("Menu.create"), 1);
}

struct UnknownCase {
    const char* name;
    int index;  // used when byName is null
    const char* byName;
    const char* error;
};

class UnknownSceneTest : public SceneManagerTest, public ::testing::WithParamInterface<UnknownCase> {};

TEST_P(UnknownSceneTest, LogsAnErrorAndChangesNothing) {
    const UnknownCase& c = GetParam();
    StartWithMusic();
    std::size_t objects = world.ObjectCount();
    std::shared_ptr<const SceneLoad> load;
    // Chosen by byName and not by the sign of the index as in LoadTargetTest, because -1 is itself
    // one of the numbers under test.
    if (c.byName) {
        scenes.LoadScene(c.byName);
        load = scenes.LoadSceneAsync(c.byName);
    } else {
        scenes.LoadScene(c.index);
        load = scenes.LoadSceneAsync(c.index);
    }
    Frames(3);
    EXPECT_TRUE(LoggedError(c.error));
    EXPECT_TRUE(load->IsDone());
    EXPECT_TRUE(load->Failed());
    EXPECT_EQ(scenes.ActiveSceneName(), "Start");
    EXPECT_EQ(world.ObjectCount(), objects);
    EXPECT_EQ(journal.Count("Menu.destroy"), 0);
    // One call for each of the three frames: the old scene kept running without a gap.
    EXPECT_EQ(journal.Count("Menu.frame"), 3);
}

// The list has six scenes, numbered 0 to 5, so 6 is the first number past the end. "start" differs
// from a listed name only in case, and "Missing" passes the list but is found by no source.
INSTANTIATE_TEST_SUITE_P(
    Targets, UnknownSceneTest,
    ::testing::Values(UnknownCase{"NameNotInTheList", 0, "Nowhere", "no scene named \"Nowhere\""},
                      UnknownCase{"NameOfAnotherCase", 0, "start", "no scene named \"start\""},
                      UnknownCase{"IndexPastTheEnd", 6, nullptr, "no scene number 6"},
                      UnknownCase{"NegativeIndex", -1, nullptr, "no scene number -1"},
                      UnknownCase{"ListedButNowhereToBeFound", 0, "Missing", "no scene file or built-in scene"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneManagerTest, AsyncLoadReportsProgressAndSwitchesOnceReady) {
    StartWithMusic();
    std::shared_ptr<const SceneLoad> load = scenes.LoadSceneAsync("Slow");
    EXPECT_EQ(load->SceneName(), "Slow");
    std::vector<float> progress{load->Progress()};
    std::vector<bool> done{load->IsDone()};
    std::vector<std::string> active{scenes.ActiveSceneName()};
    // Sample 0 was taken before any frame, so sample i shows the state after i frames. Four pieces
    // give 0.25, 0.5, 0.75 and 1, scaled by 0.9 to 0.225, 0.45, 0.675 and 0.9. Frame 5 switches,
    // and frame 6 checks that the result stays.
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        progress.push_back(load->Progress());
        done.push_back(load->IsDone());
        active.push_back(scenes.ActiveSceneName());
    }
    // A piece a frame up to 0.9; the switch in the frame after the last piece.
    std::vector<float> expected{0, 0.225f, 0.45f, 0.675f, 0.9f, 1, 1};
    // An assertion that stops the test, since the loop below indexes both vectors by the expected
    // size.
    ASSERT_EQ(progress.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(progress[i], expected[i], 1e-6) << "frame " << i;
    EXPECT_EQ(done, (std::vector<bool>{false, false, false, false, false, true, true}));
    EXPECT_EQ(active[4], "Start");
    EXPECT_EQ(active[5], "Slow");
    EXPECT_FALSE(load->Failed());
    // Built pieces waited, unseen and silent, until the switch.
    EXPECT_EQ(journal.FirstFrameOf("Piece0.create"), 5);
    EXPECT_EQ(journal.FirstFrameOf("Menu.destroy"), 5);
    // The old scene got frames 1 to 4; the switch in frame 5 came before its frame call.
    EXPECT_EQ(journal.Count("Menu.frame"), 4);
    EXPECT_NE(world.FindByPath("Piece3"), nullptr);
}

TEST_F(SceneManagerTest, AsyncLoadOfASceneBuiltInOneGoIsReadyAfterOneFrame) {
    StartWithMusic();
    std::shared_ptr<const SceneLoad> load = scenes.LoadSceneAsync(1);
    EXPECT_EQ(load->Progress(), 0);
    Frames(1);
    // One step finishes this build, so the scaled progress goes straight to 0.9. The switch still
    // waits for the next frame, as it does for a build of many steps.
    EXPECT_NEAR(load->Progress(), 0.9f, 1e-6);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(scenes.ActiveSceneName(), "Start");
    Frames(1);
    EXPECT_EQ(load->Progress(), 1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(scenes.ActiveSceneName(), "Selection");
}

// The name is taken by value so that it lives in the coroutine across the wait. The recorder and
// the manager are references and must outlive the routine's last resumption. The note holds the
// active scene's name, which shows whether the routine resumed before or after the switch.
Routine LoadThenNote(Recorder& self, SceneManager& scenes, std::string name) {
    std::shared_ptr<const SceneLoad> load = scenes.LoadSceneAsync(name);
    co_await WaitFor(load);
    self.Note("loaded " + scenes.ActiveSceneName());
}

TEST_F(SceneManagerTest, RoutineOfAKeptObjectWaitingOnTheLoadResumesAfterTheSwitch) {
    StartWithMusic();
    Recorder& music = *world.FindByPath("Music")->GetComponent<Recorder>();
    music.StartRoutine(LoadThenNote(music, scenes, "Slow"));
    // Four frames build, the fifth switches, and the sixth would reveal a second note if the
    // routine resumed twice.
    Frames(6);
    EXPECT_EQ(journal.FirstFrameOf("Music.loaded Slow"), 5);
    EXPECT_EQ(journal.Count("Music.loaded Slow"), 1);
    // In the switching frame it comes after the new scene's frame calls.
    Lines frame = journal.InFrame(5);
    // Gives a line's position within the frame, or the frame's size if it is absent. An absent
    // note would therefore pass the comparison below; the checks above have already shown that it
    // is there.
    auto at = [&](const char* line) { return std::find(frame.begin(), frame.end(), line) - frame.begin(); };
    EXPECT_LT(at("Piece0.frame"), at("Music.loaded Slow"));
}

TEST_F(SceneManagerTest, RoutineOfASceneObjectEndsWithItsScene) {
    StartWithMusic();
    Recorder& menu = *world.FindByPath("Menu")->GetComponent<Recorder>();
    // "Selection" is built in frame 1 and replaces "Start" in frame 2. Menu is destroyed in that
    // switch, so its routine must be dropped and not resumed by the finished load.
    menu.StartRoutine(LoadThenNote(menu, scenes, "Selection"));
    Frames(3);
    EXPECT_EQ(scenes.ActiveSceneName(), "Selection");
    EXPECT_EQ(journal.Count("Menu.loaded Selection"), 0);
    // A missing note alone could also mean a routine that waits forever; the count shows that it
    // was removed from the scheduler.
    EXPECT_EQ(world.GetScheduler().RoutineCount(), 0u);
}

struct BrokenCase {
    const char* name;
    bool async;
};

class BrokenSceneTest : public SceneManagerTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenSceneTest, SceneWithErrorsDoesNotStart) {
    StartWithMusic();
    std::size_t objects = world.ObjectCount();
    std::shared_ptr<const SceneLoad> load;
    // The plain request returns no handle, so load stays null there and the checks on it further
    // down are skipped.
    if (GetParam().async) {
        load = scenes.LoadSceneAsync("Broken");
    } else {
        scenes.LoadScene("Broken");
    }
    Frames(4);
    EXPECT_EQ(scenes.ActiveSceneName(), "Start");
    EXPECT_EQ(scenes.LastErrors().size(), 2u);
    EXPECT_TRUE(LoggedError("scene \"Broken\" does not start"));
    EXPECT_TRUE(LoggedError("field Recorder.label: expected a string"));
    EXPECT_TRUE(LoggedError("unknown component \"Nope\""));
    // The pieces carry recorders, yet leave no lines: staged objects that do not go live get no
    // lifecycle calls, not even when they are discarded.
    EXPECT_TRUE(journal.Of("Piece0").empty());
    EXPECT_TRUE(journal.Of("Piece1").empty());
    EXPECT_EQ(world.ObjectCount(), objects);  // its staged objects are gone
    EXPECT_EQ(journal.Count("Menu.destroy"), 0);
    EXPECT_EQ(journal.Count("Menu.frame"), 4);
    if (load) {
        EXPECT_TRUE(load->IsDone());
        EXPECT_TRUE(load->Failed());
        // A failed load counts as done but does not reach 1, so code that waits for a load has to
        // look at Failed as well as IsDone.
        EXPECT_LT(load->Progress(), 1);
    }
    // A good load afterwards clears the problems.
    scenes.LoadScene("Selection");
    Frames(1);
    EXPECT_EQ(scenes.ActiveSceneName(), "Selection");
    EXPECT_TRUE(scenes.LastErrors().empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, BrokenSceneTest,
                         ::testing::Values(BrokenCase{"Plain", false}, BrokenCase{"Async", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneManagerTest, LoadNowOfABrokenSceneSaysSo) {
    // Nothing was loaded before, so the active name stays empty after the failure. "Nowhere" is
    // not even in the scene list and gives the same false.
    EXPECT_FALSE(scenes.LoadNow("Broken"));
    EXPECT_EQ(scenes.ActiveSceneName(), "");
    EXPECT_FALSE(scenes.LoadNow("Nowhere"));
}

TEST_F(SceneManagerTest, NewerRequestReplacesAPendingAsyncLoad) {
    StartWithMusic();
    std::size_t objects = world.ObjectCount();
    std::shared_ptr<const SceneLoad> slow = scenes.LoadSceneAsync("Slow");
    // Builds two of the four pieces, so the newer request has a half-finished build to throw away.
    Frames(2);
    scenes.LoadScene("Selection");
    // Checked before another frame runs: the newer request ends the old load at once, as done and
    // failed, so nothing goes on waiting for it.
    EXPECT_TRUE(slow->IsDone());
    EXPECT_TRUE(slow->Failed());
    Frames(1);
    EXPECT_EQ(scenes.ActiveSceneName(), "Selection");
    EXPECT_TRUE(journal.Of("Piece0").empty());
    // Start's two objects went, Selection's one came; the half-built pieces are gone too.
    EXPECT_EQ(world.ObjectCount(), objects - 1);
}

TEST_F(SceneManagerTest, KeptObjectsStayWithTheirChildren) {
    StartWithMusic();
    SceneObject& music = *world.FindByPath("Music");
    SceneObject& track = world.CreateObject("Track", &music);
    Ref<SceneObject> button = world.FindByPath("Menu/Button");
    // Asking for a child keeps its whole root.
    world.KeepAcrossLoads(*button);
    Ref<SceneObject> menu = world.FindByPath("Menu");
    scenes.LoadScene("Selection");
    Frames(1);
    EXPECT_TRUE(menu);
    EXPECT_TRUE(button);
    EXPECT_EQ(world.FindByPath("Music/Track"), &track);
    // Music and Menu. Button was the object asked for, but it stays a child and is not counted as
    // a root.
    EXPECT_EQ(world.KeptRoots().size(), 2u);
    ASSERT_EQ(world.SceneRoots().size(), 1u);
    EXPECT_EQ(world.SceneRoots().front()->Name(), "Map");
    // Kept objects can still be found by tag after the scene they came from has been replaced.
    EXPECT_EQ(world.FindWithTag("Menu"), menu.Get());
}

TEST_F(SceneManagerTest, ObjectsMadeOrMovedBelowAKeptObjectStayKeptWhenMovedOut) {
    StartWithMusic();
    SceneObject& music = *world.FindByPath("Music");
    // The template is an ordinary root of the scene and goes with it. What matters is its copy,
    // which is made directly below Music.
    SceneObject& templateRoot = world.CreateObject("Template");
    world.CreateObject("Part", &templateRoot);
    SceneObject& copy = world.Clone(templateRoot, &music);
    Ref<SceneObject> part = copy.FindChild("Part");
    Ref<SceneObject> made = world.CreateObject("Made", &music);
    // Out of the kept hierarchy to the root: they stay in the kept part of the world.
    part->SetParent(nullptr);
    made->SetParent(nullptr);
    scenes.LoadScene("Selection");
    Frames(1);
    EXPECT_TRUE(part);
    EXPECT_TRUE(made);
    // Music, Part and Made. The copy of the template is kept too, but as a child of Music it is no
    // root.
    EXPECT_EQ(world.KeptRoots().size(), 3u);
}

TEST_F(SceneManagerTest, SceneObjectMovedBelowAKeptObjectIsKept) {
    StartWithMusic();
    Ref<SceneObject> button = world.FindByPath("Menu/Button");
    // Reparents through the transform, where the test above uses the object's own SetParent; here
    // the object moves into the kept hierarchy. Button then outlives Menu, its former parent.
    button->GetTransform().SetParent(&world.FindByPath("Music")->GetTransform());
    scenes.LoadScene("Selection");
    Frames(1);
    EXPECT_TRUE(button);
    EXPECT_EQ(button->Path(), "Music/Button");
}

}  // namespace
}  // namespace ember
