#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/store.hpp"
#include "platform/system/platform_identity.hpp"

namespace ember {

/// One `--pref KEY=TYPE:VALUE`: a store key written before the first scene loads.
struct PrefOption {
    std::string key;
    StoreValue value;
    friend bool operator==(const PrefOption&, const PrefOption&) = default;
};

/// The command line, read and checked. Empty paths and unset optionals mean "the default".
struct CommandLine {
    std::string scene;               ///< name or number as given; empty means scene 0
    std::filesystem::path dataDir;   ///< the store and save.json; empty: the user's data folder
    std::filesystem::path dataRoot;  ///< the game's data files; empty: the installed data folder
    std::vector<PrefOption> prefs;   ///< in the order given; a later one for the same key wins
    std::optional<RuntimePlatform> platform;
    std::optional<std::uint64_t> seed;
    bool headless = false;
    std::optional<int> frames;  ///< stop after this many frames (0 or more)
    double dt = 1.0 / 60.0;     ///< seconds per headless frame, > 0
    bool dtGiven = false;       ///< --dt was on the command line (a replay takes the file's)
    std::filesystem::path input;
    std::filesystem::path record;
    std::filesystem::path replay;  ///< a kept run to play again, with its scene, seed and frame time
    std::filesystem::path report;
    std::filesystem::path trace;
    std::vector<std::string> traceObjects;  ///< empty: every object
    std::filesystem::path screenshot;
    int width = 1280;  ///< screenshot size in pixels
    int height = 720;
    /// Keep each level's best run (and race its ghost) as a played game does; a windowed game
    /// played on its devices always does.
    bool keepBestRuns = false;
    bool checkData = false;
    bool tiledProject = false;  ///< write the level editor's project into the data root and exit
    bool version = false;
    bool help = false;
};

/// The outcome of reading a command line: the options, or what was wrong (naming the option).
struct CommandLineResult {
    CommandLine options;
    std::string error;

    bool Ok() const { return error.empty(); }
};

/// Reads the arguments after the program name. A repeated option other than --pref takes its last
/// value, so a wrapper's defaults (tools/play.sh passes --data-root) can be overridden after them.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args);

/// Reads one `KEY=TYPE:VALUE`; on failure returns nothing and sets `error`.
std::optional<PrefOption> ParsePref(std::string_view text, std::string& error);

/// The option list `--help` prints.
std::string_view UsageText();

}  // namespace ember
