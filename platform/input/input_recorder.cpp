/*
 * Passes recording text to one OutputFile and flushes after each write; Open has to succeed first,
 * because until then Record and WriteComments do nothing and Close reports success.
 */
#include "platform/input/input_recorder.hpp"

#include "platform/input/input_script.hpp"

namespace ember {

bool InputRecorder::Open(const std::filesystem::path& file, std::string& error) {
    if (!out_.Open(file, error)) {
        error = file.string() + ": the input recording cannot be written (" + error + ")";
        return false;
    }
    out_.Write("# emberline input recording; replay it with --input\n");
    out_.Flush();
    return true;
}

void InputRecorder::Record(int frame, const InputFrame& input) {
    // An empty frame would format to no text at all, so it is skipped before any write or flush.
    if (!out_.IsOpen() || input.Empty()) return;
    out_.Write(FormatInputFrame(frame, input));
    out_.Flush();
}

void InputRecorder::WriteComments(std::string_view lines) {
    if (!out_.IsOpen()) return;
    out_.Write(lines);
    out_.Flush();
}

bool InputRecorder::Close(std::string& error, bool& diskError) {
    diskError = false;
    if (!out_.IsOpen()) return true;
    if (out_.Commit(error, diskError)) return true;
    // `Target()` names the file.
    error = out_.Target().string() + ": writing the input recording failed (" + error + ")";
    return false;
}

}  // namespace ember
