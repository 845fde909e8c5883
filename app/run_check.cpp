/*
 * Starts the game again as a headless child process, lets it replay one run into a temporary
 * folder, and judges the run by the store found there. Start makes the folder and the child, and
 * Poll is then called until it gives something other than Running. Poll asks without waiting, so
 * the caller's loop goes on; once the child has ended, Judge reads the store before the folder is
 * deleted. child_ above zero marks a check in progress, and Start overwrites it along with
 * folder_, so one object holds one check at a time.
 */
#include "app/run_check.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "platform/store/store.hpp"
#include "platform/system/log.hpp"
#include "save/store_keys.hpp"

extern char** environ;

namespace ember {

namespace fs = std::filesystem;

fs::path ThisProgram(const std::string& fallback) {
    std::error_code failed;
    fs::path self = fs::read_symlink("/proc/self/exe", failed);
    return failed ? fs::path(fallback) : self;
}

// Waiting after the signal reaps the child, so it has stopped writing by the time its folder is
// deleted.
RunCheck::~RunCheck() {
    if (child_ > 0) {
        kill(child_, SIGTERM);
        int status = 0;
        waitpid(child_, &status, 0);
    }
    RemoveFolder();
}

void RunCheck::RemoveFolder() {
    std::error_code ignored;
    // An empty path means no folder is held; clearing it afterwards makes a second call do
    // nothing.
    if (!folder_.empty()) fs::remove_all(folder_, ignored);
    folder_.clear();
}

bool RunCheck::Start(const fs::path& program, const fs::path& run, const fs::path& dataRoot,
                     const KeptRunHeader::Result& claimed, std::string& error) {
    std::error_code failed;
    std::string pattern = (fs::temp_directory_path(failed) / "emberline-check-XXXXXX").string();
    // mkdtemp replaces the X's inside pattern itself, so pattern then holds the real folder name.
    if (failed || !mkdtemp(pattern.data())) {
        error = "no temporary folder for checking the run " + run.string();
        return false;
    }
    folder_ = pattern;
    std::vector<std::string> args = {program.string(), "--headless",  "--replay",     run.string(),
                                     "--data-dir",     folder_.string(), "--data-root", dataRoot.string()};
    // These pointers lead into the strings of args, which must stay unchanged until the spawn; the
    // list has to end in a null.
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The check says nothing on the player's terminal; its verdict is logged here.
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    const int spawned = posix_spawn(&child, program.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) {
        error = "cannot start " + program.string() + " to check the run " + run.string();
        RemoveFolder();
        return false;
    }
    child_ = child;
    run_ = run;
    claimed_ = claimed;
    return true;
}

RunCheck::Verdict RunCheck::Poll() {
    if (child_ <= 0) return Verdict::Failed;
    int status = 0;
    const pid_t done = waitpid(child_, &status, WNOHANG);
    if (done == 0) return Verdict::Running;
    // Forgetting the child first means its verdict is given once: a further Poll finds no child
    // and returns Failed.
    child_ = -1;
    const Verdict verdict = done < 0 ? Verdict::Failed : Judge(status);
    RemoveFolder();
    return verdict;
}

RunCheck::Verdict RunCheck::Judge(int status) {
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return Verdict::Failed;
    // The replay played on a store of its own, fresh but for the run's difficulty and loadout:
    // what the level wrote there is what the run reached.
    Log quiet;
    const Store store(folder_, quiet);
    const int level = claimed_.level;
    if (!store.HasKey(keys::LevelPercentKey(level))) return Verdict::Different;  // never reached the end
    // Kinds count from 1 but the claimed array from 0, so kind 3 is compared with chests[2]. A key
    // the replay never wrote reads as 0.
    for (int kind = 1; kind <= 3; ++kind) {
        if (store.GetInt(keys::RunChestKey(kind, level), 0) != claimed_.chests[static_cast<std::size_t>(kind - 1)])
            return Verdict::Different;
    }
    if (store.GetInt(keys::LevelStarsKey(level), 0) != claimed_.stars) return Verdict::Different;
    return Verdict::Same;
}

}  // namespace ember
