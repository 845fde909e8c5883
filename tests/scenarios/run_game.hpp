#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>
#include "tests/support/temp_folder.hpp"

#include "platform/data/json_document.hpp"

namespace ember::scenario {

/// What one run of the real game binary gave.
struct GameRun {
    int exitCode = -1;  ///< the exit status, or -1 when it did not exit normally (killed, timed out)
    std::string out;
    std::string err;
};

/// Runs the emberline binary named by $EMBERLINE_BINARY (else the one this build made) with `args`
/// (no shell in between) and waits for it; a run longer than `timeoutSeconds` is killed and reported with exit code -1.
GameRun RunGame(const std::vector<std::string>& args, int timeoutSeconds = 120);

/// A fresh folder for one test's files (data dirs, scripts, reports), removed with everything in it
/// when the test ends.
class ScenarioFolder final : public test::TempFolder {
public:
    ScenarioFolder() : TempFolder("emberline_scenario") {}
    /// The path of `name` inside the folder, as a string ready for a command line.
    std::string File(std::string_view name) const { return (Path() / name).string(); }
    /// The whole file; empty when it is missing.
    std::string Read(std::string_view name) const;
};

/// The arguments of a headless Sandbox run of `frames` frames with its store in `dataDir`.
std::vector<std::string> SandboxArgs(const std::string& dataDir, int frames);

/// Reports as the tests read them: keys sorted, so a comparison with a literal ignores key order.
using Json = SortedJsonDocument;

/// Reads and parses a report (or any JSON file) with the data files' reader; a failed test and
/// null when it is not JSON.
Json ReadJson(const std::filesystem::path& file);
/// The same for one line of a trace.
Json ParseJson(std::string_view text);

}  // namespace ember::scenario
