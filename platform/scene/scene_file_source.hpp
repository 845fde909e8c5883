#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/scene/prefab_library.hpp"
#include "platform/scene/scene_build.hpp"
#include "platform/scene/scene_file.hpp"

namespace ember {

/// Scenes from files: scene "1Game" is <data root>/scenes/1Game.scene.json. Prefab files are read
/// once and kept for later loads.
class FileSceneSource final : public SceneSource {
public:
    explicit FileSceneSource(SceneFileContext context);

    /// A build of scene `name`, or nullptr when it has no file (another source may have it).
    std::unique_ptr<SceneBuild> Begin(World& world, std::string_view name) override;

    /// Objects each step of an asynchronous load makes (at least 1).
    void SetObjectsPerStep(std::size_t count) { objectsPerStep_ = count > 0 ? count : 1; }
    /// Forgets prefab files read so far, so edited ones are read again.
    void ClearPrefabCache() { prefabs_->ClearCache(); }
    const SceneFileContext& Context() const { return context_; }
    /// The prefab files read so far, for another source that builds from the same folder.
    const std::shared_ptr<PrefabLibrary>& Prefabs() const { return prefabs_; }

private:
    SceneFileContext context_;
    std::shared_ptr<PrefabLibrary> prefabs_;  // shared with builds still running
    std::size_t objectsPerStep_;
};

}  // namespace ember
