#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/prefab_library.hpp"
#include "platform/scene/scene_build.hpp"
#include "platform/scene/scene_file.hpp"

namespace ember {

class World;
namespace detail {
struct TiledMapCells;
}

/// Builds a scene file (or a prefab file on its own) into staged objects, a piece per Step so an
/// asynchronous load spreads it over frames. The first step reads the file, copies the prefabs in
/// and checks everything; each later step makes up to ObjectsPerStep() objects; the last sets the
/// references. Building goes on after problems so that one pass reports them all; a build with
/// any problem must not be made live (the scene manager refuses it).
class SceneFileBuild final : public SceneBuild {
public:
    /// Objects one step makes unless set otherwise.
    static constexpr std::size_t kObjectsPerStep = 64;

    /// A build of the scene file at `file`.
    static std::unique_ptr<SceneFileBuild> ForScene(World& world, SceneFileContext context,
                                                    std::shared_ptr<PrefabLibrary> prefabs,
                                                    std::filesystem::path file);
    /// A build of a scene made in memory (a level composed from its line of the level list):
    /// the same as a scene file's, with `definition->file` naming the file its objects came from.
    static std::unique_ptr<SceneFileBuild> ForDefinition(World& world, SceneFileContext context,
                                                         std::shared_ptr<PrefabLibrary> prefabs,
                                                         std::shared_ptr<SceneDefinition> definition);
    /// A build of prefab `name` alone, its root the only root (checking a prefab file; tools).
    static std::unique_ptr<SceneFileBuild> ForPrefab(World& world, SceneFileContext context,
                                                     std::shared_ptr<PrefabLibrary> prefabs,
                                                     std::string name);
    /// A build of a Tiled map alone (data-relative `mapPath`, "levels/1.tmj"), its root object
    /// "Level" the only root (checking a map; tools, benchmarks).
    static std::unique_ptr<SceneFileBuild> ForMap(World& world, SceneFileContext context,
                                                  std::shared_ptr<PrefabLibrary> prefabs,
                                                  std::string mapPath);
    ~SceneFileBuild() override;

    /// At least 1.
    void SetObjectsPerStep(std::size_t count) { objectsPerStep_ = count > 0 ? count : 1; }
    std::size_t ObjectsPerStep() const { return objectsPerStep_; }

    float Step() override;
    const std::vector<SceneObject*>& Roots() const override;
    const std::vector<std::string>& Errors() const override { return errors_; }
    /// The number of objects the build makes, known after the first step.
    std::size_t ObjectCount() const;

private:
    struct Work;
    SceneFileBuild(World& world, SceneFileContext context, std::shared_ptr<PrefabLibrary> prefabs);
    void Prepare();
    void FrameTheMap(const std::string& frame, detail::TiledMapCells cells, const std::string& label,
                     std::vector<std::string>& found);
    void TakeErrors(std::vector<std::string>& found);
    float Progress() const;

    std::unique_ptr<Work> work_;
    std::vector<std::string> errors_;
    std::size_t objectsPerStep_ = kObjectsPerStep;
};

/// Runs a build to the end (tools, tests, checks).
void BuildToEnd(SceneBuild& build);

}  // namespace ember
