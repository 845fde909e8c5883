/*
 * Holds the opacity and the hand as two fields and keeps the slider, the fade and the label in
 * step with them. Starting, mirroring and resetting change the fields first and then call Show,
 * while a slider move goes the other way, from the widget into the field. The file is read once at
 * start and written only by Save.
 */
#include "touch/touch_layout_options.hpp"

#include <array>
#include <string>

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/rectangle.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text_label.hpp"
#include "touch/touch_controls_opacity.hpp"
#include "touch/touch_options.hpp"

namespace ember {
namespace {

constexpr const char* kLeftHandedText = "touch.left_handed";
constexpr const char* kRightHandedText = "touch.right_handed";

/// Moves `control` so that its rectangle, as scaled on screen, lands on its mirror image across the
/// vertical middle of its parent. Works from the area, so it holds whatever the anchors are.
void MirrorAcrossParent(SceneObject& control) {
    Rectangle* rect = control.GetComponent<Rectangle>();
    Rectangle* parent = rect ? rect->ParentRect() : nullptr;
    // A control without a rectangle, or whose rectangle has no parent, stays where it is.
    if (!rect || !parent) return;
    const RectArea area = rect->AreaInParent();
    const float middle = parent->Area().Center().x;
    // The gap on the right becomes the gap on the left. With the middle at 400, a control at x 100
    // and 50 wide gets 800 - 150 = 650, so it shifts by 550 and its centre goes from 125 to 675,
    // still 275 from the middle.
    const float mirroredLeft = 2 * middle - (area.x + area.width);
    rect->SetAnchoredPosition(rect->AnchoredPosition() + Vector2(mirroredLeft - area.x, 0));
}

}  // namespace

void TouchLayoutOptions::Describe(TypeBuilder<TouchLayoutOptions>& t) {
    t.Field("Jump", &TouchLayoutOptions::Jump)
        .Field("Attack", &TouchLayoutOptions::Attack)
        .Field("Collect", &TouchLayoutOptions::Collect)
        .Field("JoyStick", &TouchLayoutOptions::JoyStick)
        .Field("opacitySlider", &TouchLayoutOptions::opacitySlider)
        .Field("look", &TouchLayoutOptions::look)
        .Field("handLabel", &TouchLayoutOptions::handLabel)
        .Field("opacity", &TouchLayoutOptions::opacity)
        .Field("leftHanded", &TouchLayoutOptions::leftHanded)
        .Method("OnOpacityChanged", &TouchLayoutOptions::OnOpacityChanged)
        .Method("Mirror", &TouchLayoutOptions::Mirror)
        .Method("Save", &TouchLayoutOptions::Save)
        .Method("ResetOptions", &TouchLayoutOptions::ResetOptions);
}

void TouchLayoutOptions::OnStart() {
    const TouchOptions saved = LoadTouchOptions(GetWorld());
    opacity = saved.opacity;
    leftHanded = saved.leftHanded;
    // The range goes in before Show sets the value, so the value is placed against the final
    // limits.
    if (Slider* slider = opacitySlider.Get()) {
        slider->SetMinValue(TouchOptions::kMinOpacity);
        slider->SetMaxValue(TouchOptions::kMaxOpacity);
    }
    Show();
}

void TouchLayoutOptions::Show() {
    // Set silently, so that showing a value is not taken for a change made by the player.
    if (Slider* slider = opacitySlider.Get()) slider->SetValueSilently(opacity);
    if (TouchControlsOpacity* fade = look.Get()) fade->Apply(opacity);
    if (TextLabel* label = handLabel.Get()) {
        // The English text stands when there is no string table to take the id from.
        label->SetText(leftHanded ? "Left-handed" : "Right-handed");
        label->SetTextId(leftHanded ? kLeftHandedText : kRightHandedText);
    }
}

void TouchLayoutOptions::OnOpacityChanged() {
    if (Slider* slider = opacitySlider.Get()) opacity = slider->Value();
    if (TouchControlsOpacity* fade = look.Get()) fade->Apply(opacity);
    // Apply holds the value to the options' range, so the field takes back what is really shown:
    // 0.1 becomes 0.25. Without a fade the slider's own value stands.
    if (TouchControlsOpacity* fade = look.Get()) opacity = fade->opacity;
}

void TouchLayoutOptions::Mirror() {
    for (SceneObject* control : std::array{Jump.Get(), Attack.Get(), Collect.Get(), JoyStick.Get()}) {
        if (control) MirrorAcrossParent(*control);
    }
    // Flipped rather than worked out from positions, so it changes even when no control was there
    // to move. A second call brings both controls and hand back.
    leftHanded = !leftHanded;
    Show();
}

void TouchLayoutOptions::Save() {
    std::string error;
    if (!SaveTouchOptions(GetWorld(), TouchOptions{opacity, leftHanded}, error)) {
        GetWorld().GetLog().Error("the touch-control opacity and hand were not saved: " + error);
    }
}

void TouchLayoutOptions::ResetOptions() {
    opacity = TouchOptions::kDefaultOpacity;
    leftHanded = false;
    Show();
}

EMBER_REGISTER_COMPONENT(TouchLayoutOptions);

}  // namespace ember
