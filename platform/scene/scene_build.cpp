/*
 * Collects the root objects of a scene under construction and runs code-written builders through
 * the same stepwise interface as other builds. Begin looks the builder up by name, the first Step
 * runs it whole on the stage, and Roots then lists what it made.
 */
#include "platform/scene/scene_build.hpp"

#include "platform/core/world.hpp"

namespace ember {

SceneObject& SceneStage::CreateObject(std::string name, SceneObject* parent) {
    SceneObject& object = world_.CreateStagedObject(std::move(name), parent);
    if (!parent) roots_.push_back(&object);
    return object;
}

namespace {

class CodeSceneBuild final : public SceneBuild {
public:
    CodeSceneBuild(World& world, const CodeSceneSource::Builder& builder) : stage_(world), builder_(builder) {}
    float Step() override {
        // The flag keeps a further Step from staging every object twice.
        if (!built_) builder_(stage_);
        built_ = true;
        return 1.0f;
    }
    const std::vector<SceneObject*>& Roots() const override { return stage_.Roots(); }
    const std::vector<std::string>& Errors() const override { return errors_; }

private:
    SceneStage stage_;
    // Refers into the source's map, so the source must outlive the build.
    const CodeSceneSource::Builder& builder_;
    std::vector<std::string> errors_;
    bool built_ = false;
};

}  // namespace

std::unique_ptr<SceneBuild> CodeSceneSource::Begin(World& world, std::string_view name) {
    auto it = builders_.find(name);
    if (it == builders_.end()) return nullptr;
    return std::make_unique<CodeSceneBuild>(world, it->second);
}

}  // namespace ember
