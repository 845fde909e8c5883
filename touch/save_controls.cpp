/*
 * Saves the edited touch layout, copies it to the controls in play and can put the editor back to
 * the original placement. SaveControl handles the four controls one after another, and each goes
 * through a full read, change and write of the layout file. Saving finds records by tag, while
 * UpdateControls and ResetControls pair them with controls by list position. All of them share
 * controlDataList, and UpdateControls relies on a save having filled it, since it reads no file
 * itself. A record keeps the original values beside the new ones, which is what makes a reset
 * possible.
 */
#include "touch/save_controls.hpp"

#include <array>
#include <charconv>
#include <string>
#include <utility>

#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/rectangle.hpp"
#include "touch/control_layout_file.hpp"
#include "touch/control_placement.hpp"

namespace ember {
namespace {

std::string ShortNumber(float value) {
    char buffer[32];
    // to_chars gives the shortest text that reads back as the same float, such as 0.1, and adds no
    // terminating zero, so the string is built up to result.ptr. The buffer has room for any float
    // in that form.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

void SaveControls::Describe(TypeBuilder<SaveControls>& t) {
    t.Field("Jump", &SaveControls::Jump)
        .Field("Attack", &SaveControls::Attack)
        .Field("Collect", &SaveControls::Collect)
        .Field("JoyStick", &SaveControls::JoyStick)
        .Field("JumpMap", &SaveControls::JumpMap)
        .Field("AttackMap", &SaveControls::AttackMap)
        .Field("CollectMap", &SaveControls::CollectMap)
        .Field("JoyStickMap", &SaveControls::JoyStickMap)
        .Field("PanelSave", &SaveControls::PanelSave)
        .Method("SaveControl", &SaveControls::SaveControl)
        .Method("UpdateControls", &SaveControls::UpdateControls)
        .Method("ResetControls", &SaveControls::ResetControls);
}

void SaveControls::SaveControl() {
    const std::array<std::pair<SceneObject*, std::string_view>, 4> controls{{
        {Jump.Get(), tags::kJump}, {Attack.Get(), tags::kAttack}, {Collect.Get(), tags::kCollect}, {JoyStick.Get(), tags::kJoystick}}};
    for (const auto& [control, tag] : controls) {
        // The first failure ends the whole save. Controls handled before it are already in the
        // file, and the live controls are not refreshed.
        if (!UpdateControlData(control, tag)) return;
    }
    const SceneManager* scenes = GetWorld().Find<SceneManager>();
    // Without a SceneManager the scene can't be told, and the live controls are refreshed as
    // usual.
    if (!scenes || scenes->ActiveSceneName() != kSceneWithoutLiveControls) UpdateControls();
}

bool SaveControls::UpdateControlData(SceneObject* control, std::string_view tag) {
    Log& log = GetWorld().GetLog();
    ControlLayoutFile file(GetWorld());
    if (!control) {
        log.Error("SaveControls \"" + GetObject().Path() + "\": no editable control set for the \"" +
                  std::string(tag) + "\" record");
        return true;  // the other controls are still saved
    }
    // Reading again for each control picks up what the previous one wrote and discards changes in
    // memory that never reached the file.
    const LayoutRead read = file.Read(controlDataList);
    if (read == LayoutRead::Missing) {
        log.Error(file.Label() + ": the file does not exist; nothing was saved (open the controls screen first)");
    }
    if (read != LayoutRead::Read) return false;
    const Transform& transform = control->GetTransform();
    const Vector3 scale = transform.LocalScale();
    if (UIControl* record = FindControl(controlDataList, tag)) {
        log.Info(ShortNumber(transform.LocalPosition().x) + "local" + std::string(tag));
        log.Info(ShortNumber(transform.Position().x) + "pos" + std::string(tag));
        const Rectangle* rect = control->GetComponent<Rectangle>();
        // The anchored position is preferred because the editor places controls by it; a control
        // without a Rectangle has only its local position to offer.
        const Vector2 anchored = rect ? rect->AnchoredPosition() : Vector2(transform.LocalPosition());
        // Only the new values change. If x is 10 and the control was dragged to 40, the record
        // keeps x = 10 beside newX = 40, and a reset goes back to 10.
        record->newX = anchored.x;
        record->newY = anchored.y;
        record->newScaleX = scale.x;
        record->newScaleY = scale.y;
    } else {
        log.Info("entramos");
        const Vector3 local = transform.LocalPosition();
        // A control without a record gets its current placement as both original and new values,
        // as there is no earlier one to return to.
        controlDataList.push_back(UIControl{std::string(tag), 0, local.x, local.y, local.x, local.y, scale.x, scale.y,
                                            scale.x, scale.y});
    }
    std::string error;
    if (!file.Write(controlDataList, true, error)) {
        // Showing "saved" over a layout that was not kept would mislead the player.
        log.Error("the touch-control layout was not saved: " + error);
        return false;
    }
    if (PanelSave) PanelSave->SetActive(true);
    return true;
}

void SaveControls::UpdateControls() {
    const std::array<SceneObject*, 4> controls{JumpMap.Get(), AttackMap.Get(), CollectMap.Get(), JoyStickMap.Get()};
    const std::string label = ControlLayoutFile(GetWorld()).Label();
    // Both limits are needed: the file may hold fewer than four records, or extra ones that have
    // no control here.
    for (std::size_t i = 0; i < controls.size() && i < controlDataList.size(); ++i) {
        if (!controls[i]) continue;
        const UIControl& record = controlDataList[i];
        PlaceControl(*controls[i], {record.newX, record.newY}, {record.newScaleX, record.newScaleY},
                     ControlPosition::Anchored, label, record.tag);
    }
}

void SaveControls::ResetControls() {
    ControlLayoutFile file(GetWorld());
    // A missing file ends the reset silently, as there are no original values to return to.
    if (!file.Exists()) return;
    if (file.Read(controlDataList) != LayoutRead::Read) return;
    const std::array<SceneObject*, 4> controls{Jump.Get(), Attack.Get(), Collect.Get(), JoyStick.Get()};
    for (std::size_t i = 0; i < controls.size() && i < controlDataList.size(); ++i) {
        // Only the objects on screen move back. The file keeps the saved layout until SaveControl
        // runs again.
        ResetObjectTransform(controls[i], controlDataList[i]);
    }
}

void SaveControls::ResetObjectTransform(SceneObject* control, const UIControl& record) {
    if (!control) return;
    // This uses the original x, y and scale, where UpdateControls uses the new ones.
    // PlaceControl's scale check applies here as well.
    PlaceControl(*control, {record.x, record.y}, {record.scaleX, record.scaleY}, ControlPosition::Anchored,
                 ControlLayoutFile(GetWorld()).Label(), record.tag);
}

EMBER_REGISTER_COMPONENT(SaveControls);

}  // namespace ember
