#include "app/sandbox_scenes.hpp"

#include "app/sandbox_probe.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/scene/scene_build.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rectangle.hpp"
#include "platform/ui/touch_button.hpp"
#include "touch/show_on_mobile.hpp"
#include "touch/start_controlers.hpp"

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

/// The four on-screen controls as a level has them: shown only on phones, placed from save.json.
/// The buttons sit on the lower-right corner, the stick on the lower-left.
void BuildTouchControls(SceneStage& stage) {
    SceneObject& canvasObject = stage.CreateObject("TouchControls");
    canvasObject.AddComponent<Rectangle>();
    canvasObject.AddComponent<Canvas>();
    canvasObject.AddComponent<ShowOnMobile>();
    struct Control {
        const char* tag;
        const char* action;
    };
    for (const Control& control : {Control{"Jump", "jump"}, Control{"Attack", "attack"},
                                   Control{"Collect", "collect"}, Control{"Joystick", nullptr}}) {
        SceneObject& object = stage.CreateObject(control.tag, &canvasObject);
        object.SetTag(control.tag);
        Rectangle& rect = object.AddComponent<Rectangle>();
        const Vector2 corner = control.action ? Vector2(1, 0) : Vector2(0, 0);
        rect.SetAnchors(corner, corner);
        rect.SetSizeOffset({100, 100});
        rect.SetAnchoredPosition(control.action ? Vector2(-100, 100) : Vector2(150, 150));
        if (control.action) object.AddComponent<TouchButton>().action = control.action;
        object.AddComponent<StartControlers>();
    }
}

}  // namespace

void AddSandboxScenes(CodeSceneSource& source) {
    source.Add("Sandbox", [](SceneStage& stage) {
        BuildSandbox(stage);
        BuildTouchControls(stage);
    });
}

}  // namespace ember
