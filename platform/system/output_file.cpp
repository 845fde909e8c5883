/*
 * Sends bytes to a temporary sibling file and moves it over the target as the last step. The first
 * failed write, flush or close is kept in firstError_, which turns later writes into no-ops and
 * makes Commit remove the file instead of renaming it. Abandon, also run by the destructor, cleans
 * up whenever Commit was not reached.
 */
#include "platform/system/output_file.hpp"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace ember {

namespace fs = std::filesystem;

OutputFile::~OutputFile() {
    Abandon();
}

bool OutputFile::IsDiskError(int error) {
    return error == ENOSPC || error == EIO || error == EROFS || error == EFBIG
#ifdef EDQUOT
           || error == EDQUOT
#endif
        ;
}

bool OutputFile::Open(const fs::path& target, std::string& error) {
    Abandon();
    target_ = target;
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    // A device or pipe must not be replaced by a rename, so direct_ also switches off the rename
    // and both removals later; otherwise a failed write would delete the target's own path.
    direct_ = fs::exists(status) && !fs::is_regular_file(status);
    partial_ = direct_ ? target : fs::path(target.string() + ".partial");
    errno = 0;
    file_ = std::fopen(partial_.string().c_str(), "wb");
    firstError_ = 0;
    if (!file_) {
        openError_ = errno;
        error = std::strerror(errno);
        return false;
    }
    return true;
}

void OutputFile::Write(std::string_view bytes) {
    if (!file_ || firstError_ != 0 || bytes.empty()) return;
    errno = 0;
    // EIO stands in when errno was left at 0, since a firstError_ of 0 means success to Commit.
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) firstError_ = errno ? errno : EIO;
}

void OutputFile::Flush() {
    if (!file_ || firstError_ != 0) return;
    errno = 0;
    if (std::fflush(file_) != 0) firstError_ = errno ? errno : EIO;
}

bool OutputFile::Commit(std::string& error, bool& diskError) {
    diskError = false;
    if (!file_) return true;
    Flush();
    errno = 0;
    // fclose comes first in the condition so the file is closed even after an earlier error. It
    // can fail itself while writing out the last buffered bytes, so the rename has to wait for its
    // result.
    if (std::fclose(file_) != 0 && firstError_ == 0) firstError_ = errno ? errno : EIO;
    file_ = nullptr;
    std::error_code ec;
    if (firstError_ == 0 && !direct_) {
        fs::rename(partial_, target_, ec);
        if (ec) firstError_ = ec.value();
    }
    if (firstError_ == 0) return true;
    diskError = IsDiskError(firstError_);
    error = std::string(std::strerror(firstError_)) + (diskError ? "; the disk is full or failing" : "") +
            "; no partial file is left";
    if (!direct_) fs::remove(partial_, ec);
    return false;
}

void OutputFile::Abandon() {
    if (!file_) return;
    std::fclose(file_);
    file_ = nullptr;
    std::error_code ec;
    if (!direct_) fs::remove(partial_, ec);
}

bool OutputFile::WriteWhole(const fs::path& target, std::string_view bytes, std::string& error, bool& diskError) {
    diskError = false;
    OutputFile file;
    if (!file.Open(target, error)) {
        diskError = IsDiskError(file.openError_);
        error = "cannot be written (" + error + ")";
        return false;
    }
    file.Write(bytes);
    if (file.Commit(error, diskError)) return true;
    error = "writing failed (" + error + ")";
    return false;
}

}  // namespace ember
