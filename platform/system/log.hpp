#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ember {

enum class LogLevel { Info, Warning, Error };

/// "info", "warning" or "error", as the report spells them.
std::string_view LogLevelName(LogLevel level);

/// One line of the log, kept with the frame it was written in.
struct LogEntry {
    int frame = 0;
    LogLevel level = LogLevel::Info;
    std::string message;
};

/// The game's log: every line goes to stderr (unless muted) and is kept for the report.
class Log final {
public:
    void Info(std::string_view message) { Write(LogLevel::Info, message); }
    void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    void Error(std::string_view message) { Write(LogLevel::Error, message); }
    void Write(LogLevel level, std::string_view message);

    /// The frame number stamped on later lines; the frame loop sets it.
    void SetFrame(int frame) { frame_ = frame; }
    /// Tests mute the echo to stderr; lines are still kept.
    void SetEcho(bool echo) { echo_ = echo; }

    const std::vector<LogEntry>& Entries() const { return entries_; }
    /// True when a line at this level or above was written.
    bool HasAtLeast(LogLevel level) const;

private:
    std::vector<LogEntry> entries_;
    int frame_ = 0;
    bool echo_ = true;
};

}  // namespace ember
