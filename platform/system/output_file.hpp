#pragma once
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace ember {

/// A file the game writes whole (a report, trace, recording, picture): written under
/// "<name>.partial" beside it and renamed over the real name only when every byte is on its way to
/// the disk, so a full disk or a crash never leaves a short file under the real name. A target that
/// exists and is not a regular file (a device such as /dev/stdout, a pipe) is written directly.
class OutputFile final {
public:
    OutputFile() = default;
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    /// Starts writing; false with `error` saying why (the system's words) when it cannot be made.
    bool Open(const std::filesystem::path& target, std::string& error);
    bool IsOpen() const { return file_ != nullptr; }
    /// Appends bytes; a failure is remembered and reported by Commit.
    void Write(std::string_view bytes);
    /// Pushes what is written so far out of the process, so a crash keeps it in the partial file.
    void Flush();
    /// Finishes the file and puts it in place. False with `error` set when any write failed; the
    /// partial file is then removed. `error` says why, without the file's name; `diskError` tells a
    /// full or failing disk from other causes.
    bool Commit(std::string& error, bool& diskError);
    /// Stops without putting anything in place.
    void Abandon();

    const std::filesystem::path& Target() const { return target_; }
    /// Where the bytes go until Commit.
    const std::filesystem::path& PartialPath() const { return partial_; }

    /// Writes bytes to target in one go, the same way; `error` is "cannot be written (why)" or
    /// "writing failed (why)".
    static bool WriteWhole(const std::filesystem::path& target, std::string_view bytes, std::string& error,
                           bool& diskError);
    /// True for the errno values of a full, failing or read-only disk.
    static bool IsDiskError(int error);

private:
    std::filesystem::path target_;
    std::filesystem::path partial_;
    std::FILE* file_ = nullptr;
    bool direct_ = false;
    int firstError_ = 0;
    int openError_ = 0;
};

}  // namespace ember
