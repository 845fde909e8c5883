#include "app/sandbox_scenes.hpp"

#include "app/sandbox_probe.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/scene/scene_build.hpp"

namespace ember {

namespace {

/// A probe moving over a floor, and a switched-off object: enough for frames, the log, the store
/// and every part of a report.
void BuildSandbox(SceneStage& stage) {
    SceneObject& root = stage.CreateObject("Sandbox");
    SceneObject& ground = stage.CreateObject("Ground", &root);
    ground.SetTag("Ground");
    ground.SetLayer(8);
    ground.GetTransform().SetLocalPosition({0, -2, 0});
    ground.GetTransform().SetLocalScale({10, 1, 1});

    SceneObject& probe = stage.CreateObject("Probe", &root);
    probe.SetTag("Player");
    SandboxProbe& motion = probe.AddComponent<SandboxProbe>();
    motion.anchor = ground;

    SceneObject& hidden = stage.CreateObject("Hidden", &root);
    hidden.GetTransform().SetLocalEulerAngles({0, 0, 90});
    hidden.SetActive(false);
}

}  // namespace

void AddSandboxScenes(CodeSceneSource& source) {
    source.Add("Sandbox", &BuildSandbox);
}

}  // namespace ember
