#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/input/input_events.hpp"
#include "platform/system/output_file.hpp"

namespace ember {

/// Writes a run's input, whatever its source, as an input script, so replaying the file with
/// `--input` gives the same run. The file is written as "<file>.partial" and put in place when the
/// run ends well; lines are flushed as they are written, so after a crash the partial file holds
/// everything up to it.
class InputRecorder final {
public:
    /// Starts a fresh script in `file`, replacing it. False, with `error` naming the file, when it
    /// cannot be written.
    bool Open(const std::filesystem::path& file, std::string& error);
    bool IsOpen() const { return out_.IsOpen(); }
    /// Appends the commands that give `input` on `frame`. Frames come in increasing order.
    void Record(int frame, const InputFrame& input);
    /// Appends `lines` as they stand: whole comment lines, each ending in '\n' (a kept run's header).
    void WriteComments(std::string_view lines);
    /// Closes the file and puts it in place. False, with `error` set, when any write failed;
    /// `diskError` then tells a full or failing disk.
    bool Close(std::string& error, bool& diskError);
    bool Close(std::string& error) {
        bool diskError = false;
        return Close(error, diskError);
    }

private:
    OutputFile out_;
};

}  // namespace ember
