#pragma once
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "platform/store/store.hpp"
#include "platform/system/log.hpp"
#include "tests/support/temp_folder.hpp"

namespace ember::test {

namespace fs = std::filesystem;

/// A log that keeps its lines without echoing them.
inline Log QuietLog() {
    Log log;
    log.SetEcho(false);
    return log;
}

/// True when an error line contains every one of the parts.
inline bool LoggedError(const Log& log, std::initializer_list<std::string_view> parts) {
    for (const LogEntry& entry : log.Entries()) {
        if (entry.level != LogLevel::Error) continue;
        bool all = true;
        for (std::string_view part : parts) all = all && entry.message.find(part) != std::string::npos;
        if (all) return true;
    }
    return false;
}

/// PRAGMA integrity_check of the file, read with SQLite directly rather than through the store:
/// "ok" when intact.
inline std::string IntegrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
        const int rc = sqlite3_step(statement);
        result = rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))
                                  : sqlite3_errmsg(db);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

/// Runs SQL on the file with SQLite directly; empty on success, else the error.
inline std::string RawExec(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string error;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
        SQLITE_OK) {
        char* message = nullptr;
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) error = message;
        sqlite3_free(message);
    } else {
        error = sqlite3_errmsg(db);
    }
    sqlite3_close(db);
    return error;
}

/// The store's entries as one line, "key=type:value ...", so a mismatch prints readably.
inline std::string Dump(const std::vector<StoreEntry>& entries) {
    std::string text;
    for (const StoreEntry& entry : entries) {
        text += entry.key + "=" + std::string(StoreTypeName(entry.Type())) + ":";
        std::visit(
            [&](const auto& value) {
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                    text += value.size() > 20
                                ? value.substr(0, 20) + "...(" + std::to_string(value.size()) + ")"
                                : value;
                } else {
                    text += std::to_string(value);
                }
            },
            entry.value);
        text += " ";
    }
    return text;
}

/// Runs body in a forked child that ends with _exit(0) after it (so no test machinery of the
/// parent runs twice) and returns the child's wait status. Hold no open store across the call.
inline int RunInChild(const std::function<void()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        body();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

}  // namespace ember::test
