/*
 * Turns the state of chosen objects into one line of JSON per frame and passes it to an output
 * file. Open sets the paths and the file, WriteFrame adds a line per call, and Close commits the
 * result.
 */
#include "app/trace_writer.hpp"

#include "app/report_json.hpp"
#include "platform/core/world.hpp"
#include "platform/system/log.hpp"

namespace ember {

bool TraceWriter::Open(const std::filesystem::path& file, std::vector<std::string> paths,
                       std::string& error) {
    paths_ = std::move(paths);
    // One flag per path, at the same index; a new trace starts with all warnings due again.
    warned_.assign(paths_.size(), 0);
    if (out_.Open(file, error)) return true;
    error = file.string() + ": the trace cannot be written (" + error + ")";
    return false;
}

void TraceWriter::WriteFrame(const World& world, const ReportSources& sources) {
    if (!out_.IsOpen()) return;
    Json objects = Json::array();
    if (paths_.empty()) {
        world.ForEachObject([&](SceneObject& object) {
            objects.push_back(ObjectJson(object, sources));
            return true;
        });
    }
    for (std::size_t i = 0; i < paths_.size(); ++i) {
        // Paths are looked up anew each frame, so an object created later joins the trace from
        // then on.
        if (const SceneObject* object = world.FindByPath(paths_[i])) {
            objects.push_back(ObjectJson(*object, sources));
        } else if (!warned_[i]) {
            warned_[i] = 1;
            world.GetLog().Warning("--trace-objects: no object at \"" + paths_[i] +
                                   "\"; it is left out of the trace");
        }
    }
    Json line = {{"frame", world.Clock().FrameCount()},
                 {"time", DoubleJson(world.Clock().GameTime())},
                 {"objects", std::move(objects)}};
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
    out_.Write(line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
}

bool TraceWriter::Close(std::string& error, bool& diskError) {
    diskError = false;
    // With no trace open there is nothing to commit, which counts as success.
    if (!out_.IsOpen()) return true;
    if (out_.Commit(error, diskError)) return true;
    error = out_.Target().string() + ": writing the trace failed (" + error + ")";
    return false;
}

}  // namespace ember
