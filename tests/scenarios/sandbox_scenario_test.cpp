// Headless runs of the Sandbox scene through the real command line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "tests/scenarios/run_game.hpp"

namespace ember::scenario {
namespace {

using ::testing::HasSubstr;

void Append(std::vector<std::string>& args, std::initializer_list<std::string> more) {
    args.insert(args.end(), more.begin(), more.end());
}

// The length must match exactly, so a position with two numbers fails as surely as one with a
// string in it.
bool IsVector(const Json& value, std::size_t size) {
    if (!value.is_array() || value.size() != size) return false;
    for (const Json& item : value) {
        if (!item.is_number()) return false;
    }
    return true;
}

/// Checks the documented shape of a report; returns the Sandbox/Probe entry.
Json CheckReportShape(const Json& report) {
    EXPECT_TRUE(report["frames"].is_number_integer());
    EXPECT_TRUE(report["time"].is_number());
    EXPECT_TRUE(report["timeScale"].is_number());
    EXPECT_TRUE(report["scene"]["name"].is_string());
    EXPECT_TRUE(report["scene"]["index"].is_number_integer());
    EXPECT_TRUE(report["sounds"].is_array());
    for (const Json& line : report["log"]) {
        EXPECT_TRUE(line["frame"].is_number_integer());
        EXPECT_THAT((std::vector<std::string>{"info", "warning", "error"}),
                    ::testing::Contains(line["level"]));
        EXPECT_TRUE(line["message"].is_string());
    }
    // Stays null when no object has the probe's path; the caller has to check for that before it
    // reads fields.
    Json probe;
    for (const Json& object : report["objects"]) {
        for (const char* key : {"path", "name", "tag"}) EXPECT_TRUE(object[key].is_string()) << key;
        EXPECT_TRUE(object["layer"].is_number_integer());
        EXPECT_TRUE(object["active"].is_boolean());
        EXPECT_TRUE(object["activeInScene"].is_boolean());
        for (const char* key : {"position", "rotation", "scale"})
            EXPECT_TRUE(IsVector(object[key], 3)) << key;
        for (const Json& component : object["components"]) {
            EXPECT_TRUE(component["type"].is_string());
            EXPECT_TRUE(component["enabled"].is_boolean());
            EXPECT_TRUE(component["fields"].is_object());
        }
        if (object["path"] == "Sandbox/Probe") probe = object;
    }
    EXPECT_TRUE(report["prefs"].is_object());
    for (const auto& [key, entry] : report["prefs"].items()) {
        EXPECT_THAT((std::vector<std::string>{"int", "float", "string"}), ::testing::Contains(entry["type"]))
            << key;
        EXPECT_TRUE(entry.contains("value")) << key;
    }
    return probe;
}

TEST(SandboxScenario, ReportHasTheDocumentedShape) {
    ScenarioFolder folder;
    std::vector<std::string> args = SandboxArgs(folder.File("user"), 30);
    Append(args, {"--report", folder.File("report.json")});
    GameRun run = RunGame(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    Json report = ReadJson(folder.File("report.json"));
    Json probe = CheckReportShape(report);
    EXPECT_EQ(report["frames"], 30);
    // No --dt is given, so this also holds the default step to 1/60 s: 30 frames make 0.5 s.
    EXPECT_NEAR(report["time"].get<double>(), 0.5, 1e-5);
    EXPECT_EQ(report["timeScale"], 1.0);
    EXPECT_EQ(report["scene"], Json({{"name", "Sandbox"}, {"index", 6}}));
    // The checks below index into the probe, so the test stops here when there is none.
    ASSERT_TRUE(probe.is_object()) << "no Sandbox/Probe in the report";
    EXPECT_EQ(probe["tag"], "Player");
    EXPECT_NEAR(probe["position"][0].get<double>(), 0.5, 1e-4);
    ASSERT_EQ(probe["components"].size(), 1u);
    const Json& fields = probe["components"][0]["fields"];
    EXPECT_EQ(probe["components"][0]["type"], "SandboxProbe");
    EXPECT_EQ(fields["framesSeen"], 30);
    EXPECT_EQ(fields["anchor"], "Sandbox/Ground");
    EXPECT_TRUE(IsVector(fields["velocity"], 2));
    // The pref must agree with the probe's own count, framesSeen.
    EXPECT_EQ(report["prefs"]["sandbox.frames"], Json({{"type", "int"}, {"value", 30}}));
    // A log line from the probe every quarter second of game time.
    ASSERT_EQ(report["log"].size(), 2u);
    EXPECT_THAT(report["log"][0]["message"].get<std::string>(), HasSubstr("Probe at ("));
}

// Shared by the repeat and replay tests. It mixes the forms a script may take: a comment, a key
// name with a space, a quoted path with a space and a #, a fractional position, and a command out
// of order (frame 10 after frame 18).
const char* const kScript =
    "# walk, jump, poke at the menu\n"
    "0  axis move 1 0\n"
    "3  key Left Shift tap\n"
    "5  press jump\n"
    "8  hold attack\n"
    "12 release attack\n"
    "14 click Canvas/Menu/Start\n"
    "15 drag \"Canvas/Jump #2\" 30 -10\n"
    "16 pointer down 640 360\n"
    "17 pointer move 641.5 360\n"
    "18 pointer up 641.5 360\n"
    "10 axis move 0 0\n"
    "45 quit\n";

TEST(SandboxScenario, SameSeedDtAndScriptGiveByteIdenticalReports) {
    ScenarioFolder folder;
    folder.Write("script.txt", kScript);
    // Each run gets its own data folder, named after it, because prefs outlive a run and would
    // carry over from the first report to the second. The report comes back as raw text, so the
    // comparison covers key order and number format as well.
    auto runOnce = [&](const std::string& name) {
        std::vector<std::string> args = SandboxArgs(folder.File(name), 60);
        Append(args, {"--seed", "42", "--dt", "0.02", "--input", folder.File("script.txt"), "--report",
                      folder.File(name + ".json")});
        GameRun run = RunGame(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return folder.Read(name + ".json");
    };
    std::string first = runOnce("a");
    // A missing file reads as empty, and two missing reports would compare equal.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, runOnce("b"));
    // The script's quit at frame 45 came before --frames 60.
    EXPECT_EQ(ReadJson(folder.File("a.json"))["frames"], 45);
}

// The counterpart of the test above: a game that ignored --seed would pass that one but fail here.
TEST(SandboxScenario, ADifferentSeedGivesADifferentRun) {
    ScenarioFolder folder;
    auto reportWithSeed = [&](const std::string& seed) {
        std::vector<std::string> args = SandboxArgs(folder.File("user" + seed), 20);
        Append(args, {"--seed", seed, "--report", folder.File(seed + ".json")});
        EXPECT_EQ(RunGame(args).exitCode, 0);
        return folder.Read(seed + ".json");
    };
    EXPECT_NE(reportWithSeed("1"), reportWithSeed("2"));
}

// The first run plays the script and records it, the second plays that recording and records
// again. Equal reports show that the recording kept what matters to the run, and equal recordings
// show that recording a replay changes nothing more.
TEST(SandboxScenario, ReplayingARecordingGivesTheSameReport) {
    ScenarioFolder folder;
    folder.Write("script.txt", kScript);
    std::vector<std::string> first = SandboxArgs(folder.File("user1"), 60);
    Append(first, {"--input", folder.File("script.txt"), "--record", folder.File("rec.txt"), "--report",
                   folder.File("first.json")});
    ASSERT_EQ(RunGame(first).exitCode, 0);

    // A fresh data folder, so that the replay doesn't start with the first run's prefs.
    std::vector<std::string> replay = SandboxArgs(folder.File("user2"), 60);
    Append(replay, {"--input", folder.File("rec.txt"), "--record", folder.File("rec2.txt"), "--report",
                    folder.File("replay.json")});
    GameRun run = RunGame(replay);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(folder.Read("first.json"), folder.Read("replay.json"));
    EXPECT_EQ(folder.Read("rec.txt"), folder.Read("rec2.txt"));
    // The recording spells out the tap as its two halves and quotes the odd path.
    std::string recording = folder.Read("rec.txt");
    // The tap at frame 3 becomes a press at 3 and a release at 4. Matching both lines as one
    // string also demands that nothing stands between them.
    EXPECT_THAT(recording, HasSubstr("3 key \"Left Shift\" down\n4 key \"Left Shift\" up\n"));
    EXPECT_THAT(recording, HasSubstr("15 drag \"Canvas/Jump #2\" 30 -10\n"));
    // The quit is recorded too, so the replay ends at frame 45 although it asks for 60.
    EXPECT_THAT(recording, HasSubstr("45 quit\n"));
}

// The data folder is the only link between the two runs: the later one gets no --pref, so the
// values must come from the store.
TEST(SandboxScenario, APrefWrittenInOneRunIsInTheReportOfALaterRun) {
    ScenarioFolder folder;
    std::vector<std::string> first = SandboxArgs(folder.File("user"), 1);
    // One pref of each type. The % in a key and in a value must come back unchanged, and -6.5 has
    // an exact binary form, so it can be compared without a tolerance.
    Append(first, {"--pref", "coins=int:20", "--pref", "volume=float:-6.5", "--pref", "lvl-3%=string:27%"});
    ASSERT_EQ(RunGame(first).exitCode, 0);

    std::vector<std::string> later = SandboxArgs(folder.File("user"), 1);
    Append(later, {"--report", folder.File("report.json")});
    ASSERT_EQ(RunGame(later).exitCode, 0);
    Json prefs = ReadJson(folder.File("report.json"))["prefs"];
    EXPECT_EQ(prefs["coins"], Json({{"type", "int"}, {"value", 20}}));
    EXPECT_EQ(prefs["volume"], Json({{"type", "float"}, {"value", -6.5}}));
    EXPECT_EQ(prefs["lvl-3%"], Json({{"type", "string"}, {"value", "27%"}}));
}

TEST(SandboxScenario, TraceHasOneLinePerFrameForTheListedObjects) {
    ScenarioFolder folder;
    std::vector<std::string> args = SandboxArgs(folder.File("user"), 5);
    // Sandbox/Nobody isn't in the scene, to show what a listed but absent object does: it is left
    // out of each trace line and warned about in the log.
    Append(args, {"--trace", folder.File("trace.jsonl"), "--trace-objects", "Sandbox/Probe,Sandbox/Nobody",
                  "--report", folder.File("report.json")});
    ASSERT_EQ(RunGame(args).exitCode, 0);

    std::istringstream lines(folder.Read("trace.jsonl"));
    std::vector<Json> trace;
    for (std::string line; std::getline(lines, line);) trace.push_back(ParseJson(line));
    ASSERT_EQ(trace.size(), 5u);
    for (std::size_t i = 0; i < trace.size(); ++i) {
        // Frames count from 0, but time and framesSeen are taken after the frame's step: the first
        // line has frame 0, time 1/60 and framesSeen 1, the fifth has frame 4, time 5/60 and
        // framesSeen 5.
        EXPECT_EQ(trace[i]["frame"], i);
        EXPECT_NEAR(trace[i]["time"].get<double>(), (i + 1) / 60.0, 1e-6);
        ASSERT_EQ(trace[i]["objects"].size(), 1u);
        EXPECT_EQ(trace[i]["objects"][0]["path"], "Sandbox/Probe");
        EXPECT_EQ(trace[i]["objects"][0]["components"][0]["fields"]["framesSeen"], i + 1);
    }
    // Counts the warnings that name the absent object over the whole run: one in all, not one for
    // each of the five frames.
    int warnings = 0;
    const Json report = ReadJson(folder.File("report.json"));
    for (const Json& line : report["log"]) {
        if (line["level"] == "warning" &&
            line["message"].get<std::string>().find("Sandbox/Nobody") != std::string::npos) {
            ++warnings;
        }
    }
    EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace ember::scenario
