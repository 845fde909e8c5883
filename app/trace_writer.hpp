#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/report_sources.hpp"

namespace ember {

class World;

/// Writes `--trace`: one JSON line per frame, {"frame", "time", "objects"}, with the report's
/// object entries for the traced paths.
class TraceWriter final {
public:
    /// Starts a fresh trace in `file` for the objects at `paths` (every object when empty). False,
    /// with `error` naming the file, when it cannot be written.
    bool Open(const std::filesystem::path& file, std::vector<std::string> paths, std::string& error);
    bool IsOpen() const { return out_.is_open(); }
    /// Appends the line of the frame that just ended. A traced path that names no object is left
    /// out of the line, with a warning logged the first time.
    void WriteFrame(const World& world, const ReportSources& sources);
    /// False, with `error` set, when any write failed.
    bool Close(std::string& error);

private:
    std::filesystem::path file_;
    std::ofstream out_;
    std::vector<std::string> paths_;
    std::vector<char> warned_;  // per path: its absence was logged
};

}  // namespace ember
