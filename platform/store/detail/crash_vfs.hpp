#pragma once
#include <string>

#include <sqlite3.h>

namespace ember::detail {

/// A SQLite VFS for crash tests: it passes everything to the default VFS, counts the writes,
/// syncs and truncates of database, WAL and journal files, and calls std::_Exit(kStoreCrashExitCode)
/// in place of the crashAt-th one. Registered (under a name of its own) only while it lives.
class CrashVfs final {
public:
    explicit CrashVfs(int crashAt);
    ~CrashVfs();
    CrashVfs(const CrashVfs&) = delete;
    CrashVfs& operator=(const CrashVfs&) = delete;

    /// The name to open a connection with.
    const char* Name() const { return name_.c_str(); }
    /// Counts one write-type operation; does not return when it is the crashAt-th.
    void Count();
    sqlite3_vfs* Real() const { return real_; }

private:
    std::string name_;
    sqlite3_vfs* real_;
    sqlite3_vfs vfs_{};
    int crashAt_;
    int count_ = 0;
};

}  // namespace ember::detail
