/*
 * Plays one build inside a complete runtime with a muted log. The constructor empties the store
 * folder before the runtime opens on it; BuildAndRun then takes the build through to live objects
 * and steps the world.
 */
#include "fuzz/fuzz_runtime.hpp"

#include "app/game_runtime.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/layer_settings.hpp"
#include "platform/scene/scene_build.hpp"
#include "platform/scene/scene_file_build.hpp"

namespace ember::fuzz {
namespace {

std::filesystem::path Emptied(const std::filesystem::path& folder) {
    std::error_code ignored;
    // A failed removal is passed over, but create_directories gets no error code and throws if the
    // folder cannot be made.
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

FuzzRuntime::FuzzRuntime(const std::filesystem::path& dataRoot, const std::filesystem::path& userFolder)
    : dataRoot_(dataRoot) {
    log_.SetEcho(false);
    RuntimeSettings settings;
    settings.dataRoot = dataRoot;
    settings.dataDir = Emptied(userFolder);
    runtime_ = std::make_unique<GameRuntime>(log_, settings, SceneList({"Fuzz"}));
}

FuzzRuntime::~FuzzRuntime() {
    // The scene goes while every service its objects talk to on the way out still exists.
    runtime_->GetWorld().ClearScene();
}

World& FuzzRuntime::GetWorld() { return runtime_->GetWorld(); }

SceneFileContext FuzzRuntime::Context() {
    return {dataRoot_, nullptr, nullptr, LayerLookupOf(runtime_->Physics())};
}

std::vector<std::string> FuzzRuntime::BuildAndRun(SceneBuild& build, int frames) {
    BuildToEnd(build);
    if (!build.Errors().empty()) return build.Errors();
    World& world = GetWorld();
    std::vector<SceneObject*> roots = build.Roots();
    world.MakeLive(roots);
    // A build can succeed with no roots, and front() on an empty vector is undefined.
    if (!roots.empty()) world.Clone(*roots.front());
    const double lengths[] = {1.0 / 60, 0.02, 1.0 / 3, 1.0 / 60};
    // Lengths repeat after four frames: i = 2 is the long 1/3 s frame, i = 4 takes 1/60 s again.
    for (int i = 0; i < frames; ++i) world.RunFrame(lengths[i % std::size(lengths)]);
    return build.Errors();
}

}  // namespace ember::fuzz
