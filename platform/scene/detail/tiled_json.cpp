#include "platform/scene/detail/tiled_json.hpp"

#include <fstream>

namespace ember::detail {
namespace {

// Values of a map outside its tile data: a few thousand in a real level.
constexpr std::size_t kMaxValues = 1'000'000;

const DataReadOptions& TiledOptions() {
    static const DataReadOptions options{true, kMaxTiledCells, kMaxValues};
    return options;
}

std::string Detail(const std::optional<DataProblem>& problem) { return problem ? problem->Detail() : ""; }

// Tiled saves a map in XML when "JSON map files" was not chosen, whatever the file's name.
bool StartsLikeXml(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char head[64] = {};
    in.read(head, sizeof head);
    std::string_view text(head, static_cast<std::size_t>(in.gcount()));
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    while (!text.empty() && (text.front() == ' ' || text.front() == '\n' || text.front() == '\r' || text.front() == '\t'))
        text.remove_prefix(1);
    return text.starts_with('<');
}

}  // namespace

std::string ParseTiledJson(std::string_view text, TiledDocument& out) {
    return Detail(ParseData(text, "", out, TiledOptions()));
}

std::string ReadTiledJsonFile(const std::filesystem::path& file, TiledDocument& out) {
    std::string problem = Detail(ReadDataFile(file, "", out, TiledOptions()));
    if (!problem.empty() && StartsLikeXml(file)) {
        return "this is Tiled's XML form (TMX), not JSON: open it in Tiled and save it again with "
               "File > Save As, choosing \"JSON map files (*.tmj *.json)\" (tile sets: \"JSON tileset files "
               "(*.tsj *.json)\", templates: \"JSON template files (*.tj)\")";
    }
    return problem;
}

}  // namespace ember::detail
