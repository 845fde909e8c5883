/*
 * Sets up and tears down one game level for the benchmarks. The constructor empties the temporary
 * folder, reads the scene list, creates the runtime, stores the difficulty and only then loads the
 * scene. Without a scene list the runtime stays null, so callers must check Problem() before they
 * use Run, Runtime or GetWorld.
 */
#include "shipped_level.hpp"

#include <cstdlib>
#include <optional>

#include "platform/core/world.hpp"
#include "platform/scene/scene_list.hpp"
#include "platform/store/store.hpp"

namespace ember::bench {

std::filesystem::path ShippedData() {
    const char* root = std::getenv("EMBERLINE_SOURCE_DIR");
    return std::filesystem::path(root ? root : EMBERLINE_SOURCE_ROOT) / "data";
}

ShippedLevel::ShippedLevel(const std::string& scene)
    : user_(std::filesystem::temp_directory_path() / ("emberline-bench-" + scene)) {
    std::filesystem::remove_all(user_);
    log_.SetEcho(false);
    std::optional<SceneList> scenes = SceneList::LoadGame(ShippedData(), problem_);
    if (!scenes) return;
    runtime_ = std::make_unique<GameRuntime>(log_, RuntimeSettings{ShippedData(), user_, 1, {}}, std::move(*scenes));
    runtime_->GetStore().SetInt("dificulty", 2);
    if (!runtime_->Scenes().LoadNow(scene)) problem_ = "scene " + scene + " did not load";
}

ShippedLevel::~ShippedLevel() {
    // The runtime goes first, so its store is gone before the folder is deleted.
    runtime_.reset();
    std::filesystem::remove_all(user_);
}

void ShippedLevel::Run(int frames) {
    for (int i = 0; i < frames; ++i) runtime_->GetWorld().RunFrame(kFrame);
}

}  // namespace ember::bench
