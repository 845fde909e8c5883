#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "tests/scenarios/run_game.hpp"

namespace ember::scenario::level1 {

using scenario::Json;

/// Where the player object is: under its skin's object until it first leaves a contact, then a
/// scene root of its own (riding platforms unparents it).
inline constexpr std::string_view kPlayerInLevel = "Level/Actors/Players/Player_0/Player";
inline constexpr std::string_view kPlayerUnparented = "Player";
inline constexpr std::string_view kTuning = "Level/Actors/Players/Tuning";

/// The recorded play-through (tests/scenarios/level1_full_run.txt) up to, not including, the
/// section `until`; the whole run when `until` is empty.
std::string FullRunUntil(std::string_view until = "");
/// The commands of one section of the play-through, in order.
std::vector<std::string> Section(std::string_view name);
/// Joins script lines, one command per line.
std::string Lines(const std::vector<std::string>& lines);

/// One frame of the player, from the trace.
struct PlayerFrame {
    int frame = 0;
    double x = 0, y = 0, vx = 0, vy = 0;
    double gravityScale = 0, coyoteCounter = 0;
    int jumpCounter = 0;
    bool doMove = true;
    double health = 0;  ///< Health.currentHealth
    bool invulnerable = false, dead = false;
};

/// A headless run of 1Game with a script, its report and the player's trace.
struct LevelRun {
    GameRun game;
    Json report;
    std::vector<PlayerFrame> player;  ///< one entry per frame the player was found in
    std::vector<Json> trace;          ///< the raw trace lines (the player and `traced` objects)

    /// The first traced frame at or after `from` that satisfies `test`, or nullptr.
    template <class Test>
    const PlayerFrame* First(Test test, int from = 0) const {
        for (const PlayerFrame& p : player)
            if (p.frame >= from && test(p)) return &p;
        return nullptr;
    }
    const PlayerFrame* At(int frame) const;
    double MaxY(int from, int to) const;
    /// Frames of the sounds played with this clip name.
    std::vector<int> SoundFrames(std::string_view clip) const;
    /// Log lines at warning or error level, but for the trace's notes about paths it did not find.
    std::vector<std::string> Problems() const;
};

/// Runs 1Game headless for `frames` frames (seed 1) with `script`, the store given `prefs`
/// ("dificulty=int:2"), tracing the player and the `traced` paths.
LevelRun PlayLevel(const ScenarioFolder& folder, const std::string& script, int frames,
                   const std::vector<std::string>& prefs = {"dificulty=int:2"},
                   const std::vector<std::string>& traced = {}, const std::string& scene = "1Game");

/// The report's (or a trace line's) entry of the object at `path`, or nullptr.
const Json* FindObject(const Json& withObjects, std::string_view path);
/// The fields of the first component of `type` of an object entry, or null.
Json Fields(const Json* object, std::string_view type);
/// The report entry of the player that takes part (tagged "Player" and active in the scene).
const Json* ActivePlayer(const Json& report);

}  // namespace ember::scenario::level1
