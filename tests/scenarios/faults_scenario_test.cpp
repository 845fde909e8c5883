// The command line under faults from outside: a read-only or tampered store, full disks, input
// scripts that no device could have written, outputs pointed at the input, data files reached
// through links. Root ignores file modes, so "cannot write" comes from mounts that hold for root.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/scenarios/run_game.hpp"

namespace ember::scenario {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using Json = nlohmann::json;

bool Shell(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// A small file system of its own, mounted on `path` for the test's lifetime; empty when the
// machine does not let us mount one.
class SmallDisk final {
public:
    SmallDisk(const fs::path& path, const std::string& options) : path_(path) {
        fs::create_directories(path);
        mounted_ = Shell("mount -t tmpfs -o " + options + " tmpfs '" + path.string() + "'");
    }
    ~SmallDisk() {
        if (mounted_) Shell("umount '" + path_.string() + "'");
    }
    bool Mounted() const { return mounted_; }

    /// Fills the disk until only `spare` bytes (about) are left.
    void Fill(std::size_t spare) const {
        Shell("dd if=/dev/zero of='" + (path_ / "filler").string() + "' bs=4096 2>/dev/null");
        if (spare > 0) fs::resize_file(path_ / "filler", fs::file_size(path_ / "filler") - spare);
    }

private:
    fs::path path_;
    bool mounted_ = false;
};

// A read-only view of `folder` at `view`, through a bind mount.
class ReadOnlyView final {
public:
    ReadOnlyView(const fs::path& folder, const fs::path& view) : view_(view) {
        fs::create_directories(view);
        bound_ = Shell("mount --bind '" + folder.string() + "' '" + view.string() + "'");
        readOnly_ = bound_ && Shell("mount -o remount,ro,bind '" + view.string() + "'");
    }
    ~ReadOnlyView() {
        if (bound_) Shell("umount '" + view_.string() + "'");
    }
    bool Ready() const { return readOnly_; }

private:
    fs::path view_;
    bool bound_ = false;
    bool readOnly_ = false;
};

const Json* Object(const Json& report, std::string_view path) {
    for (const Json& object : report["objects"]) {
        if (object["path"] == path) return &object;
    }
    return nullptr;
}

std::string TextOf(const Json& report, std::string_view path) {
    const Json* object = Object(report, path);
    if (!object) return "(no object " + std::string(path) + ")";
    for (const Json& component : (*object)["components"]) {
        if (component["type"] == "TextLabel") return component["fields"]["text"];
    }
    return "(no text)";
}

// ---- the store ----

// A valid store in a data folder the game may only read: the map shows the progress and the game
// says once that it will not be saved, instead of calling the file damaged and showing 0/39.
TEST(FaultScenario, AReadOnlyDataFolderShowsTheProgressAndWarnsOnce) {
    ScenarioFolder folder;
    const std::string user = folder.File("user");
    GameRun seed = RunGame({"--headless", "--scene", "Sandbox", "--frames", "1", "--data-dir", user, "--pref",
                            "Lv1=int:3", "--pref", "Lv2=int:2", "--pref", "coins=int:65"});
    ASSERT_EQ(seed.exitCode, 0) << seed.err;
    ReadOnlyView view(user, folder.Path() / "view");
    if (!view.Ready()) GTEST_SKIP() << "cannot make a read-only bind mount here (needs root)";

    GameRun run = RunGame({"--headless", "--scene", "Selection", "--frames", "3", "--data-dir",
                           folder.File("view"), "--report", folder.File("report.json")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Count(run.err, "progress will not be saved"), 1) << run.err;
    EXPECT_THAT(run.err, Not(HasSubstr("integrity")));
    const Json report = ReadJson(folder.Path() / "report.json");
    EXPECT_EQ(TextOf(report, "Canvas/StarTotal/Count"), "5/39");
    EXPECT_EQ(report["prefs"]["coins"]["value"], 65);
}

// Stars and a skin index out of range in a tampered store: the map's total stays within what can
// be earned, and level 1 still has its player (the first skin) instead of none.
TEST(FaultScenario, ASecondCopyOfTheGameOnTheSameFolderReadsButSavesNothing) {
    // Two real game processes on one data folder: the first plays level 1 through and keeps its
    // result; the second, started while the first runs, says it will not save and changes nothing.
    ScenarioFolder folder;
    const std::string data = folder.File("data");
    GameRun first;
    std::thread playing([&] {
        first = RunGame({"--headless", "--scene", "1Game", "--seed", "1", "--frames", "9500", "--pref",
                         "dificulty=int:2", "--input", std::string(EMBERLINE_SCENARIO_DIR) + "/level1_full_run.txt",
                         "--data-dir", data});
    });
    // The second starts once the first holds the folder (its lock file is there).
    for (int waited = 0; waited < 200 && !fs::exists(fs::path(data) / "emberline.lock"); ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const GameRun second = RunGame({"--headless", "--scene", "Start", "--frames", "30", "--pref", "coins=int:777",
                                    "--data-dir", data});
    playing.join();
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_THAT(second.err, HasSubstr("progress will not be saved: another copy of the game is running"));
    EXPECT_THAT(first.err, Not(HasSubstr("will not be saved")));

    const GameRun after = RunGame({"--headless", "--scene", "Start", "--frames", "1", "--data-dir", data, "--report",
                                   folder.File("after.json")});
    ASSERT_EQ(after.exitCode, 0) << after.err;
    const Json report = Json::parse(folder.Read("after.json"));
    EXPECT_GE(report["prefs"]["Lv1"]["value"].get<int>(), 1) << "the first copy's result is kept";
    EXPECT_NE(report["prefs"]["coins"]["value"].get<int>(), 777) << "the second copy wrote nothing";
}

TEST(FaultScenario, OutOfRangeStoredValuesAreHeldToTheirRanges) {
    ScenarioFolder folder;
    const std::string user = folder.File("user");
    GameRun map = RunGame({"--headless", "--scene", "Selection", "--frames", "3", "--data-dir", user, "--pref",
                           "Lv1=int:99", "--pref", "Lv2=int:" + std::to_string(INT_MAX), "--report",
                           folder.File("map.json")});
    ASSERT_EQ(map.exitCode, 0) << map.err;
    EXPECT_EQ(TextOf(ReadJson(folder.Path() / "map.json"), "Canvas/StarTotal/Count"), "6/39");
    for (const std::string& skin : std::vector<std::string>{"99", "-1", std::to_string(INT_MAX)}) {
        SCOPED_TRACE("equipedSkin " + skin);
        GameRun level = RunGame({"--headless", "--scene", "1Game", "--frames", "2", "--data-dir",
                                 folder.File("level" + skin), "--pref", "equipedSkin=int:" + skin, "--report",
                                 folder.File("level.json")});
        ASSERT_EQ(level.exitCode, 0) << level.err;
        EXPECT_EQ(Count(level.err, "\"equipedSkin\""), 1) << level.err;
        const Json report = ReadJson(folder.Path() / "level.json");
        const Json* player = Object(report, "Level/Actors/Players/Player_0/Player");
        ASSERT_NE(player, nullptr);
        EXPECT_EQ((*player)["activeInScene"], true);
    }
}

// ---- output files ----

TEST(FaultScenario, AnOutputOnAFullDeviceIsADiskErrorWithItsOwnExitCode) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
    ScenarioFolder folder;
    for (const std::string& option : std::vector<std::string>{"--screenshot", "--report", "--trace", "--record"}) {
        SCOPED_TRACE(option);
        std::vector<std::string> args = SandboxArgs(folder.File("user"), 3);
        args.insert(args.end(), {option, "/dev/full"});
        GameRun run = RunGame(args);
        EXPECT_EQ(run.exitCode, 3) << run.err;
        EXPECT_THAT(run.err, HasSubstr("/dev/full"));
        EXPECT_THAT(run.err, HasSubstr("No space left on device"));
        EXPECT_THAT(run.err, Not(HasSubstr("--help")));
    }
}

TEST(FaultScenario, AFullDiskLeavesNoPartialFileUnderTheOutputsName) {
    ScenarioFolder folder;
    SmallDisk disk(folder.Path() / "disk", "size=256k");
    if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here (needs root)";
    disk.Fill(0);
    const fs::path report = folder.Path() / "disk" / "report.json";
    const fs::path picture = folder.Path() / "disk" / "shot.png";
    std::vector<std::string> args = SandboxArgs(folder.File("user"), 3);
    args.insert(args.end(), {"--report", report.string(), "--screenshot", picture.string()});
    GameRun run = RunGame(args);
    EXPECT_EQ(run.exitCode, 3) << run.err;
    EXPECT_THAT(run.err, HasSubstr("disk is full"));
    for (const auto& entry : fs::directory_iterator(folder.Path() / "disk")) {
        EXPECT_EQ(entry.path().filename(), "filler") << entry.path() << " was left on the full disk";
    }
}

TEST(FaultScenario, AnOutputPointedAtTheInputScriptIsRefused) {
    ScenarioFolder folder;
    const std::string script = "0 press jump\n10 quit\n";
    folder.Write("run.txt", script);
    for (const std::string& option : std::vector<std::string>{"--record", "--report", "--trace", "--screenshot"}) {
        SCOPED_TRACE(option);
        std::vector<std::string> args = SandboxArgs(folder.File("user"), 3);
        args.insert(args.end(), {"--input", folder.File("run.txt"), option, folder.File("./run.txt")});
        GameRun run = RunGame(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_THAT(run.err, HasSubstr("is the input script"));
        EXPECT_EQ(folder.Read("run.txt"), script);
    }
}

// ---- input scripts ----

TEST(FaultScenario, AnOversizedInputScriptIsRefusedAndAHugeTokenIsQuotedShort) {
    ScenarioFolder folder;
    {
        std::ofstream(folder.Path() / "huge.txt");
    }
    fs::resize_file(folder.Path() / "huge.txt", (64u << 20) + 1);
    std::vector<std::string> args = SandboxArgs(folder.File("user"), 3);
    args.insert(args.end(), {"--input", folder.File("huge.txt")});
    GameRun huge = RunGame(args);
    EXPECT_EQ(huge.exitCode, 2);
    EXPECT_THAT(huge.err, HasSubstr("at most 67108864"));

    folder.Write("token.txt", "0 click " + std::string(1 << 20, 'x') + " " + std::string(1 << 20, 'y') + "\n" +
                                  "1 " + std::string(1 << 20, 'z') + "\n");
    args = SandboxArgs(folder.File("user"), 3);
    args.insert(args.end(), {"--input", folder.File("token.txt")});
    GameRun token = RunGame(args);
    EXPECT_EQ(token.exitCode, 2);
    EXPECT_THAT(token.err, HasSubstr("(1048576 bytes)"));
    EXPECT_LT(token.err.size(), 2000u) << "a message echoed the token";
}

TEST(FaultScenario, AxisValuesBeyondADeviceAreClampedWithOneWarning) {
    ScenarioFolder folder;
    folder.Write("fast.txt", "0 axis move 100 0\n5 axis move -1e30 3\n9 gamepad 0 axis leftx 50\n");
    std::vector<std::string> args = SandboxArgs(folder.File("user"), 3);
    args.insert(args.end(), {"--input", folder.File("fast.txt"), "--record", folder.File("again.txt")});
    GameRun run = RunGame(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Count(run.err, "clamped"), 1) << run.err;
    EXPECT_THAT(run.err, HasSubstr("fast.txt:1: 3 axis value(s)"));
    EXPECT_THAT(folder.Read("again.txt"), HasSubstr("0 axis move 1 0"));
}

// ---- data files from outside ----

TEST(FaultScenario, ALinkOutOfTheDataFolderIsADataError) {
    ScenarioFolder folder;
    const fs::path data = folder.Path() / "data";
    fs::create_directories(data / "prefabs");
    folder.Write("outside.prefab.json", "{\"name\": \"Outside\", \"components\": []}");
    fs::create_symlink(folder.Path() / "outside.prefab.json", data / "prefabs" / "Outside.prefab.json");
    GameRun check = RunGame({"--check-data", "--data-root", data.string()});
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_THAT(check.out, HasSubstr("Outside.prefab.json: is a symbolic link to \"" +
                                     (folder.Path() / "outside.prefab.json").generic_string() + "\""));
}

// A collider the physics would leave out of the run (the player then falls for ever) is told by
// --check-data, not first at run time.
TEST(FaultScenario, CheckDataTellsWhatTheRunWouldRefuse) {
    ScenarioFolder folder;
    folder.Write("data/scenes/scene_list.json", R"({"scenes": ["Sandbox"]})");
    for (const std::string& size : std::vector<std::string>{"[0, 0]", "[2, -1]"}) {
        SCOPED_TRACE(size);
        folder.Write("data/prefabs/Floor.prefab.json",
                     R"({"name": "Floor", "components": [{"type": "BoxCollider2D", "fields": {"size": )" + size +
                         "}}]}");
        GameRun check = RunGame({"--check-data", "--data-root", folder.File("data")});
        EXPECT_EQ(check.exitCode, 1);
        EXPECT_THAT(check.out, HasSubstr("prefabs/Floor.prefab.json: object \"Floor\": BoxCollider2D.size"));
        EXPECT_THAT(check.out, HasSubstr("is not a finite size above 0"));
    }
}

}  // namespace
}  // namespace ember::scenario
