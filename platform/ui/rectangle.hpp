#pragma once
#include <array>
#include <optional>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/ui/rect_area.hpp"

namespace ember {

template <class T>
class TypeBuilder;

enum class RectAxis { Horizontal, Vertical };

/// The layout rectangle of a widget, beside its object's Transform. Its size follows the parent's
/// rectangle: size = (anchorMax - anchorMin) * parent size + sizeOffset. Its pivot sits at the
/// anchor point (anchorMin and anchorMax blended by the pivot) plus the anchored position; that
/// place is the Transform's local position, so the two are kept equal both ways: setting the
/// anchored position moves the Transform, and moving the Transform (SetLocalPosition, SetPosition)
/// changes the anchored position the next time it is read. The Transform's local scale scales the
/// rectangle on screen but not its layout size. Rotation is drawn but not part of layout.
/// Anchors and pivot are fractions of the parent's and the own rectangle (0 left/bottom, 1
/// right/top); a rectangle without a rectangle above it lays out against a zero-sized parent.
class Rectangle final : public Component {
public:
    static void Describe(TypeBuilder<Rectangle>& t);

    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot_; }
    /// Moves the rectangle around its anchored position (which stays as it is).
    void SetPivot(Vector2 pivot);
    /// What is added to the anchors' span to give the size, in the parent's units.
    Vector2 SizeOffset() const { return sizeOffset_; }
    void SetSizeOffset(Vector2 offset);
    /// The pivot's offset from the anchor point, in the parent's units.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    /// The rectangle in its own space, whose origin is the pivot: x = -pivot.x * width, so the
    /// lower-left corner is negative unless the pivot is at the lower-left corner.
    RectArea Area() const;
    Vector2 Size() const;
    /// The rectangle in the parent's space: moved to the local position and scaled by the local
    /// scale (rotation left out).
    RectArea AreaInParent() const;
    /// Sets the width or height to `size` whatever the anchors stretch, by changing sizeOffset.
    void SetSize(RectAxis axis, float size);
    /// The rectangle above this one, or nullptr.
    Rectangle* ParentRect() const;
    /// The size of the parent's rectangle; zero without one.
    Vector2 ParentSize() const;

    /// The corners through the Transform chain: bottom-left, top-left, top-right, bottom-right.
    /// Under a canvas these are screen pixels, y up, origin at the lower-left of the screen.
    std::array<Vector3, 4> WorldCorners() const;
    /// The axis-aligned box around the world corners.
    RectArea ScreenArea() const;
    /// A point of the own space (see Area) in screen pixels.
    Vector2 LocalToScreen(Vector2 local) const;
    /// A screen point in the own space; empty when the rectangle is scaled to nothing on screen.
    std::optional<Vector2> ScreenToLocal(Vector2 screen) const;
    bool ContainsScreenPoint(Vector2 screen) const;

    void OnCreate() override;

private:
    Vector2 AnchorReference() const;
    Vector2 LocalXY() const;
    void Place() const;
    void Sync() const;
    void SyncAncestors() const;
    void SyncTree() const;
    void PlaceTree() const;
    template <class Change>
    void Reshape(Change change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeOffset_{100, 100};
    // The field scene files write; Sync keeps it and the Transform's local position equal.
    mutable Vector2 anchoredPosition_{0, 0};
    mutable bool synced_ = false;
    mutable Vector2 syncedAnchored_{0, 0};
    mutable Vector2 syncedLocal_{0, 0};
};

}  // namespace ember
