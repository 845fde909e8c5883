/*
 * Turns a slider into a uniform scale for whichever control was tapped last. UpdateControls takes
 * the selected tag from the Store, loads that control's record and moves the slider to match. A
 * slider change concerns two handlers: OnSizeSliderValueChanged applies the scale, and the
 * listener added at start keeps the flags changedByCode and firstUpdate. Scaling is skipped while
 * changedByCode is set, so the code's own slider moves don't resize anything. Only the live
 * transform is changed; the layout file is read here but not written.
 */
#include "touch/change_size_controls.hpp"

#include <cmath>

#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/store/store.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/slider.hpp"
#include "save/store_keys.hpp"
#include "touch/control_layout_file.hpp"

namespace ember {

// OnSliderValueChanged is not registered here because OnStart attaches it in code.
void ChangeSizeControls::Describe(TypeBuilder<ChangeSizeControls>& t) {
    t.Field("sizeSlider", &ChangeSizeControls::sizeSlider)
        .Field("Joystick", &ChangeSizeControls::Joystick)
        .Field("Attack", &ChangeSizeControls::Attack)
        .Field("Jump", &ChangeSizeControls::Jump)
        .Field("Collect", &ChangeSizeControls::Collect)
        .Field("tag", &ChangeSizeControls::tag)
        .Field("initialScaleX", &ChangeSizeControls::initialScaleX)
        .Field("newScaleX", &ChangeSizeControls::newScaleX)
        .Field("sliderValue", &ChangeSizeControls::sliderValue)
        .Field("newScaleVector", &ChangeSizeControls::newScaleVector)
        .Field("changedByCode", &ChangeSizeControls::changedByCode)
        .Field("firstUpdate", &ChangeSizeControls::firstUpdate)
        .Method("UpdateControls", &ChangeSizeControls::UpdateControls)
        .Method("OnSizeSliderValueChanged", &ChangeSizeControls::OnSizeSliderValueChanged);
}

float ChangeSizeControls::ToTenths(float value) {
    // nearbyint rounds in the current mode, which is to nearest with ties to even.
    return static_cast<float>(std::nearbyint(value * 10.0f)) / 10.0f;
}

void ChangeSizeControls::OnStart() {
    Slider* slider = sizeSlider.Get();
    if (!slider) return;
    // The range is set before the listener is added, so a change raised while setting it doesn't
    // reach the listener and use up firstUpdate.
    slider->SetMinValue(kSmallest);
    slider->SetMaxValue(kLargest);
    listener_ = slider->onChange.Add([this](float value) { OnSliderValueChanged(value); });
    listening_ = true;
}

void ChangeSizeControls::OnDestroy() {
    // The callback captures this, so it has to be removed before the component goes away. The
    // slider may already be gone by then, hence the second check.
    if (listening_ && sizeSlider) sizeSlider->onChange.Remove(listener_);
    listening_ = false;
}

void ChangeSizeControls::UpdateControls() {
    if (!firstUpdate) changedByCode = true;
    const Store* store = GetWorld().Find<Store>();
    tag = store ? store->GetString(keys::kActualButton) : std::string();
    ControlLayoutFile file(GetWorld());
    // A failed read leaves the earlier records in the list, and the lookup below then works on
    // those.
    if (file.Exists()) file.Read(positionDataList);
    const UIControl* record = FindControl(positionDataList, tag);
    if (!record) return;
    initialScaleX = record->scaleX;
    // For example, scaleX 2 with newScaleX 2 gives 1.0, while scaleX 2 with newScaleX 2.6 gives
    // 1.5.
    newScaleX = record->newScaleX;
    // A resized control shows 1.5 whatever its size: the slider does not remember the position.
    sliderValue = ToTenths(initialScaleX == newScaleX ? 1.0f : 1.5f);
    // The flag must be up before SetValue, so that handlers called from within it see the change
    // as the code's own.
    changedByCode = true;
    if (Slider* slider = sizeSlider.Get()) slider->SetValue(sliderValue);
}

void ChangeSizeControls::OnSliderValueChanged(float) {
    Log& log = GetWorld().GetLog();
    if (!changedByCode || firstUpdate) {
        log.Info("El slider fue modificado por interacción del usuario.");
    } else {
        log.Info("El slider fue modificado por código.");
    }
    // Each change clears at most one flag. The first one clears only firstUpdate and leaves
    // changedByCode as it was; later ones clear changedByCode.
    if (firstUpdate) {
        firstUpdate = false;
    } else {
        changedByCode = false;
    }
}

void ChangeSizeControls::OnSizeSliderValueChanged() {
    if (changedByCode) return;
    const Store* store = GetWorld().Find<Store>();
    tag = store ? store->GetString(keys::kActualButton) : std::string();
    const Slider* slider = sizeSlider.Get();
    if (!slider) return;
    const float v = ToTenths(slider->Value());
    // Both axes grow from initialScaleX, so the control ends up with equal x and y scales. With a
    // starting scale of 2 and the slider at 1.26, v is 1.3 and the scale becomes 2.6 on both axes.
    // Working from the starting scale keeps repeated moves from compounding.
    newScaleVector = Vector3(v * initialScaleX, v * initialScaleX, 0);
    // A tag that matches none of the four gives null, and nothing is rescaled.
    SceneObject* target = tag == tags::kJump       ? Jump.Get()
                          : tag == tags::kAttack   ? Attack.Get()
                          : tag == tags::kCollect  ? Collect.Get()
                          : tag == tags::kJoystick ? Joystick.Get()
                                              : nullptr;
    if (target) target->GetTransform().SetLocalScale(newScaleVector);
}

EMBER_REGISTER_COMPONENT(ChangeSizeControls);

}  // namespace ember
