#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

class SceneObject;
class World;

/// Where a scene's objects are made while it is built: staged objects get no calls until the
/// whole scene exists and replaces the current one.
class SceneStage final {
public:
    explicit SceneStage(World& world) : world_(world) {}
    /// A staged object; a root of the scene unless `parent` is given.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    World& GetWorld() const { return world_; }
    const std::vector<SceneObject*>& Roots() const { return roots_; }
    /// Records a staged root made elsewhere (a prefab copied into the scene).
    void AddRoot(SceneObject& root) { roots_.push_back(&root); }

private:
    World& world_;
    std::vector<SceneObject*> roots_;
};

/// Builds one scene, a piece at a time so an asynchronous load can spread it over frames.
class SceneBuild {
public:
    virtual ~SceneBuild() = default;
    /// Does one piece of the work; returns the fraction done, 1 once every object is staged.
    virtual float Step() = 0;
    /// The staged roots, in scene order, once Step has returned 1.
    virtual const std::vector<SceneObject*>& Roots() const = 0;
    /// Every problem found, each naming the file, the object path and the field. A scene with
    /// any problem does not start.
    virtual const std::vector<std::string>& Errors() const = 0;
};

/// Something that can build scenes by name (scene files; scenes written in code).
class SceneSource {
public:
    virtual ~SceneSource() = default;
    /// A build of scene `name` into `world`, or nullptr when this source has no such scene.
    virtual std::unique_ptr<SceneBuild> Begin(World& world, std::string_view name) = 0;
};

/// Scenes written in code: tests and sandboxes build their objects on a stage in one go.
class CodeSceneSource final : public SceneSource {
public:
    using Builder = std::function<void(SceneStage&)>;
    void Add(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }
    std::unique_ptr<SceneBuild> Begin(World& world, std::string_view name) override;

private:
    std::map<std::string, Builder, std::less<>> builders_;
};

}  // namespace ember
