#include "platform/input/input_recorder.hpp"

#include "platform/input/input_script.hpp"

namespace ember {

bool InputRecorder::Open(const std::filesystem::path& file, std::string& error) {
    file_ = file;
    out_.open(file, std::ios::binary | std::ios::trunc);
    if (!out_) {
        error = file.string() + ": the input recording cannot be written";
        return false;
    }
    out_ << "# emberline input recording; replay it with --input\n";
    out_.flush();
    return true;
}

void InputRecorder::Record(int frame, const InputFrame& input) {
    if (!out_.is_open() || input.Empty()) return;
    out_ << FormatInputFrame(frame, input);
    out_.flush();
}

void InputRecorder::WriteComments(std::string_view lines) {
    if (!out_.is_open()) return;
    out_ << lines;
    out_.flush();
}

bool InputRecorder::Close(std::string& error) {
    if (!out_.is_open()) return true;
    out_.flush();
    bool written = static_cast<bool>(out_);
    out_.close();
    if (!written) error = file_.string() + ": writing the input recording failed";
    return written;
}

}  // namespace ember
