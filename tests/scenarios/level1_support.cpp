/*
 * Runs the game headless on a scripted input and turns its report and trace files into values the
 * level 1 tests can check. A script is cut from the recorded run, by section, and a test may
 * append commands of its own. PlayLevel writes it to the scenario folder, starts the game, then
 * reads back the report and builds one player record for each trace entry that holds the player.
 * The lookup functions below work on the report and on single trace entries, and answer a missing
 * object or component with null.
 */
#include "tests/scenarios/level1_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace ember::scenario::level1 {
namespace {

// An unreadable file is only a non-fatal failure here: the caller goes on with an empty list.
std::vector<std::string> FullRunLines() {
    std::ifstream in(std::string(EMBERLINE_SCENARIO_DIR) + "/level1_full_run.txt");
    EXPECT_TRUE(in) << "cannot read level1_full_run.txt";
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Gives "pit" for "# section pit" and an empty string for other lines, so callers can use empty to
// mean "not a heading".
std::string SectionName(const std::string& line) {
    constexpr std::string_view kMark = "# section ";
    return line.starts_with(kMark) ? line.substr(kMark.size()) : "";
}

// The object must carry PlayerMovement and Rigidbody2D. Velocity and Health may be absent, and
// their fields then keep the defaults of PlayerFrame.
PlayerFrame ReadPlayer(int frame, const Json& object) {
    PlayerFrame p;
    p.frame = frame;
    p.x = object["position"][0];
    p.y = object["position"][1];
    if (object.contains("velocity")) {
        p.vx = object["velocity"][0];
        p.vy = object["velocity"][1];
    }
    const Json move = Fields(&object, "PlayerMovement");
    const Json body = Fields(&object, "Rigidbody2D");
    p.gravityScale = body["gravityScale"];
    p.coyoteCounter = move["coyoteCounter"];
    p.jumpCounter = move["jumpCounter"];
    p.doMove = move["doMove"];
    if (const Json health = Fields(&object, "Health"); health.is_object()) {
        p.health = health["currentHealth"];
        p.invulnerable = health["invulnerable"];
        p.dead = health["dead"];
    }
    return p;
}

}  // namespace

std::string FullRunUntil(std::string_view until) {
    std::string script;
    for (const std::string& line : FullRunLines()) {
        // Stops before the heading is added, so the script ends with the previous section's lines
        // and a test can append its own.
        if (!until.empty() && SectionName(line) == until) return script;
        script += line + "\n";
    }
    EXPECT_TRUE(until.empty()) << "no section \"" << until << "\" in level1_full_run.txt";
    return script;
}

// Headings switch collecting on or off, so a section runs to the next heading or the end of the
// file. Blank lines and comments are dropped, which leaves a command at index 0 for callers that
// parse its frame number.
std::vector<std::string> Section(std::string_view name) {
    std::vector<std::string> commands;
    bool inside = false;
    for (const std::string& line : FullRunLines()) {
        const std::string section = SectionName(line);
        if (!section.empty()) inside = section == name;
        else if (inside && !line.empty() && line[0] != '#') commands.push_back(line);
    }
    EXPECT_FALSE(commands.empty()) << "no section \"" << name << "\" in level1_full_run.txt";
    return commands;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

const PlayerFrame* LevelRun::At(int frame) const {
    return First([frame](const PlayerFrame& p) { return p.frame == frame; }, frame);
}

// Both ends count. With no player frame in the range the result is -1e9.
double LevelRun::MaxY(int from, int to) const {
    double best = -1e9;
    for (const PlayerFrame& p : player)
        if (p.frame >= from && p.frame <= to) best = std::max(best, p.y);
    return best;
}

// Holds one entry per sound, so two on the same frame give that frame twice and the size is the
// number of plays.
std::vector<int> LevelRun::SoundFrames(std::string_view clip) const {
    std::vector<int> frames;
    for (const Json& sound : report["sounds"])
        if (sound["clip"] == clip) frames.push_back(sound["frame"]);
    return frames;
}

std::vector<std::string> LevelRun::Problems() const {
    std::vector<std::string> problems;
    for (const Json& line : report["log"]) {
        const std::string message = line["message"];
        if (line["level"] == "info" || message.starts_with("--trace-objects:")) continue;
        problems.push_back(message);
    }
    return problems;
}

// The exit code is left for the caller to check. The fixed seed lets a test measure a frame in one
// run and act on it in the next. Calls with the same folder also share its data directory, and
// each overwrites the input script.
LevelRun PlayLevel(const ScenarioFolder& folder, const std::string& script, int frames,
                   const std::vector<std::string>& prefs, const std::vector<std::string>& traced,
                   const std::string& scene) {
    folder.Write("input.txt", script);
    std::string objects = std::string(kPlayerInLevel) + "," + std::string(kPlayerUnparented);
    for (const std::string& path : traced) objects += "," + path;
    std::vector<std::string> args = {"--headless",  "--scene",  scene,
                                     "--seed",      "1",        "--frames",
                                     std::to_string(frames),    "--input",
                                     folder.File("input.txt"),  "--data-dir",
                                     folder.File("data"),       "--report",
                                     folder.File("report.json"), "--trace",
                                     folder.File("trace.jsonl"), "--trace-objects",
                                     objects};
    for (const std::string& pref : prefs) {
        args.push_back("--pref");
        args.push_back(pref);
    }
    LevelRun run;
    run.game = RunGame(args);
    run.report = ReadJson(folder.Path() / "report.json");
    std::istringstream lines(folder.Read("trace.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        Json entry = scenario::ParseJson(line);
        const Json* player = FindObject(entry, kPlayerInLevel);
        // The player can appear under either of two paths, so both are tried for each entry. An
        // entry with neither adds to the trace but not to the player list, so indexes in the two
        // can differ.
        if (!player) player = FindObject(entry, kPlayerUnparented);
        if (player) run.player.push_back(ReadPlayer(entry["frame"], *player));
        // Moved last, because the player pointer refers into this entry.
        run.trace.push_back(std::move(entry));
    }
    return run;
}

// The pointer refers into the JSON passed in, which must outlive it.
const Json* FindObject(const Json& withObjects, std::string_view path) {
    if (!withObjects.contains("objects")) return nullptr;
    for (const Json& object : withObjects["objects"])
        if (object["path"] == path) return &object;
    return nullptr;
}

// Takes null so that a FindObject result can be passed straight in. Returns a copy, or JSON null
// if there is no such component.
Json Fields(const Json* object, std::string_view type) {
    if (!object) return nullptr;
    for (const Json& component : (*object)["components"])
        if (component["type"] == type) return component["fields"];
    return nullptr;
}

// Searches by tag, not path, so it finds the player under whichever parent it ends the run.
const Json* ActivePlayer(const Json& report) {
    for (const Json& object : report["objects"])
        if (object["tag"] == "Player" && object["activeInScene"] == true) return &object;
    return nullptr;
}

}  // namespace ember::scenario::level1
