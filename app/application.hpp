#pragma once
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/kept_run.hpp"

namespace ember {

class GameRuntime;
class SceneList;

/// Exit statuses of the program (a stable interface, like the options).
inline constexpr int kExitDone = 0;
inline constexpr int kExitDataError = 1;
inline constexpr int kExitBadCommandLine = 2;
/// An output file (report, trace, recording, screenshot) could not be written whole, mostly a full
/// or failing disk. Nothing partial is left under its name.
inline constexpr int kExitWriteError = 3;

/// The program behind main(): reads the command line, chooses the front and runs the game.
class Application final {
public:
    /// Messages for the user go to `out` (help, version, --check-data) and `err` (problems).
    /// `stopRequested` is asked before every frame; true ends the run cleanly (Ctrl-C).
    Application(std::ostream& out, std::ostream& err, std::function<bool()> stopRequested = {})
        : out_(out), err_(err), stopRequested_(std::move(stopRequested)) {}

    /// Runs with the arguments after the program name; returns the exit status.
    int Run(const std::vector<std::string>& args);

private:
    int CheckDataCommand(const CommandLine& options);
    int TiledProjectCommand(const CommandLine& options);
    int Play(const CommandLine& given);
    /// Reads and checks the kept run of --replay and sets the options it decides; nothing (the
    /// reasons written to `err`) when it cannot be replayed here.
    std::optional<KeptRunHeader> ReadReplay(CommandLine& options, const std::filesystem::path& dataRoot,
                                            const SceneList& list);
    /// The scene a run starts in, or nothing with `failure` set to the exit status (a name or
    /// number that is not listed is a bad command line; an empty list, a data error).
    std::optional<std::string> SceneToStart(const CommandLine& options, const SceneList& list,
                                            const std::string& listFile, int& failure);
    void WritePrefs(const CommandLine& options, GameRuntime& runtime);
    int Fail(int status, const std::string& message);

    std::ostream& out_;
    std::ostream& err_;
    std::function<bool()> stopRequested_;
};

}  // namespace ember
