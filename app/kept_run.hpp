#pragma once
#include <array>
#include <cstdint>
#include <utility>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

class SceneList;
class Store;

/// What a recorded run needs besides its input to be played again the same way. It is written as
/// comment lines of its input script ("# run KEY VALUE"), so the file still reads as an input
/// script; `frames` is written last, when the run ends, and a file without it was cut short.
struct KeptRunHeader {
    std::string version;             ///< the game version that played it
    std::string scene;               ///< the scene it started in
    std::optional<int> difficulty;   ///< the stored "dificulty"; unset when the store had none
    std::optional<int> skin, weapon, bonus;  ///< the equipped items, each unset when absent
    std::uint64_t seed = 0;
    std::optional<double> frameTime;  ///< seconds per frame; unset: a window's real frame times
    std::optional<int> frames;        ///< frames run
    std::string levelData;            ///< LevelFilesChecksum of the scene's data files
    /// The picture size it was played at (pointer positions are in its pixels); unset: the
    /// headless default.
    std::optional<std::pair<int, int>> screen;
    /// What a level run reached, when it was kept as a level's run (see LevelRunKeeper).
    struct Result {
        int level = 0;                  ///< the level's number in the stored keys
        int stars = 0;
        std::array<int, 3> chests{};    ///< gold, silver, bronze taken in the run
        int finishFrame = 0;            ///< the frame the end zone was reached on
        bool operator==(const Result&) const = default;
    };
    std::optional<Result> result;
};

/// True when `a` is a better level run than `b`: more stars, then more chests, then sooner.
bool BetterRun(const KeptRunHeader::Result& a, const KeptRunHeader::Result& b);
/// The "# run result ..." line of `result`.
std::string FormatRunResult(const KeptRunHeader::Result& result);

/// The header lines known when the run starts, each "# run KEY VALUE\n".
std::string FormatRunStart(const KeptRunHeader& header);
/// The closing line, "# run frames N\n".
std::string FormatRunEnd(int frames);

/// The store values a run starts from, read into `header` (difficulty and loadout).
void ReadRunStore(const Store& store, KeptRunHeader& header);
/// Writes them back into a store before a replay's first scene.
void WriteRunStore(const KeptRunHeader& header, Store& store);

/// Reads the header of a kept run. Every problem goes to `errors` as "FILE:LINE: what is wrong"
/// or "FILE: what is wrong"; nothing comes back on any.
std::optional<KeptRunHeader> ParseKeptRunHeader(std::string_view text, std::string_view fileName,
                                                std::vector<std::string>& errors);

/// Why `header` cannot be replayed on this game and data root, or empty when it can: another
/// version, a level that is not listed (or not `expectedScene` when one is given), level data that
/// changed, a run played at a window's real frame times.
std::string WhyNotReplayable(const KeptRunHeader& header, std::string_view fileName, std::string_view version,
                             const std::filesystem::path& dataRoot, const SceneList& scenes,
                             std::string_view expectedScene);

/// LevelFilesChecksum of `scene` under `dataRoot`; nothing with `error` set when a file is missing.
std::optional<std::string> LevelDataChecksum(const std::filesystem::path& dataRoot, std::string_view scene,
                                             std::string& error);

}  // namespace ember
