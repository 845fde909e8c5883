#include "app/game_runtime.hpp"

namespace ember {

GameRuntime::GameRuntime(Log& log, const RuntimeSettings& settings, SceneList scenes)
    : settings_(settings),
      store_(settings.dataDir, log),
      random_(settings.seed),
      world_(log),
      sceneSources_(settings.dataRoot),
      scenes_(world_, std::move(scenes)),
      storeCommit_(store_) {
    if (settings.platform) platform_.Override(*settings.platform);

    world_.Provide<Store>(store_);
    world_.Provide<Random>(random_);
    world_.Provide<PlatformIdentity>(platform_);
    world_.Provide<SceneManager>(scenes_);
    sceneSources_.AttachTo(scenes_);

    // The frame systems, in the order the world calls them within each step.
    world_.AddSystem(input_);
    world_.AddSystem(scenes_);
    // Physics, animators and audio are added here as they arrive; each also fills its part of
    // reportSources_ (audio: sounds; physics: velocity) and the input system sets input_'s consumer.
    world_.AddSystem(storeCommit_);
}

}  // namespace ember
