#pragma once
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/kept_run.hpp"

namespace ember {

/// Replays a kept level run in a headless copy of the game, in a process of its own, and says
/// whether it reaches the result it claims: the check that a run is worth keeping, away from the
/// frame loop (a level replay takes seconds).
class RunCheck final {
public:
    enum class Verdict { Running, Same, Different, Failed };

    RunCheck() = default;
    RunCheck(const RunCheck&) = delete;
    RunCheck& operator=(const RunCheck&) = delete;
    /// Stops a check still running (the game is closing: the run is checked on the next start).
    ~RunCheck();

    /// Starts replaying `run` (whose header claims `claimed`) with the game at `program` on the
    /// data under `dataRoot`. False, with `error` set, when no check could be started.
    bool Start(const std::filesystem::path& program, const std::filesystem::path& run,
               const std::filesystem::path& dataRoot, const KeptRunHeader::Result& claimed, std::string& error);
    bool Active() const { return child_ > 0; }
    /// Running while the replay plays; then what it found, once (the check is then over).
    Verdict Poll();
    const std::filesystem::path& Run() const { return run_; }

private:
    Verdict Judge(int status);
    void RemoveFolder();

    pid_t child_ = -1;
    std::filesystem::path run_;
    std::filesystem::path folder_;  // the replay's own store
    KeptRunHeader::Result claimed_;
};

/// The program file of this process, for starting a copy of it.
std::filesystem::path ThisProgram(const std::string& fallback);

}  // namespace ember
