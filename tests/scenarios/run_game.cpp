/*
 * Runs the game as a child process and reads back what it leaves. RunGame sends the child's output
 * to temporary files, lets WaitFor see it to its end and only then reads them. ReadJson and
 * ParseJson both go through Checked, which turns each data problem into a test failure. Failures
 * are recorded and not thrown, so callers still get a value and have to check it.
 */
#include "tests/scenarios/run_game.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace ember::scenario {

namespace {

// The child writes through a duplicate of this descriptor, which shares its file position, so
// reading must first go back to the start.
std::string ReadAll(std::FILE* file) {
    std::rewind(file);
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
    return text;
}

/// Waits for `child`; kills it after `timeoutSeconds`. Returns the exit code, or -1.
int WaitFor(pid_t child, int timeoutSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    int status = 0;
    // With WNOHANG waitpid returns 0 while the child runs, which lets the loop watch the deadline.
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            ADD_FAILURE() << "the game ran longer than " << timeoutSeconds << " s and was killed";
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A child ended by a signal has no exit status.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

GameRun RunGame(const std::vector<std::string>& args, int timeoutSeconds) {
    GameRun run;
    const char* fromEnvironment = std::getenv("EMBERLINE_BINARY");
    // A variable that is set but empty counts as unset.
    const char* binary = fromEnvironment && *fromEnvironment ? fromEnvironment : EMBERLINE_BUILT_BINARY;
    // Files, unlike pipes, can't fill up and block the child while nobody reads.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::tmpfile(), &std::fclose);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> err(std::tmpfile(), &std::fclose);
    std::vector<std::string> argv0 = {binary};
    argv0.insert(argv0.end(), args.begin(), args.end());
    // These pointers lead into the strings of argv0, which must stay unchanged until the child is
    // spawned; the null marks the end of the list.
    std::vector<char*> argv;
    for (std::string& arg : argv0) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ::fileno(out.get()), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ::fileno(err.get()), STDERR_FILENO);
    pid_t child = 0;
    int spawned = ::posix_spawn(&child, binary, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << binary;
        return run;
    }
    run.exitCode = WaitFor(child, timeoutSeconds);
    run.out = ReadAll(out.get());
    run.err = ReadAll(err.get());
    return run;
}

std::string ScenarioFolder::Read(std::string_view name) const {
    std::ifstream in(Path() / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> SandboxArgs(const std::string& dataDir, int frames) {
    return {"--headless", "--scene", "Sandbox", "--data-dir", dataDir, "--frames", std::to_string(frames)};
}

namespace {

Json Checked(std::optional<Json> json, const std::vector<DataProblem>& problems) {
    for (const DataProblem& problem : problems) ADD_FAILURE() << problem.Text();
    return json ? std::move(*json) : Json(nullptr);
}

}  // namespace

Json ReadJson(const std::filesystem::path& file) {
    std::vector<DataProblem> problems;
    std::optional<Json> json = ReadJsonDocument<Json>(file, file.string(), problems);
    return Checked(std::move(json), problems);
}

Json ParseJson(std::string_view text) {
    std::vector<DataProblem> problems;
    std::optional<Json> json = ParseJsonDocument<Json>(text, "trace line", problems);
    return Checked(std::move(json), problems);
}

}  // namespace ember::scenario
