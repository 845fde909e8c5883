#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class SceneObject;
class Slider;
class TextLabel;
class TouchControlsOpacity;

/// The layout editor's options beside the placement: the opacity slider and the left-hand mirror.
/// Both show on the editable controls at once and reach touch_options.json only through Save,
/// like the placement reaches save.json only through the save button.
class TouchLayoutOptions final : public Behaviour {
public:
    static void Describe(TypeBuilder<TouchLayoutOptions>& t);

    /// The four editable controls, mirrored together.
    Ref<SceneObject> Jump;
    Ref<SceneObject> Attack;
    Ref<SceneObject> Collect;
    Ref<SceneObject> JoyStick;
    /// The opacity slider; its range is set on start.
    Ref<Slider> opacitySlider;
    /// Fades the editable controls.
    Ref<TouchControlsOpacity> look;
    /// Names the hand the layout is set for.
    Ref<TextLabel> handLabel;

    /// What the screen shows now; saved by Save.
    float opacity = 0.8f;
    bool leftHanded = false;

    /// Bound to the opacity slider's change: fades the editable controls to its value.
    void OnOpacityChanged();
    /// Moves every editable control to its mirror image across the middle of the screen (the stick
    /// to the right thumb, the buttons to the left) and flips the hand.
    void Mirror();
    /// Writes the opacity and the hand; a failure is logged.
    void Save();
    /// Back to the default opacity and the right hand, on screen only (with the placement's reset).
    void ResetOptions();

    void OnStart() override;

private:
    void Show();
};

}  // namespace ember
