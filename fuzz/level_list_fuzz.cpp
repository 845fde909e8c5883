// The level list: LevelList::Load and the scene list it extends, on any text.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_data_root.hpp"
#include "platform/scene/level_list.hpp"
#include "platform/scene/scene_list.hpp"

namespace ember::fuzz {
namespace {

FuzzDataRoot& Data() {
    static FuzzDataRoot data("level_list");
    static const bool listed = [] {
        data.Write("scenes/scene_list.json", R"({"scenes": ["Start", "Selection"]})");
        return true;
    }();
    (void)listed;
    return data;
}

// What a line names is opened by the game: nothing it keeps may climb out of the data folder.
bool StaysInside(const std::string& path) {
    if (path.empty()) return true;
    if (path.front() == '/' || path.find('\\') != std::string::npos) return false;
    for (std::size_t start = 0; start <= path.size();) {
        std::size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace
}  // namespace ember::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ember;
    using namespace ember::fuzz;
    Data().Write(LevelList::kFile, std::string_view(reinterpret_cast<const char*>(data), size));
    std::vector<std::string> problems;
    const LevelList levels = LevelList::Load(Data().Root(), problems);
    for (const LevelEntry& level : levels.Levels()) {
        if (!StaysInside(level.map) || !StaysInside(level.music) || !StaysInside(level.furniture)) std::abort();
        if (level.scene != std::to_string(level.number) + "Game") std::abort();
    }
    std::string error;
    std::optional<SceneList> list = SceneList::LoadGame(Data().Root(), error);
    if (!list || list->Size() < 2) std::abort();  // the menu scenes stay whatever the level list holds
    return 0;
}
