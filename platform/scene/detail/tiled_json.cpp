#include "platform/scene/detail/tiled_json.hpp"

namespace ember::detail {
namespace {

// Values of a map outside its tile data: a few thousand in a real level.
constexpr std::size_t kMaxValues = 1'000'000;

const DataReadOptions& TiledOptions() {
    static const DataReadOptions options{true, kMaxTiledCells, kMaxValues};
    return options;
}

std::string Detail(const std::optional<DataProblem>& problem) { return problem ? problem->Detail() : ""; }

}  // namespace

std::string ParseTiledJson(std::string_view text, TiledDocument& out) {
    return Detail(ParseData(text, "", out, TiledOptions()));
}

std::string ReadTiledJsonFile(const std::filesystem::path& file, TiledDocument& out) {
    return Detail(ReadDataFile(file, "", out, TiledOptions()));
}

}  // namespace ember::detail
