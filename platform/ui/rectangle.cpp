/*
 * Lays out a widget's rectangle from its anchors, pivot and size offset, and keeps its anchored
 * position equal to the Transform's local position. Sizes are computed on demand up the chain of
 * parents and do not depend on positions. Positions are reconciled lazily: Sync compares both
 * sides with the values from their last agreement to see which one changed, and Place writes the
 * Transform. Setters that change the shape go through Reshape. Screen-space queries sync the
 * ancestors as well, because LocalToWorld depends on their Transforms.
 */
#include "platform/ui/rectangle.hpp"

#include <cmath>

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"

namespace ember {

void Rectangle::Describe(TypeBuilder<Rectangle>& t) {
    t.Field("anchorMin", &Rectangle::anchorMin_)
        .Field("anchorMax", &Rectangle::anchorMax_)
        .Field("pivot", &Rectangle::pivot_)
        .Field("anchoredPosition", &Rectangle::anchoredPosition_)
        .Field("sizeOffset", &Rectangle::sizeOffset_);
}
EMBER_REGISTER_COMPONENT(Rectangle);

void Rectangle::OnCreate() {
    // The fields from the scene file decide where the object is.
    synced_ = false;
    Sync();
}

// ---- layout arithmetic ----

Rectangle* Rectangle::ParentRect() const {
    // Only the direct parent counts: an object without a Rectangle in between cuts the chain, and
    // the rectangle below it lays out against zero size.
    SceneObject* parent = GetObject().Parent();
    return parent ? parent->GetComponent<Rectangle>() : nullptr;
}

Vector2 Rectangle::ParentSize() const {
    Rectangle* parent = ParentRect();
    return parent ? parent->Size() : Vector2(0, 0);
}

// With a parent 200 wide, anchors 0 and 1 and an offset of -20 the width is 180; with equal
// anchors the offset alone is the size.
Vector2 Rectangle::Size() const { return (anchorMax_ - anchorMin_) * ParentSize() + sizeOffset_; }

RectArea Rectangle::Area() const {
    Vector2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

RectArea Rectangle::AreaInParent() const {
    RectArea own = Area();
    Vector2 scale = ToVector2(GetTransform().LocalScale());
    // With local x 0, width 100, pivot 0.5 and scale -1, the corner is 50 and the size -100; the
    // return below turns that into x -50 and width 100.
    Vector2 corner = LocalXY() + own.Min() * scale;
    Vector2 size = own.Size() * scale;
    // A negative scale mirrors the rectangle; keep the corner at the lower left.
    return {std::min(corner.x, corner.x + size.x), std::min(corner.y, corner.y + size.y), std::abs(size.x),
            std::abs(size.y)};
}

Vector2 Rectangle::AnchorReference() const {
    Rectangle* parent = ParentRect();
    if (!parent) return {0, 0};
    RectArea area = parent->Area();
    // Anchors 0 and 1 with pivot 0.25 blend to 0.25; in a parent 200 wide with a centred pivot
    // that is -100 + 50 = -50 in the parent's space.
    Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return area.Min() + anchor * area.Size();
}

// ---- keeping the anchored position and the Transform equal ----

Vector2 Rectangle::LocalXY() const {
    Sync();
    return ToVector2(GetTransform().LocalPosition());
}

void Rectangle::Place() const {
    Transform& transform = GetTransform();
    Vector3 local = transform.LocalPosition();
    Vector2 placed = AnchorReference() + anchoredPosition_;
    // Layout decides x and y only; the depth set on the Transform is kept.
    transform.SetLocalPosition({placed.x, placed.y, local.z});
    synced_ = true;
    // The next Sync compares against these copies to tell which side was written since.
    syncedAnchored_ = anchoredPosition_;
    syncedLocal_ = placed;
}

void Rectangle::Sync() const {
    Vector2 local = ToVector2(GetTransform().LocalPosition());
    // A rectangle never synced counts as written, so its fields override the Transform's first
    // position. When both sides changed, the anchored position wins too.
    bool fieldWritten = !synced_ || anchoredPosition_ != syncedAnchored_;
    if (!fieldWritten && local != syncedLocal_) {
        // Someone moved the Transform: the anchored position follows it.
        anchoredPosition_ = local - AnchorReference();
        syncedAnchored_ = anchoredPosition_;
        syncedLocal_ = local;
        return;
    }
    // Otherwise the anchored position decides, against the parent as it is now.
    Place();
}

void Rectangle::SyncAncestors() const {
    if (Rectangle* parent = ParentRect()) {
        parent->SyncAncestors();
        parent->Sync();
    }
}

void Rectangle::SyncTree() const {
    Sync();
    for (SceneObject* child : GetObject().Children()) {
        if (Rectangle* rect = child->GetComponent<Rectangle>()) rect->SyncTree();
    }
}

// Unlike SyncTree, this never reads x and y from the Transforms, so a move not yet taken in would
// be lost.
void Rectangle::PlaceTree() const {
    Place();
    for (SceneObject* child : GetObject().Children()) {
        if (Rectangle* rect = child->GetComponent<Rectangle>()) rect->PlaceTree();
    }
}

// A change of size or anchors moves the children: take in any Transform moves first, against the
// old layout, then place everything below anew.
template <class Change>
void Rectangle::Reshape(Change change) {
    SyncTree();
    change();
    PlaceTree();
}

// ---- setters ----

void Rectangle::SetAnchorMin(Vector2 anchor) {
    Reshape([&] { anchorMin_ = anchor; });
}
void Rectangle::SetAnchorMax(Vector2 anchor) {
    Reshape([&] { anchorMax_ = anchor; });
}
void Rectangle::SetAnchors(Vector2 min, Vector2 max) {
    Reshape([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}
void Rectangle::SetPivot(Vector2 pivot) {
    Reshape([&] { pivot_ = pivot; });
}
void Rectangle::SetSizeOffset(Vector2 offset) {
    Reshape([&] { sizeOffset_ = offset; });
}

void Rectangle::SetSize(RectAxis axis, float size) {
    int i = axis == RectAxis::Horizontal ? 0 : 1;
    Vector2 offset = sizeOffset_;
    // Solves the size formula for the offset: for a width of 150 in a parent 200 wide with anchors
    // 0 and 1, the offset is 150 - 200 = -50.
    offset[i] = size - ParentSize()[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeOffset(offset);
}

Vector2 Rectangle::AnchoredPosition() const {
    Sync();
    return anchoredPosition_;
}

void Rectangle::SetAnchoredPosition(Vector2 position) {
    anchoredPosition_ = position;
    // Placed without a Sync first, so the new position overrides a Transform move in x or y that
    // was not yet read.
    Place();
}

// ---- screen space ----

std::array<Vector3, 4> Rectangle::WorldCorners() const {
    SyncAncestors();
    Sync();
    RectArea area = Area();
    glm::mat4 toWorld = GetTransform().LocalToWorld();
    auto corner = [&](float x, float y) { return Vector3(toWorld * glm::vec4(x, y, 0, 1)); };
    Vector2 min = area.Min();
    Vector2 max = area.Max();
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

RectArea Rectangle::ScreenArea() const {
    std::array<Vector3, 4> corners = WorldCorners();
    Vector2 min = ToVector2(corners[0]);
    Vector2 max = min;
    // Rotation or a negative scale can make any corner the extreme one, so all are compared.
    for (const Vector3& corner : corners) {
        min = glm::min(min, ToVector2(corner));
        max = glm::max(max, ToVector2(corner));
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

Vector2 Rectangle::LocalToScreen(Vector2 local) const {
    SyncAncestors();
    Sync();
    return ToVector2(Vector3(GetTransform().LocalToWorld() * glm::vec4(local, 0, 1)));
}

std::optional<Vector2> Rectangle::ScreenToLocal(Vector2 screen) const {
    SyncAncestors();
    Sync();
    // Only the plane z = 0 matters, so invert the 2D part: a zero z scale (which touch-control
    // layouts write) must not make the point unreachable.
    glm::mat4 m = GetTransform().LocalToWorld();
    // The pair a, b is where the local x axis goes on screen, and c, d is the same for the y axis.
    float a = m[0][0], b = m[0][1], c = m[1][0], d = m[1][1];
    float det = a * d - b * c;
    // Near zero the rectangle is flattened to a line or a point, and no single local point matches
    // a screen point.
    if (std::abs(det) < 1e-12f) return std::nullopt;
    float px = screen.x - m[3][0];
    float py = screen.y - m[3][1];
    // With scale 2 and origin (100, 50), the screen point (120, 60) gives p = (20, 10) and det =
    // 4, so the local point is (10, 5).
    return Vector2((d * px - c * py) / det, (a * py - b * px) / det);
}

bool Rectangle::ContainsScreenPoint(Vector2 screen) const {
    std::optional<Vector2> local = ScreenToLocal(screen);
    // Testing in the own space follows the rotated shape, where ScreenArea's box would also take
    // in the empty corners.
    return local && Area().Contains(*local);
}

}  // namespace ember
