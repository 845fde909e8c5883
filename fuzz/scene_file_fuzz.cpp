// Scene and prefab files: ParseSceneText and ParsePrefabText on any text. A text that reads as a
// scene is built as one (prefabs copied in, everything checked, objects made, references set);
// one that reads as a prefab is built on its own. A build without problems is made live, copied
// and run for a few frames with the runtime's systems, so field values from the file reach
// physics, animators, particles, audio and the UI. The same text is also read as the scene list.
//
// The data root holds the prefabs and assets of WriteGameFixtures (fuzz_fixtures.hpp), so a
// scene may instance prefabs, load assets and name a map ("levels/...") using the tile set there.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_data_root.hpp"
#include "fuzz/fuzz_fixtures.hpp"
#include "fuzz/fuzz_runtime.hpp"
#include "platform/scene/prefab_library.hpp"
#include "platform/scene/scene_file_build.hpp"
#include "platform/scene/scene_list.hpp"

namespace ember::fuzz {
namespace {

const FuzzDataRoot& Data() {
    static const FuzzDataRoot root("scene_file");
    static const bool written = (WriteGameFixtures(root), true);
    (void)written;
    return root;
}

std::filesystem::path UserFolder() { return Data().Root().parent_path() / "user"; }

constexpr int kFrames = 4;
// The fuzzed prefab's name; its file exists only while it is built.
constexpr std::string_view kInputPrefab = "fuzz/Input";

void BuildScene(const std::filesystem::path& file) {
    FuzzRuntime runtime(Data().Root(), UserFolder());
    auto prefabs = std::make_shared<PrefabLibrary>(Data().Root());
    auto build = SceneFileBuild::ForScene(runtime.GetWorld(), runtime.Context(), prefabs, file);
    runtime.BuildAndRun(*build, kFrames);
}

void BuildPrefab(std::string_view text) {
    const std::string file = "prefabs/" + std::string(kInputPrefab) + ".prefab.json";
    Data().Write(file, text);
    {
        FuzzRuntime runtime(Data().Root(), UserFolder());
        auto prefabs = std::make_shared<PrefabLibrary>(Data().Root());
        auto build =
            SceneFileBuild::ForPrefab(runtime.GetWorld(), runtime.Context(), prefabs, std::string(kInputPrefab));
        runtime.BuildAndRun(*build, kFrames);
    }
    Data().Remove(file);
}

bool Parsed(SceneDefinition (*parse)(std::string_view, std::string, std::vector<std::string>&),
            std::string_view text) {
    std::vector<std::string> errors;
    parse(text, "data/fuzz.json", errors);
    return errors.empty();
}

}  // namespace
}  // namespace ember::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ember;
    using namespace ember::fuzz;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::filesystem::path file = Data().Write("scenes/Fuzz.scene.json", text);
    std::string listError;
    // Problems are reported, never swallowed: a refusal without a message is a fault.
    if (!SceneList::Load(file, listError) && listError.empty()) std::abort();
    if (Parsed(ParseSceneText, text)) BuildScene(file);
    if (Parsed(ParsePrefabText, text)) BuildPrefab(text);
    return 0;
}
