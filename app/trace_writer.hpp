#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "app/report_sources.hpp"
#include "platform/system/output_file.hpp"

namespace ember {

class World;

/// Writes `--trace`: one JSON line per frame, {"frame", "time", "objects"}, with the report's
/// object entries for the traced paths.
class TraceWriter final {
public:
    /// Starts a fresh trace in `file` for the objects at `paths` (every object when empty). False,
    /// with `error` naming the file, when it cannot be written.
    bool Open(const std::filesystem::path& file, std::vector<std::string> paths, std::string& error);
    bool IsOpen() const { return out_.IsOpen(); }
    /// Appends the line of the frame that just ended. A traced path that names no object is left
    /// out of the line, with a warning logged the first time.
    void WriteFrame(const World& world, const ReportSources& sources);
    /// Puts the file in place (it is written as "<file>.partial" until then). False, with `error`
    /// set, when any write failed; `diskError` then tells a full or failing disk.
    bool Close(std::string& error, bool& diskError);

private:
    OutputFile out_;
    std::vector<std::string> paths_;
    std::vector<char> warned_;  // per path: its absence was logged
};

}  // namespace ember
