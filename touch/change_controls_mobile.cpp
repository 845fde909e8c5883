/*
 * Lets one on-screen control be placed, dragged and selected for resizing. At start it finds its
 * rectangles and then applies the record whose tag equals its own. Each drag step moves the
 * anchored position, clamps it to bounds that depend on the kind of control, and then pulls the
 * centre back inside the parent if needed. A tap passes the control's tag to the size panel
 * through the Store. Nothing here writes the layout file, so a drag changes only the live object.
 */
#include "touch/change_controls_mobile.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/rectangle.hpp"
#include "save/store_keys.hpp"
#include "touch/change_size_controls.hpp"
#include "touch/control_layout_file.hpp"
#include "touch/control_placement.hpp"
#include "touch/drag_bounds.hpp"

namespace ember {

void ChangeControlsMobile::Describe(TypeBuilder<ChangeControlsMobile>& t) {
    t.Field("buttonRectTransform", &ChangeControlsMobile::buttonRectTransform)
        .Field("isDragging", &ChangeControlsMobile::isDragging)
        .Field("parentRectTransform", &ChangeControlsMobile::parentRectTransform)
        .Field("panelUI", &ChangeControlsMobile::panelUI)
        .Field("actualButtonTag", &ChangeControlsMobile::actualButtonTag)
        .Method("UpdateControls", &ChangeControlsMobile::UpdateControls)
        .Method("OnButtonClick", &ChangeControlsMobile::OnButtonClick);
}

void ChangeControlsMobile::OnStart() {
    buttonRectTransform = GetObject().GetComponent<Rectangle>();
    // The parent is looked up through the control's own rectangle, so that one must be resolved
    // first.
    parentRectTransform = buttonRectTransform ? buttonRectTransform->ParentRect() : nullptr;
    UpdateControls();
}

void ChangeControlsMobile::UpdateControls() {
    ControlLayoutFile file(GetWorld());
    // If the read fails, positionDataList keeps what it held before. At start that is an empty
    // list, so no record is found and the control stays where the level data put it.
    if (file.Exists()) file.Read(positionDataList);
    actualButtonTag = GetObject().Tag();
    // The lookup is by tag, so the order of records doesn't matter here, and a tag without a
    // record leaves the control unchanged.
    const UIControl* record = FindControl(positionDataList, actualButtonTag);
    if (!record) return;
    PlaceControl(GetObject(), {record->newX, record->newY}, {record->newScaleX, record->newScaleY},
                 ControlPosition::Anchored, file.Label(), record->tag);
}

void ChangeControlsMobile::OnButtonClick() {
    if (!panelUI) return;
    panelUI->SetActive(true);
    // The tag must be stored before UpdateControls runs on the panel, since that method reads this
    // key to learn which control to resize. The other way round, the panel would load the
    // previously tapped control.
    if (Store* store = GetWorld().Find<Store>()) store->SetString(keys::kActualButton, actualButtonTag);
    ChangeSizeControls* size = panelUI->GetComponent<ChangeSizeControls>();
    // The component may sit on the panel itself or on one of its children; the panel's own is
    // preferred.
    if (!size) size = panelUI->GetComponentInChildren<ChangeSizeControls>();
    if (size) size->UpdateControls();
}

void ChangeControlsMobile::OnPress(const PointerInfo&) { isDragging = true; }

void ChangeControlsMobile::OnRelease(const PointerInfo&) { isDragging = false; }

void ChangeControlsMobile::OnDragMove(const PointerInfo& info) {
    Rectangle* rect = buttonRectTransform.Get();
    if (!rect) return;
    const Vector3 scale = GetTransform().LocalScale();
    DragBoundsInput input;
    // The scale is passed separately because the bounds multiply it into the size themselves.
    // Without a parent, its size and corner stay at zero.
    input.size = rect->Size();
    input.scale = {scale.x, scale.y};
    if (const Rectangle* parent = parentRectTransform.Get()) {
        input.parentSize = parent->Size();
        input.parentCorner = parent->Area().Min();
    }
    const DragBounds bounds =
        GetObject().Tag() == tags::kJoystick ? StickDragBounds(input) : ButtonDragBounds(input);
    rect->SetAnchoredPosition(bounds.Clamp(rect->AnchoredPosition() + info.delta));
    // The rectangle is measured again after the clamp, so the shift corrects the position just set
    // and not the one before the drag step.
    if (const Rectangle* parent = parentRectTransform.Get()) {
        // Anchored and local positions move together, so the shift applies to either.
        const Vector2 shift = ShiftToKeepCentreInside(rect->AreaInParent(), parent->Area());
        if (shift != Vector2(0, 0)) rect->SetAnchoredPosition(rect->AnchoredPosition() + shift);
    }
}

EMBER_REGISTER_COMPONENT(ChangeControlsMobile);

}  // namespace ember
