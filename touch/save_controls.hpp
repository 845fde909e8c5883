#pragma once
#include <string_view>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "touch/ui_control.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class SceneObject;

/// The layout editor's save and reset buttons. Saving writes each editable control's anchored
/// position and scale into its record (the starting values stay) and moves the scene's live
/// controls at once; resetting puts the editable controls back at their starting values and writes
/// nothing until the next save.
class SaveControls final : public Behaviour {
public:
    static void Describe(TypeBuilder<SaveControls>& t);

    /// The scene without live controls: saving there moves nothing but the editable copies.
    static constexpr std::string_view kSceneWithoutLiveControls = "Start";

    /// The layout last read (runtime state).
    std::vector<UIControl> controlDataList;
    /// The editable controls of the editor.
    Ref<SceneObject> Jump;
    Ref<SceneObject> Attack;
    Ref<SceneObject> Collect;
    Ref<SceneObject> JoyStick;
    /// The live controls of the current scene, placed by record position 0 to 3.
    Ref<SceneObject> JumpMap;
    Ref<SceneObject> AttackMap;
    Ref<SceneObject> CollectMap;
    Ref<SceneObject> JoyStickMap;
    /// Shown once a save has been written.
    Ref<SceneObject> PanelSave;

    void SaveControl();
    /// Places the live controls from the layout last read.
    void UpdateControls();
    void ResetControls();

private:
    /// Reads the file, stores `control`'s placement in the record of `tag` (appending one when
    /// there is none) and writes the file back. False when the file could not be read or written.
    bool UpdateControlData(SceneObject* control, std::string_view tag);
    void ResetObjectTransform(SceneObject* control, const UIControl& record);
};

}  // namespace ember
