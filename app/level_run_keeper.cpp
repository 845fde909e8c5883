/*
 * Records each level as it is played, has the finished recording replayed by a second copy of the
 * program, and keeps it only if the replay agrees and it beats the run already kept. A file moves
 * through three names in one folder: .recording during play, .candidate.run while it waits for its
 * check, .run once kept. For each frame the caller must call OnInput before it and AfterFrame
 * after it, so that inputs and poses stay paired. A single check runs at a time, and the rest wait
 * in waiting_.
 */
#include "app/level_run_keeper.hpp"

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "app/game_runtime.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/asset_library.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/store/store.hpp"
#include "platform/system/log.hpp"
#include "platform/system/random.hpp"
#include "progress/level_rating.hpp"
#include "progress/ui_handler_level.hpp"
#include "save/store_keys.hpp"

namespace ember {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kRecordingSuffix = ".recording";
constexpr std::string_view kCandidateSuffix = ".candidate.run";
constexpr std::string_view kBestSuffix = ".run";
constexpr double kStep = 1.0 / 60.0;  // the frame time of every played run (the window's fixed step)

// The size test comes first because the subtraction is unsigned and would wrap for a text shorter
// than the ending.
bool EndsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Reads the whole file, because Finish writes the result lines after all the input. A missing or
// unopenable file gives nothing, and the parser's messages are dropped: callers only need to know
// whether there is a usable header.
std::optional<KeptRunHeader> ReadHeader(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> ignored;
    return ParseKeptRunHeader(text, file.string(), ignored);
}

// Frames become seconds for the log: finishFrame 754 with 3 stars and chests {1, 0, 2} gives "3
// star(s), chests 1/0/2, 12.6 s", as 754 / 60 is 12.57.
std::string Describe(const KeptRunHeader::Result& r) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", r.finishFrame * kStep);
    return std::to_string(r.stars) + " star(s), chests " + std::to_string(r.chests[0]) + "/" +
           std::to_string(r.chests[1]) + "/" + std::to_string(r.chests[2]) + ", " + seconds + " s";
}

// Uses the error_code overload so that a file already gone or locked does not throw into the frame
// loop.
void Remove(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
}

}  // namespace

bool LevelRunKeeper::IsLevelScene(const std::string& name) {
    // The levels are "1Game" to "13Game": digits, then "Game".
    if (!EndsWith(name, "Game") || name.size() == 4) return false;
    // The bound is written as i + 4 to keep the unsigned arithmetic from going below zero. For
    // "13Game" (6 characters) it tests indexes 0 and 1; a letter there, as in "BonusGame", rules
    // the scene out.
    for (std::size_t i = 0; i + 4 < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return false;
    }
    return true;
}

fs::path LevelRunKeeper::BestRunFile(const std::string& scene) const {
    return options_.runsFolder / (scene + std::string(kBestSuffix));
}

LevelRunKeeper::LevelRunKeeper(GameRuntime& runtime, Options options)
    : runtime_(runtime), options_(std::move(options)) {
    std::error_code failed;
    // If the folder cannot be made, the iterator below fails too and the loop ends at once,
    // leaving nothing to check.
    fs::create_directories(options_.runsFolder, failed);
    std::vector<fs::path> candidates;
    for (fs::directory_iterator it(options_.runsFolder, failed), end; !failed && it != end; it.increment(failed)) {
        const std::string name = it->path().filename().string();
        // A level that was being played when the game stopped: not a finished run.
        if (EndsWith(name, kRecordingSuffix) || EndsWith(name, std::string(kRecordingSuffix) + ".partial")) {
            Remove(it->path());
        } else if (EndsWith(name, kCandidateSuffix)) {
            // A best run also ends in ".run", so only the longer candidate ending is matched here
            // and "1Game.run" is left alone.
            candidates.push_back(it->path());
        }
    }
    // Directory order is unspecified; sorting makes the order of the checks the same on each
    // start.
    std::sort(candidates.begin(), candidates.end());
    waiting_.assign(candidates.begin(), candidates.end());
    StartNextCheck();
}

LevelRunKeeper::~LevelRunKeeper() { Abandon(); }

SceneObject* LevelRunKeeper::Player() {
    // Looked up by tag again whenever the cached object is gone or inactive, so a player that
    // appears or is replaced later in the level is still found. The result can be null.
    if (!player_ || !player_->ActiveInScene()) player_ = runtime_.GetWorld().FindWithTag(tags::kPlayer);
    return player_.Get();
}

const std::string& LevelRunKeeper::LevelData(const std::string& scene) {
    auto known = levelData_.find(scene);
    // The reference points into a std::map, whose nodes stay put, so it remains valid when other
    // scenes are added.
    if (known != levelData_.end()) return known->second;
    std::string error;
    // A level whose files cannot be read does not start; its recording will not replay.
    return levelData_[scene] = LevelDataChecksum(options_.dataRoot, scene, error).value_or("-");
}

void LevelRunKeeper::OnSceneLive(const std::string& name) {
    // Whatever the last scene left behind goes first: its unfinished recording, its ghost and its
    // player. A scene that is not a level then runs with none of them.
    Abandon();
    ghost_.reset();
    player_ = nullptr;
    if (!IsLevelScene(name)) return;
    const std::uint64_t seed =
        options_.freshSeeds
            ? static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())
            : runtime_.Settings().seed;
    // The level starts from its own seed, whatever the menus drew before: its replay starts there.
    runtime_.GetWorld().Get<Random>().Seed(seed);
    // The ghost does not depend on the recording: if the file cannot be opened, the level still
    // shows its best run.
    BeginRecording(name, seed);
    ShowGhost(name);
}

void LevelRunKeeper::BeginRecording(const std::string& scene, std::uint64_t seed) {
    // Built as a local and moved into recording_ at the very end, so after a failed Open
    // recording_ stays null and the other methods simply skip recording.
    auto recording = std::make_unique<Recording>();
    recording->scene = scene;
    std::string error;
    if (!recording->recorder.Open(options_.runsFolder / (scene + std::string(kRecordingSuffix)), error)) {
        runtime_.GetWorld().GetLog().Warning("this run of " + scene + " is not kept: " + error);
        return;
    }
    KeptRunHeader header;
    header.version = options_.version;
    header.scene = scene;
    // The store is read at the start of the run, because play changes it: Finish takes the chests
    // from the same store.
    ReadRunStore(runtime_.GetStore(), header);
    header.seed = seed;
    header.frameTime = kStep;
    header.levelData = LevelData(scene);
    header.screen = options_.screen;
    recording->recorder.WriteComments(FormatRunStart(header));
    if (inFrame_) {
        // The scene went live inside frame lastFrame_, whose input was already read: that frame is
        // the run's first.
        recording->startFrame = lastFrame_;
        // Keys already down when the level starts had their press earlier, so frame 0 combines
        // what was held with this frame's input. OnInput does the same when the scene goes live
        // between frames.
        recording->recorder.Record(0, held_.StartingWith(lastInput_));
        recording->started = true;
        recording->frames = 1;
    }
    recording_ = std::move(recording);
}

void LevelRunKeeper::Abandon() {
    if (!recording_) return;
    std::string error;
    // Closed before the removal, since some platforms refuse to delete a file that is still open.
    recording_->recorder.Close(error);
    Remove(options_.runsFolder / (recording_->scene + std::string(kRecordingSuffix)));
    recording_.reset();
}

void LevelRunKeeper::OnInput(int frame, const InputFrame& input) {
    // The previous frame's input is folded in before the new one replaces it, so held_ describes
    // the state just before this frame. This runs in menus too, because a level can start with a
    // key held there.
    held_.Fold(lastInput_);
    lastInput_ = input;
    lastFrame_ = frame;
    inFrame_ = true;
    if (!recording_) return;
    Recording& r = *recording_;
    if (!r.started) {
        r.startFrame = frame;
        r.recorder.Record(0, held_.StartingWith(input));
        r.started = true;
    } else {
        // Frames are stored relative to the run's start: with startFrame 100, game frame 103 is
        // written as frame 3.
        r.recorder.Record(frame - r.startFrame, input);
    }
    ++r.frames;
}

void LevelRunKeeper::AfterFrame() {
    inFrame_ = false;
    if (recording_ && recording_->started) {
        SceneObject* player = Player();
        // A frame without a player still adds a default pose, which keeps pose line n in step with
        // input frame n.
        recording_->poses += FormatPose(player ? PoseOf(*player) : GhostPose{});
        const UiHandlerLevel* end = UiHandlerLevel::instance.Get();
        // Finish clears recording_, so a level that stays finished for many more frames is still
        // closed only once.
        if (end && end->LevelFinished()) Finish(end->levelIndex);
    }
    // The counter starts at 0 when the level goes live, so ghost and player are both at their own
    // frame 0 after the first frame.
    if (ghost_) ghost_->ShowFrame(ghostFrame_++);
    if (check_.Active()) {
        const RunCheck::Verdict verdict = check_.Poll();
        if (verdict != RunCheck::Verdict::Running) {
            // Conclude asks check_ which file it ran, so it must come before the next check is
            // started.
            Conclude(verdict);
            StartNextCheck();
        }
    }
}

void LevelRunKeeper::WaitForChecks() {
    // StartNextCheck returns with either a running check or an empty queue, so the loop ends when
    // nothing is left. The sleep keeps the polling from using a whole core.
    StartNextCheck();
    while (check_.Active()) {
        const RunCheck::Verdict verdict = check_.Poll();
        if (verdict == RunCheck::Verdict::Running) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        Conclude(verdict);
        StartNextCheck();
    }
}

void LevelRunKeeper::Finish(int levelIndex) {
    Recording& r = *recording_;
    const Store& store = runtime_.GetStore();
    KeptRunHeader::Result result;
    result.level = levelIndex;
    // Store keys count chest kinds from 1, the result array from 0.
    for (int kind = 1; kind <= 3; ++kind)
        result.chests[static_cast<std::size_t>(kind - 1)] = store.GetInt(keys::RunChestKey(kind, levelIndex), 0);
    result.stars = rating::RatingFor(rating::ChestPercent(result.chests[0], result.chests[1], result.chests[2])).stars;
    // Frames count from 0, so the last one is frames - 1: 601 recorded frames finish at frame 600,
    // shown as 10.0 s. The quit goes one frame later, which ends the replay after the finishing
    // frame has run.
    result.finishFrame = r.frames - 1;
    InputFrame quit;
    quit.quit = true;
    r.recorder.Record(r.frames, quit);
    r.recorder.WriteComments(r.poses + FormatRunResult(result) + FormatRunEnd(r.frames));
    std::string error;
    const fs::path recorded = options_.runsFolder / (r.scene + std::string(kRecordingSuffix));
    const fs::path candidate = options_.runsFolder / (r.scene + std::string(kCandidateSuffix));
    // Copied because r refers into recording_, which is reset before the scene name is used in the
    // messages.
    const std::string scene = r.scene;
    const bool closed = r.recorder.Close(error);
    recording_.reset();
    Log& log = runtime_.GetWorld().GetLog();
    if (!closed) {
        log.Warning("this run of " + scene + " is not kept: " + error);
        Remove(recorded);
        return;
    }
    std::error_code failed;
    // Only a recording that closed without error gets the candidate name, so the start-up scan
    // never queues a half-written one.
    fs::rename(recorded, candidate, failed);
    if (failed) {
        log.Warning("this run of " + scene + " is not kept: " + recorded.string() + " cannot be renamed (" +
                    failed.message() + ")");
        Remove(recorded);
        return;
    }
    waiting_.push_back(candidate);
    StartNextCheck();
}

void LevelRunKeeper::StartNextCheck() {
    // Loops because a file can fall out without starting a check: it may be missing, have no
    // result to compare with, or fail to start. Such a file is removed and the next one is tried.
    while (!check_.Active() && !waiting_.empty()) {
        const fs::path candidate = waiting_.front();
        waiting_.pop_front();
        std::optional<KeptRunHeader> header = ReadHeader(candidate);
        if (!header || !header->result) {
            Remove(candidate);
            continue;
        }
        std::string error;
        if (!check_.Start(options_.program, candidate, options_.dataRoot, *header->result, error)) {
            runtime_.GetWorld().GetLog().Warning("a run is not kept: " + error);
            Remove(candidate);
        }
    }
}

void LevelRunKeeper::Conclude(RunCheck::Verdict verdict) {
    const fs::path candidate = check_.Run();
    Log& log = runtime_.GetWorld().GetLog();
    // The header is read again from the file, since the queue and the check carry only the path.
    std::optional<KeptRunHeader> header = ReadHeader(candidate);
    if (!header || !header->result) {
        Remove(candidate);
        return;
    }
    const std::string& scene = header->scene;
    // Both other verdicts drop the run: a replay that ends differently, and one that could not be
    // done.
    if (verdict != RunCheck::Verdict::Same) {
        log.Info("this run of " + scene + " is not kept: " +
                 (verdict == RunCheck::Verdict::Different ? std::string("played again it does not reach its result")
                                                          : std::string("it could not be played again to check it")));
        Remove(candidate);
        return;
    }
    const fs::path best = BestRunFile(scene);
    std::optional<KeptRunHeader> kept = ReadHeader(best);
    // A kept run of another version or of changed level data can no longer be raced: any new run
    // replaces it.
    const bool keptUsable = kept && kept->result && kept->version == header->version &&
                            kept->levelData == header->levelData;
    if (keptUsable && !BetterRun(*header->result, *kept->result)) {
        log.Info("this run of " + scene + " (" + Describe(*header->result) + ") does not beat the kept one (" +
                 Describe(*kept->result) + ")");
        Remove(candidate);
        return;
    }
    std::error_code failed;
    // The rename replaces an existing best run in one step. If it fails, the candidate stays in
    // the folder and the constructor queues it again on the next start.
    fs::rename(candidate, best, failed);
    if (failed) {
        log.Warning("the best run of " + scene + " is not kept: " + candidate.string() + " cannot be renamed (" +
                    failed.message() + ")");
        return;
    }
    log.Info("best run of " + scene + " kept (" + Describe(*header->result) + "): " + best.string());
}

void LevelRunKeeper::ShowGhost(const std::string& scene) {
    if (runtime_.GetStore().GetInt(keys::kGhostRun, 0) != 1) return;
    const fs::path best = BestRunFile(scene);
    std::optional<KeptRunHeader> header = ReadHeader(best);
    if (!header) return;  // no best run yet: nothing to race
    Log& log = runtime_.GetWorld().GetLog();
    // The ghost replays stored poses, which only fit the level they were recorded in, so version
    // and level data must both match.
    if (header->version != options_.version || header->levelData != LevelData(scene)) {
        log.Info("no ghost in " + scene + ": its best run was played on another version or before the level "
                 "changed");
        return;
    }
    auto ghost = std::make_unique<GhostView>(runtime_.GetWorld().Get<AssetLibrary>(), log);
    // ghost_ is set only after a successful load, so AfterFrame and Ghost() see either a complete
    // ghost or none.
    if (!ghost->Load(best)) return;
    ghost_ = std::move(ghost);
    ghostFrame_ = 0;
}

}  // namespace ember
