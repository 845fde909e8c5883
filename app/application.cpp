#include "app/application.hpp"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <system_error>
#include <variant>

#include "app/data_check.hpp"
#include "app/data_root.hpp"
#include "app/game_runtime.hpp"
#include "app/headless_front.hpp"
#include "app/kept_run.hpp"
#include "app/level_run_keeper.hpp"
#include "app/report_writer.hpp"
#include "app/screenshot.hpp"
#include "app/tiled_project.hpp"
#include "app/trace_writer.hpp"
#include "app/windowed_front.hpp"
#include "platform/audio/sdl_audio_backend.hpp"
#include "platform/input/input_recorder.hpp"
#include "platform/input/scripted_input.hpp"
#include "platform/scene/scene_list.hpp"
#include "platform/input/sdl_input_source.hpp"
#include "platform/render/detail/display_window.hpp"
#include "platform/system/log.hpp"
#include "platform/system/output_file.hpp"
#include "platform/system/user_data_folder.hpp"
#include "platform/system/user_data_move.hpp"
#include "save/store_ranges.hpp"

#ifndef EMBERLINE_VERSION
#define EMBERLINE_VERSION "0.0.0"
#endif

namespace ember {

namespace {

namespace fs = std::filesystem;

/// The files a run writes besides the store, opened before the first frame so a path that cannot
/// be written is a command-line error, not a surprise at the end.
// Each is written under "<name>.partial" and renamed into place when the run ends, so a full
// disk or a crash leaves no short file under the real name.
struct RunOutputs {
    OutputFile report;
    InputRecorder recorder;
    TraceWriter trace;

    bool Open(const CommandLine& options, std::string& error);
    /// Writes the report and closes everything; false with `error` set when a write failed, and
    /// `diskError` true when that was a full or failing disk.
    bool Finish(GameRuntime& runtime, int framesRun, std::string& error, bool& diskError);
};

bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec);
}

// An output pointed at the script being read would overwrite the very input of the run.
bool RefuseOverwritingInput(const CommandLine& options, std::string& error) {
    if (options.input.empty()) return true;
    const std::pair<const char*, const fs::path*> outputs[] = {{"--record", &options.record},
                                                               {"--report", &options.report},
                                                               {"--trace", &options.trace},
                                                               {"--screenshot", &options.screenshot}};
    for (const auto& [option, path] : outputs) {
        if (!path->empty() && SameFile(*path, options.input)) {
            error = std::string(option) + " " + path->string() + " is the input script given to --input (" +
                    options.input.string() + "); writing it would destroy the script: choose another file";
            return false;
        }
    }
    return true;
}

bool RunOutputs::Open(const CommandLine& options, std::string& error) {
    if (!RefuseOverwritingInput(options, error)) return false;
    if (!options.report.empty() && !report.Open(options.report, error)) {
        error = options.report.string() + ": the report cannot be written (" + error + ")";
        return false;
    }
    if (!options.record.empty() && !recorder.Open(options.record, error)) return false;
    // The picture is written after the run; a path that cannot be written is known now, and the
    // probe leaves nothing behind.
    if (!options.screenshot.empty()) {
        OutputFile probe;
        if (!probe.Open(options.screenshot, error)) {
            error = options.screenshot.string() + ": the screenshot cannot be written (" + error + ")";
            return false;
        }
    }
    return options.trace.empty() || trace.Open(options.trace, options.traceObjects, error);
}

bool RunOutputs::Finish(GameRuntime& runtime, int framesRun, std::string& error, bool& diskError) {
    diskError = false;
    // The closing line marks the recording whole; one cut short by a crash is not replayed.
    recorder.WriteComments(FormatRunEnd(framesRun));
    bool written = true;
    const auto note = [&](bool ok, const std::string& why, bool disk) {
        if (ok) return;
        if (written || disk) error = why;  // a disk error is the one worth telling
        diskError = diskError || disk;
        written = false;
    };
    std::string why;
    bool disk = false;
    note(recorder.Close(why, disk), why, disk);
    note(trace.Close(why, disk), why, disk);
    if (report.IsOpen()) {
        report.Write(MakeReport(
            {runtime.GetWorld(), runtime.Scenes(), runtime.GetStore(), runtime.Sources(), framesRun}));
        const bool ok = report.Commit(why, disk);
        note(ok, report.Target().string() + ": writing the report failed (" + why + ")", disk);
    }
    return written;
}

// Empty text, signs and spaces all fail, so "-1" and " 3" are never taken for scene numbers.
bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// How a run is shown: in a window, or (with --headless, or when no window can be opened) without.
struct FrontChoice {
    std::unique_ptr<detail::DisplayWindow> window;
    HeadlessPlan headless;
    bool failed = false;  ///< no window could be opened; the run stops with a bad command line
};

// "0 Start, 1 Selection, ...": what --scene accepts, by number and by name.
std::string SceneNames(const SceneList& list) {
    std::string names;
    for (int i = 0; i < list.Size(); ++i) {
        if (!names.empty()) names += ", ";
        names += std::to_string(i) + " \"" + *list.NameAt(i) + "\"";
    }
    return names.empty() ? "none" : names;
}

/// The one place that decides how a run is shown. Without --headless the game opens its window;
/// when it cannot (no display), it says so and the run stops (exit 2).
FrontChoice ChooseFront(const CommandLine& options, const fs::path& dataRoot, std::ostream& err) {
    FrontChoice choice;
    choice.headless.frames = options.frames;
    choice.headless.dt = options.dt;
    if (options.headless) return choice;
    std::string why;
    choice.window = detail::DisplayWindow::Open("Emberline", options.width, options.height,
                                                dataRoot / "icons" / "emberline.png", why);
    if (!choice.window) {
        // A run nobody can see would look like a hang: say so and stop.
        err << "emberline: no display found: set DISPLAY or run with --headless (" << why << ")\n";
        choice.failed = true;
    }
    return choice;
}

/// --data-dir, else the user's data folder, into which the saves of an earlier version (kept two
/// levels deep) are moved on the first start.
fs::path RunDataFolder(const CommandLine& options, Log& log) {
    if (!options.dataDir.empty()) return options.dataDir;
    const fs::path folder = DefaultUserDataFolder();
    const fs::path old = OldUserDataFolder(folder);
    const UserDataMove move = MoveOldUserDataFolder(old, folder);
    if (!move.moved.empty()) {
        std::string names;
        for (const std::string& name : move.moved) names += (names.empty() ? "" : ", ") + name;
        log.Info("moved the saves of an earlier version from " + old.string() + " to " + folder.string() + ": " +
                 names);
    }
    if (!move.problem.empty()) log.Warning(move.problem);
    return folder;
}

// An explicit seed wins in every mode. The test is on the --headless option, not on the front, so
// a run that merely failed to open a window still gets a seed from the clock.
std::uint64_t SeedFor(const CommandLine& options) {
    if (options.seed) return *options.seed;
    if (options.headless) return Random::kDefaultSeed;
    // A played game gets fresh numbers each time; headless runs stay reproducible.
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

/// A store folder of its own for a replay, so playing a kept run again neither reads nor changes
/// the player's progress; removed when the run ends.
class ReplayStoreFolder final {
public:
    ReplayStoreFolder() = default;
    ReplayStoreFolder(const ReplayStoreFolder&) = delete;
    ReplayStoreFolder& operator=(const ReplayStoreFolder&) = delete;
    ~ReplayStoreFolder() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }

    bool Make(std::string& error) {
        std::error_code failed;
        fs::path base = fs::temp_directory_path(failed);
        std::string pattern = (base / "emberline-replay-XXXXXX").string();
        if (failed || !mkdtemp(pattern.data())) {
            error = "--replay: no temporary folder for the replay's store (" + pattern + ")";
            return false;
        }
        path_ = pattern;
        return true;
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

/// The header a recording starts with, from what the run starts from.
KeptRunHeader RunStartHeader(const std::string& scene, const RuntimeSettings& settings, const Store& store,
                             bool windowed, double dt) {
    KeptRunHeader header;
    header.version = EMBERLINE_VERSION;
    header.scene = scene;
    ReadRunStore(store, header);
    header.seed = settings.seed;
    // A window steps at the same fixed frame time as a headless run, so either replays.
    header.frameTime = dt;
    if (windowed) {
        header.screen = std::pair(static_cast<int>(settings.screenSize.x), static_cast<int>(settings.screenSize.y));
    }
    std::string error;
    // A scene whose files cannot be read does not start either; its recording will not replay.
    header.levelData = LevelDataChecksum(settings.dataRoot, scene, error).value_or("-");
    return header;
}

}  // namespace

// Hands `status` back so callers can print and return in one statement. The hint about --help is
// added only for command-line errors.
int Application::Fail(int status, const std::string& message) {
    err_ << "emberline: " << message << "\n";
    if (status == kExitBadCommandLine) err_ << "Run \"emberline --help\" for the options.\n";
    return status;
}

int Application::Run(const std::vector<std::string>& args) {
    CommandLineResult parsed = ParseCommandLine(args);
    if (!parsed.Ok()) return Fail(kExitBadCommandLine, parsed.error);
    const CommandLine& options = parsed.options;
    if (options.help) {
        out_ << UsageText();
        return kExitDone;
    }
    if (options.version) {
        out_ << "emberline " << EMBERLINE_VERSION << "\n";
        return kExitDone;
    }
    if (options.checkData) return CheckDataCommand(options);
    if (options.tiledProject) return TiledProjectCommand(options);
    return Play(options);
}

int Application::TiledProjectCommand(const CommandLine& options) {
    const fs::path dataRoot = ResolveDataRoot(options.dataRoot);
    TiledProject made = MakeTiledProject(dataRoot);
    for (const std::string& problem : made.problems) out_ << problem << "\n";
    const fs::path project = dataRoot / kTiledProjectFile, types = dataRoot / kTiledObjectTypesFile;
    for (const auto& [file, text] : {std::pair{project, &made.project}, std::pair{types, &made.objectTypes}}) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << *text;
        if (!out.flush()) return Fail(kExitWriteError, "cannot write " + file.string());
    }
    out_ << "tiled-project: wrote " << project.string() << " and " << types.string() << "\n";
    return made.problems.empty() ? kExitDone : kExitDataError;
}

int Application::CheckDataCommand(const CommandLine& options) {
    DataCheckResult result = CheckData(ResolveDataRoot(options.dataRoot));
    for (const std::string& warning : result.warnings) out_ << warning << "\n";
    for (const std::string& problem : result.problems) out_ << problem << "\n";
    out_ << "check-data: " << result.filesChecked << " file(s) checked, " << result.problems.size() << " problem(s)";
    if (!result.warnings.empty()) out_ << ", " << result.warnings.size() << " warning(s)";
    out_ << "\n";
    return result.problems.empty() ? kExitDone : kExitDataError;
}

std::optional<std::string> Application::SceneToStart(const CommandLine& options, const SceneList& list,
                                                     const std::string& listFile, int& failure) {
    if (options.scene.empty()) {
        if (const std::string* first = list.NameAt(0)) return *first;
        Fail(kExitDataError, listFile + ": lists no scenes; the game starts in scene 0");
        return std::nullopt;
    }
    if (list.IndexOf(options.scene) >= 0) return options.scene;
    if (AllDigits(options.scene)) {
        // Digits only and not a name: a scene number. Too many digits for an int is simply out of range.
        int index = options.scene.size() > 9 ? -1 : std::stoi(options.scene);
        if (const std::string* name = list.NameAt(index)) return *name;
        failure = Fail(kExitBadCommandLine, "--scene: there is no scene number " + options.scene + " (" +
                                                listFile + " lists " + std::to_string(list.Size()) +
                                                ", numbered from 0): " + SceneNames(list));
        return std::nullopt;
    }
    failure = Fail(kExitBadCommandLine, "--scene: there is no scene named \"" + options.scene + "\" in " +
                                            listFile + "; the scenes are " + SceneNames(list));
    return std::nullopt;
}

void Application::WritePrefs(const CommandLine& options, GameRuntime& runtime) {
    Store& store = runtime.GetStore();
    for (const PrefOption& pref : options.prefs) {
        std::visit(
            [&](const auto& value) {
                using V = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<V, int>)
                    store.SetInt(pref.key, value);
                else if constexpr (std::is_same_v<V, float>)
                    store.SetFloat(pref.key, value);
                else
                    store.SetString(pref.key, value);
            },
            pref.value);
    }
    keys::ClampStoredValues(store, runtime.GetWorld().GetLog());
    store.Commit();
    runtime.ApplyStoredLanguage();
    if (!options.prefs.empty()) runtime.ApplyStoredChoices();
}

std::optional<KeptRunHeader> Application::ReadReplay(CommandLine& options, const fs::path& dataRoot,
                                                    const SceneList& list) {
    const std::string file = options.replay.string();
    std::ifstream in(options.replay, std::ios::binary);
    if (!in) {
        Fail(kExitBadCommandLine, file + ": the kept run cannot be read");
        return std::nullopt;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> problems;
    std::optional<KeptRunHeader> header = ParseKeptRunHeader(text, file, problems);
    for (const std::string& problem : problems) err_ << "emberline: --replay: " << problem << "\n";
    if (!header) return std::nullopt;
    if (std::string why = WhyNotReplayable(*header, file, EMBERLINE_VERSION, dataRoot, list, options.scene);
        !why.empty()) {
        err_ << "emberline: --replay: " << why << "\n";
        return std::nullopt;
    }
    options.scene = header->scene;
    options.seed = header->seed;
    options.dt = *header->frameTime;
    options.frames = std::min(options.frames.value_or(*header->frames), *header->frames);
    options.input = options.replay;
    if (header->screen) {
        // Pointer positions were recorded in the played picture's pixels.
        options.width = header->screen->first;
        options.height = header->screen->second;
    }
    return header;
}

int Application::Play(const CommandLine& given) {
    CommandLine options = given;
    const fs::path dataRoot = ResolveDataRoot(options.dataRoot);
    std::string error;
    std::optional<SceneList> list = SceneList::LoadGame(dataRoot, error);
    if (!list && options.dataRoot.empty()) return Fail(kExitDataError, error + " (" + DataRootSearchHint() + ")");
    if (!list) return Fail(kExitDataError, error);
    std::optional<KeptRunHeader> replay;
    ReplayStoreFolder replayStore;
    if (!options.replay.empty()) {
        replay = ReadReplay(options, dataRoot, *list);
        if (!replay) return kExitBadCommandLine;
        if (options.dataDir.empty()) {
            if (!replayStore.Make(error)) return Fail(kExitBadCommandLine, error);
            options.dataDir = replayStore.Path();
        }
    }
    int failure = kExitDataError;
    const fs::path listFile = dataRoot / "scenes" / "scene_list.json";
    std::optional<std::string> scene = SceneToStart(options, *list, listFile.string(), failure);
    if (!scene) return failure;

    std::optional<ScriptedInput> script;
    if (!options.input.empty()) {
        std::vector<std::string> problems;
        std::optional<InputScript> parsed = InputScript::Load(options.input, problems);
        const char* option = replay ? "--replay" : "--input";
        for (const std::string& problem : problems) err_ << "emberline: " << option << ": " << problem << "\n";
        if (!parsed) return kExitBadCommandLine;
        for (const std::string& warning : parsed->Warnings()) err_ << "emberline: " << option << ": warning: " << warning << "\n";
        script.emplace(std::move(*parsed));
    }
    RunOutputs outputs;
    if (!outputs.Open(options, error)) return Fail(kExitBadCommandLine, error);

    FrontChoice front = ChooseFront(options, dataRoot, err_);
    if (front.failed) return kExitBadCommandLine;
    Log log;
    RuntimeSettings settings{dataRoot, RunDataFolder(options, log), SeedFor(options), options.platform};
    std::optional<SdlAudioBackend> sound;
    std::optional<SdlInputSource> devices;
    if (front.window) {
        sound.emplace(log, dataRoot);
        // A script, when given, drives the run instead of the devices.
        if (!script) devices.emplace(log, dataRoot / "input" / "gamecontrollerdb.txt");
        settings.audioDevice = &*sound;
        settings.screenSize = front.window->DrawableSize();
    } else {
        settings.screenSize = Vector2(static_cast<float>(options.width), static_cast<float>(options.height));
    }
    GameRuntime runtime(log, settings, std::move(*list));
    if (script) runtime.Input().SetSource(&*script);
    if (outputs.recorder.IsOpen()) runtime.Input().SetRecorder(&outputs.recorder);
    WritePrefs(options, runtime);
    if (replay) {
        WriteRunStore(*replay, runtime.GetStore());
        runtime.GetStore().Commit();
    }
    if (outputs.recorder.IsOpen()) {
        outputs.recorder.WriteComments(FormatRunStart(
            RunStartHeader(*scene, runtime.Settings(), runtime.GetStore(), front.window != nullptr, options.dt)));
    }
    // A game played in a window on its devices keeps each level's best run; so does a run asked to.
    std::optional<LevelRunKeeper> keeper;
    if (!replay && ((front.window && devices) || options.keepBestRuns)) {
        LevelRunKeeper::Options keeping;
        keeping.runsFolder = runtime.Settings().dataDir / "runs";
        keeping.dataRoot = dataRoot;
        keeping.program = ThisProgram("emberline");
        keeping.freshSeeds = front.window != nullptr && !options.seed;
        keeping.screen = {static_cast<int>(runtime.Settings().screenSize.x),
                          static_cast<int>(runtime.Settings().screenSize.y)};
        keeping.version = EMBERLINE_VERSION;
        keeper.emplace(runtime, std::move(keeping));
        runtime.Scenes().SetBeforeLive([&](const std::string& name) { keeper->OnSceneLive(name); });
        runtime.Input().SetTap([&](int frame, const InputFrame& input) { keeper->OnInput(frame, input); });
    }

    int status = kExitDone;
    int framesRun = 0;
    if (runtime.Scenes().LoadNow(*scene)) {
        std::function<void()> afterFrame;
        if (outputs.trace.IsOpen() || keeper) {
            afterFrame = [&] {
                if (keeper) keeper->AfterFrame();
                if (outputs.trace.IsOpen()) outputs.trace.WriteFrame(runtime.GetWorld(), runtime.Sources());
            };
        }
        if (front.window) {
            WindowedPlan plan;
            plan.frames = options.frames;
            plan.devices = devices ? &*devices : nullptr;
            plan.stopRequested = stopRequested_;
            plan.afterFrame = std::move(afterFrame);
            plan.frameSeconds = options.dt;
            if (keeper) plan.companion = [&]() { return keeper->Ghost(); };
            framesRun = WindowedFront(runtime, *front.window, std::move(plan)).Run();
        } else {
            front.headless.stopRequested = stopRequested_;
            front.headless.afterFrame = std::move(afterFrame);
            framesRun = HeadlessFront(runtime, std::move(front.headless)).Run();
            // A tool asked for the kept runs: it gets them checked before it exits.
            if (keeper) keeper->WaitForChecks();
        }
        if (!options.screenshot.empty() &&
            !SaveScreenshot(runtime, options.screenshot, options.width, options.height, error, nullptr,
                            keeper ? keeper->Ghost() : nullptr)) {
            status = Fail(kExitWriteError, error);
        }
    } else {
        status = Fail(kExitDataError, "scene \"" + *scene + "\" did not start (see the errors above)");
    }
    // The report is written for a failed start too: its log says why.
    if (bool diskError = false; !outputs.Finish(runtime, framesRun, error, diskError)) {
        return Fail(kExitWriteError, error);
    }
    return status;
}

}  // namespace ember
