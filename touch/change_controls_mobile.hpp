#pragma once
#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/pointer_receiver.hpp"
#include "touch/ui_control.hpp"

namespace ember {

template <class T>
class TypeBuilder;
class SceneObject;
class Rectangle;

/// One editable control of the layout editor: takes its placement from the layout file, follows
/// drags within bounds worked out from its size and its parent's rectangle, and opens the size
/// panel when tapped.
class ChangeControlsMobile final : public Behaviour, public PointerReceiver {
public:
    static void Describe(TypeBuilder<ChangeControlsMobile>& t);

    /// The control's own rectangle, set at start.
    Ref<Rectangle> buttonRectTransform;
    /// From pointer down on the control to pointer up; dragging does not depend on it.
    bool isDragging = false;
    /// The parent's rectangle, set at start; none when the parent has none.
    Ref<Rectangle> parentRectTransform;
    /// The size panel, holding a ChangeSizeControls.
    Ref<SceneObject> panelUI;
    /// The layout last read (runtime state).
    std::vector<UIControl> positionDataList;
    /// The control's own tag, read when the layout is applied.
    std::string actualButtonTag;

    /// Places the control from the layout file.
    void UpdateControls();
    /// Opens the size panel for this control.
    void OnButtonClick();

    void OnStart() override;
    void OnPress(const PointerInfo& info) override;
    void OnRelease(const PointerInfo& info) override;
    void OnDragMove(const PointerInfo& info) override;
};

}  // namespace ember
