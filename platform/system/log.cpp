/*
 * Stamps each line with the current frame and keeps it in entries_, which HasAtLeast scans later.
 */
#include "platform/system/log.hpp"

#include <cstdio>

namespace ember {

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view message) {
    entries_.push_back({frame_, level, std::string(message)});
    if (echo_) {
        // A string_view need not end in a null, so the precision bounds the message by its length.
        std::fprintf(stderr, "[%s] %.*s\n", std::string(LogLevelName(level)).c_str(),
                     static_cast<int>(message.size()), message.data());
    }
}

bool Log::HasAtLeast(LogLevel level) const {
    for (const LogEntry& entry : entries_) {
        // Relies on LogLevel being declared in rising severity.
        if (entry.level >= level) return true;
    }
    return false;
}

}  // namespace ember
