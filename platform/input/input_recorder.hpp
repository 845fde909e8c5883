#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/input/input_events.hpp"

namespace ember {

/// Writes a run's input, whatever its source, as an input script, so replaying the file with
/// `--input` gives the same run. Lines are flushed as they are written, so the file holds
/// everything up to a crash.
class InputRecorder final {
public:
    /// Starts a fresh script in `file`, replacing it. False, with `error` naming the file, when it
    /// cannot be written.
    bool Open(const std::filesystem::path& file, std::string& error);
    bool IsOpen() const { return out_.is_open(); }
    /// Appends the commands that give `input` on `frame`. Frames come in increasing order.
    void Record(int frame, const InputFrame& input);
    /// Appends `lines` as they stand: whole comment lines, each ending in '\n' (a kept run's header).
    void WriteComments(std::string_view lines);
    /// Closes the file. False, with `error` set, when any write failed.
    bool Close(std::string& error);

private:
    std::filesystem::path file_;
    std::ofstream out_;
};

}  // namespace ember
