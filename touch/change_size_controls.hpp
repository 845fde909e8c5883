#pragma once
#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/callback_list.hpp"
#include "touch/ui_control.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class SceneObject;
class Slider;

/// The layout editor's size panel: its slider scales the selected control between half and twice
/// its starting size, in tenths. Opening the panel sets the slider from code, and that change must
/// not rescale anything, so two flags tell the player's moves from the code's.
class ChangeSizeControls final : public Behaviour {
public:
    static void Describe(TypeBuilder<ChangeSizeControls>& t);

    static constexpr float kSmallest = 0.5f;
    static constexpr float kLargest = 2.0f;

    Ref<Slider> sizeSlider;
    /// The four editable controls.
    Ref<SceneObject> Joystick;
    Ref<SceneObject> Attack;
    Ref<SceneObject> Jump;
    Ref<SceneObject> Collect;
    /// The tag of the control being resized (the stored "ActualButton").
    std::string tag;
    /// The control's starting x scale: the base of all resizing.
    float initialScaleX = 0;
    float newScaleX = 0;
    /// The slider position last set by code.
    float sliderValue = 0;
    /// The scale last applied.
    Vector3 newScaleVector{0, 0, 0};
    /// The next slider change comes from code.
    bool changedByCode = false;
    /// No slider change seen yet.
    bool firstUpdate = true;
    /// The layout last read (runtime state).
    std::vector<UIControl> positionDataList;

    /// Sets the slider from the selected control's record.
    void UpdateControls();
    /// Rescales the selected control from the slider (bound to the slider in the level data).
    void OnSizeSliderValueChanged();

    /// `value` to one decimal, halves to the even tenth (1.25 gives 1.2).
    static float ToTenths(float value);

    void OnStart() override;
    void OnDestroy() override;

private:
    void OnSliderValueChanged(float value);

    CallbackId listener_ = 0;
    bool listening_ = false;
};

}  // namespace ember
