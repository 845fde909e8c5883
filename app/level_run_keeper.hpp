#pragma once
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/ghost_run.hpp"
#include "app/held_input.hpp"
#include "app/kept_run.hpp"
#include "app/run_check.hpp"
#include "platform/core/object.hpp"
#include "platform/input/input_recorder.hpp"

namespace ember {

class GameRuntime;
class SceneObject;
class World;

/// Keeps each level's best run and shows its ghost. Every level played is recorded from the frame
/// its scene goes live (input, and the player's pose for the ghost) into the runs folder; when the
/// end zone is reached the recording becomes a candidate, which a headless copy of the game
/// replays in the background (RunCheck). A candidate that reaches its own result and beats the
/// kept run (stars, then chests, then time) replaces it, by rename, so a kept run is always whole.
/// Candidates left by a game that closed before their check are checked on the next start.
///
/// Files in the runs folder: SCENE.run (the best run, a kept run with "# run result" and
/// "# pose" lines), SCENE.candidate.run (waiting for its check), SCENE.recording(.partial) (the
/// level being played; dropped when the level is left unfinished).
class LevelRunKeeper final {
public:
    struct Options {
        std::filesystem::path runsFolder;
        std::filesystem::path dataRoot;
        std::filesystem::path program;  ///< this game's program file, started for the checks
        /// Each level entered gets a fresh random seed (a played game); false: the run's own seed
        /// is used again (headless tests stay reproducible).
        bool freshSeeds = true;
        std::pair<int, int> screen{1280, 720};
        std::string version;
    };

    LevelRunKeeper(GameRuntime& runtime, Options options);
    ~LevelRunKeeper();
    LevelRunKeeper(const LevelRunKeeper&) = delete;
    LevelRunKeeper& operator=(const LevelRunKeeper&) = delete;

    /// The scene `name` is about to go live (before its objects' first calls).
    void OnSceneLive(const std::string& name);
    /// Frame `frame`'s input, before the frame runs.
    void OnInput(int frame, const InputFrame& input);
    /// After each frame: the pose, the end of the level, the background check.
    void AfterFrame();
    /// The ghost to draw with the live world, or nullptr.
    const World* Ghost() const { return ghost_ ? &ghost_->Companion() : nullptr; }
    /// Blocks until every waiting run has been checked (headless tools; a window never waits).
    void WaitForChecks();

    static bool IsLevelScene(const std::string& name);
    std::filesystem::path BestRunFile(const std::string& scene) const;

private:
    void BeginRecording(const std::string& scene, std::uint64_t seed);
    void Abandon();
    void Finish(int levelIndex);
    void StartNextCheck();
    void Conclude(RunCheck::Verdict verdict);
    void ShowGhost(const std::string& scene);
    SceneObject* Player();
    /// The level data checksum of `scene`, read once a run (its files do not change while it runs).
    const std::string& LevelData(const std::string& scene);

    GameRuntime& runtime_;
    Options options_;
    HeldInput held_;        // what the devices held before the frame lastInput_ belongs to
    InputFrame lastInput_;  // folded into held_ when the next frame's input comes
    int lastFrame_ = -1;
    bool inFrame_ = false;

    struct Recording {
        std::string scene;
        int startFrame = 0;   // the game frame that is the run's frame 0
        bool started = false;  // frame 0 recorded
        int frames = 0;        // frames recorded
        InputRecorder recorder;
        // The pose lines, written with the result: flushing one a frame would put a write on the
        // frame path for a file that is dropped anyway if the game stops mid-level.
        std::string poses;
    };
    std::unique_ptr<Recording> recording_;
    Ref<SceneObject> player_;

    std::deque<std::filesystem::path> waiting_;  // candidates to check, oldest first
    RunCheck check_;
    std::unique_ptr<GhostView> ghost_;
    int ghostFrame_ = 0;
    std::map<std::string, std::string> levelData_;
};

}  // namespace ember
