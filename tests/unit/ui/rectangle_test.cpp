/*
 * Checks the geometry of UI rectangles: how anchors, pivot, size offset and anchored position give
 * a Transform's local position, and how moving the Transform gives the anchored position back. One
 * table of worked layouts feeds both directions through a parameterized fixture that builds a
 * parent and child for the case at hand. The later tests use the shared world and canvas, and
 * check that the two positions stay in step through resizes, world moves and fields written before
 * creation. The screen tests expect the canvas scale, taken from screen size against design size,
 * to multiply positions and sizes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rectangle.hpp"
#include "tests/unit/ui/ui_fixture.hpp"

namespace ember::ui_test {
namespace {

// A failure in here is reported at the helper's own lines, so the text in what has to tell which
// check of the test it came from.
void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// ---- anchored position against local position ----

struct LayoutCase {
    const char* name;
    Vector2 parentSize;
    Vector2 parentPivot;
    Vector2 anchorMin, anchorMax, pivot;
    // The size offset is added to the span between the anchors: it is the whole size when they
    // coincide, and a negative value leaves a margin when they stretch.
    Vector2 anchored, sizeOffset;
    Vector2 local;    // the Transform's local position that follows
    Vector2 size;
    Vector2 corner;   // lower-left corner of Area(): in the rectangle's own space
};

// Local position is the anchor point measured from the parent's pivot, plus the anchored position.
// For the second case that is 400 - 200 - 58 = 142 across and 0 - 150 + 212 = 62 up. Stretched
// anchors are first reduced to one point, taken between them at the child's pivot fraction. Size
// is the anchors' span plus the size offset, as in 400 - 20 = 380, and the corner is minus pivot
// times size.
const LayoutCase kLayoutCases[] = {
    {"point anchor at the centre", {400, 300}, {0.5f, 0.5f},
     {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {10, 20}, {100, 50}, {-50, -25}},
    // The touch buttons: anchored at the parent's lower-right corner, parent pivot in the middle.
    {"lower-right anchor, centred parent", {400, 300}, {0.5f, 0.5f},
     {1, 0}, {1, 0}, {1, 0}, {-58, 212}, {100, 100}, {142, 62}, {100, 100}, {-100, 0}},
    {"lower-right anchor, parent pivot lower-left", {400, 300}, {0, 0},
     {1, 0}, {1, 0}, {1, 0}, {-58, 212}, {100, 100}, {342, 212}, {100, 100}, {-100, 0}},
    {"upper-left anchor, pivot centre", {400, 300}, {0.5f, 0.5f},
     {0, 1}, {0, 1}, {0.5f, 0.5f}, {314, -204}, {80, 80}, {114, -54}, {80, 80}, {-40, -40}},
    {"stretched both ways with a margin", {400, 300}, {0.5f, 0.5f},
     {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 5}, {-20, -40}, {5, 5}, {380, 260}, {-190, -130}},
    {"stretched across, pivot lower-left", {400, 300}, {0.5f, 0.5f},
     {0, 0.5f}, {1, 0.5f}, {0, 0}, {0, 0}, {10, 30}, {-200, 0}, {410, 30}, {0, 0}},
    {"stretched, pivot upper-right, parent pivot lower-left", {400, 300}, {0, 0},
     {0, 0}, {1, 1}, {1, 1}, {-10, -10}, {0, 0}, {390, 290}, {400, 300}, {-400, -300}},
    {"anchors at a quarter and three quarters", {400, 200}, {0.5f, 0.5f},
     {0.25f, 0.25f}, {0.75f, 0.75f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {200, 100}, {-100, -50}},
};

class RectangleLayout : public UiTest, public ::testing::WithParamInterface<LayoutCase> {
protected:
    // There is no rectangle above this one, so its size offset is its size and the table's
    // parentSize can be written straight into it.
    Rectangle& Parent(const LayoutCase& c) {
        Rectangle& parent = world.CreateObject("Parent").AddComponent<Rectangle>();
        parent.SetPivot(c.parentPivot);
        parent.SetSizeOffset(c.parentSize);
        return parent;
    }
    Rectangle& Child(const LayoutCase& c, Rectangle& parent) {
        Rectangle& child = world.CreateObject("Child", &parent.GetObject()).AddComponent<Rectangle>();
        child.SetAnchors(c.anchorMin, c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetSizeOffset(c.sizeOffset);
        // Written last, so the case starts from exactly this anchored position, whatever the
        // setters above did to the placement.
        child.SetAnchoredPosition(c.anchored);
        return child;
    }
};

TEST_P(RectangleLayout, AnchoredPositionGivesTheLocalPositionSizeAndCorner) {
    const LayoutCase& c = GetParam();
    Rectangle& child = Child(c, Parent(c));
    ExpectNear(ToVector2(child.GetTransform().LocalPosition()), c.local, "local position");
    ExpectNear(child.Size(), c.size, "size");
    ExpectNear(child.Area().Min(), c.corner, "lower-left corner");
}

TEST_P(RectangleLayout, LocalPositionGivesTheAnchoredPosition) {
    const LayoutCase& c = GetParam();
    Rectangle& child = Child(c, Parent(c));
    // The child already stands at c.local, so the extra (3, -4) makes this a real move. The parent
    // and anchors stay put, so the anchored position must change by the same amount.
    child.GetTransform().SetLocalPosition({c.local.x + 3, c.local.y - 4, 0});
    ExpectNear(child.AnchoredPosition(), c.anchored + Vector2(3, -4), "anchored position");
    ExpectNear(ToVector2(child.GetTransform().LocalPosition()), c.local + Vector2(3, -4), "local kept");
}

INSTANTIATE_TEST_SUITE_P(Cases, RectangleLayout, ::testing::ValuesIn(kLayoutCases),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameter names, and they must be unique in the suite. Two table
                             // names may therefore not differ only in punctuation: "lower-right
                             // anchor, centred parent" becomes
                             // "lower_right_anchor__centred_parent".
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 // The cast matters because isalnum is undefined for negative
                                 // values, which a plain char can hold.
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

// ---- keeping both positions equal through other changes ----

TEST_F(UiTest, ParentOfAControlHasItsLowerLeftCornerInItsOwnSpace) {
    // The canvas's rectangle is the screen, its pivot in the middle.
    RectArea area = canvas->Rect().Area();
    // Minus half of 1920; the area is measured from the pivot, so a centred pivot puts the
    // lower-left corner at negative coordinates.
    EXPECT_FLOAT_EQ(area.x, -960);
    EXPECT_FLOAT_EQ(area.y, -540);
    EXPECT_FLOAT_EQ(area.width, 1920);
    EXPECT_FLOAT_EQ(area.height, 1080);
}

TEST_F(UiTest, WorldPositionMovesTheAnchoredPosition) {
    Rectangle& rect = Place("Box", {100, 50, 20, 20});
    rect.GetTransform().SetPosition(Vector3(300, 400, 0));
    ExpectNear(rect.AnchoredPosition(), {300, 400}, "anchored after a world move");
    // The corner equals the position just set because the box has its pivot at its lower left and
    // the screen is at scale 1.
    ExpectNear(rect.ScreenArea().Min(), {300, 400}, "on screen");
}

TEST_F(UiTest, ResizingTheParentKeepsAnchoredPositionsAndMovesTheChildren) {
    Rectangle& parent = Place("Panel", {0, 0, 400, 300});
    Rectangle& pinned = world.CreateObject("Pinned", &parent.GetObject()).AddComponent<Rectangle>();
    pinned.SetAnchors({1, 1}, {1, 1});
    pinned.SetAnchoredPosition({-10, -10});
    Rectangle& moved = world.CreateObject("Moved", &parent.GetObject()).AddComponent<Rectangle>();
    moved.SetAnchors({1, 0}, {1, 0});
    // Moved through its Transform just before the resize: that move must not be lost.
    moved.GetTransform().SetLocalPosition({350, 20, 0});

    parent.SetSize(RectAxis::Horizontal, 600);

    ExpectNear(pinned.AnchoredPosition(), {-10, -10}, "pinned anchored");
    // The anchor is the upper-right corner, now at (600, 300), so the offset of (-10, -10) gives
    // (590, 290).
    ExpectNear(ToVector2(pinned.GetTransform().LocalPosition()), {590, 290}, "pinned follows the corner");
    // The move to x 350 in a parent 400 wide means an anchored x of 350 - 400 = -50. At the new
    // width that gives 600 - 50 = 550. An anchored position remembered from before the move would
    // put the child elsewhere.
    ExpectNear(moved.AnchoredPosition(), {-50, 20}, "moved anchored");
    ExpectNear(ToVector2(moved.GetTransform().LocalPosition()), {550, 20}, "moved follows the edge");
}

TEST_F(UiTest, SetSizeWorksWhateverTheAnchorsStretch) {
    Rectangle& parent = Place("Panel", {0, 0, 400, 300});
    Rectangle& bar = world.CreateObject("Bar", &parent.GetObject()).AddComponent<Rectangle>();
    bar.SetAnchors({0, 0}, {0.5f, 1});
    bar.SetSize(RectAxis::Horizontal, 250);
    bar.SetSize(RectAxis::Vertical, 40);
    ExpectNear(bar.Size(), {250, 40}, "size");
    // The anchors span half the width and the full height, 200 by 300, so the offsets are 250 -
    // 200 = 50 and 40 - 300 = -260.
    ExpectNear(bar.SizeOffset(), {50, -260}, "offset from the anchors' span");
}

TEST_F(UiTest, FieldsWrittenBeforeCreationPlaceTheTransform) {
    // A scene file writes the fields of staged objects; creation puts the Transforms in place.
    SceneObject& panel = world.CreateStagedObject("Panel");
    Rectangle& panelRect = panel.AddComponent<Rectangle>();
    SceneObject& jump = world.CreateStagedObject("Jump", &panel);
    Rectangle& jumpRect = jump.AddComponent<Rectangle>();
    // Writes through the registered field address and so bypasses the setters: nothing is laid out
    // until the objects go live. The cast is unchecked, so the named field must be a Vector2. The
    // assertion leaves only this lambda, not the test.
    auto write = [](Rectangle& rect, const char* name, Vector2 value) {
        const FieldInfo* field = rect.Type()->FindField(name);
        ASSERT_NE(field, nullptr) << name;
        *static_cast<Vector2*>(field->address(rect)) = value;
    };
    write(panelRect, "sizeOffset", {400, 300});
    write(jumpRect, "anchorMin", {1, 0});
    write(jumpRect, "anchorMax", {1, 0});
    write(jumpRect, "anchoredPosition", {-58, 212});
    // Only the panel is passed, yet its child must be placed too, and against the panel's size of
    // 400 by 300.
    world.MakeLive({&panel});
    ExpectNear(ToVector2(jump.GetTransform().LocalPosition()), {142, 62}, "placed from the fields");
}

// ---- screen space and scale ----

struct ScaleCase {
    Vector2 screen, design;
    // 0 follows the width ratio and 1 the height ratio; values between blend the two.
    float match;
    float scale;
};

TEST(CanvasScale, FollowsWidthHeightOrABlend) {
    // The blend is geometric, not an average of the ratios: at match 0.5, ratios 2 and 0.5 give
    // sqrt(2 * 0.5) = 1, where an average would give 1.25. A match of 7 counts as 1, and an empty
    // screen gives scale 1 rather than 0.
    const ScaleCase cases[] = {
        {{1920, 1080}, {1920, 1080}, 0, 1},
        {{1280, 720}, {1920, 1080}, 0, 2.0f / 3.0f},
        {{1280, 720}, {1920, 1080}, 1, 2.0f / 3.0f},
        {{960, 1080}, {1920, 1080}, 0, 0.5f},
        {{960, 1080}, {1920, 1080}, 1, 1},
        {{3840, 1080}, {1920, 1080}, 0.5f, std::sqrt(2.0f)},
        {{3840, 540}, {1920, 1080}, 0.5f, 1},
        {{960, 1080}, {1920, 1080}, 7, 1},  // the match is clamped
        {{0, 0}, {1920, 1080}, 0, 1},        // no screen yet
    };
    for (const ScaleCase& c : cases) {
        EXPECT_NEAR(Canvas::ScaleFor(c.screen, c.design, c.match), c.scale, 1e-5f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

TEST_F(UiTest, CanvasScaleAndLocalScaleCarryToTheScreen) {
    Rectangle& button = Place("Button", {100, 50, 200, 100});
    ui.SetScreenSize({1280, 720});  // two thirds of the design size
    EXPECT_NEAR(canvas->ScaleFactor(), 2.0f / 3.0f, 1e-6f);
    // The scale lies between canvas and screen, so layout inside the canvas still works in design
    // units: 1280 / (2/3) = 1920.
    ExpectNear(canvas->Rect().Size(), {1920, 1080}, "canvas keeps its design size");
    RectArea onScreen = button.ScreenArea();
    ExpectNear(onScreen.Min(), {100 * 2.0f / 3, 50 * 2.0f / 3}, "corner on screen");
    ExpectNear(onScreen.Size(), {200 * 2.0f / 3, 100 * 2.0f / 3}, "size on screen");

    // Touch-control layouts write a zero z scale; the point tests must still work.
    button.GetTransform().SetLocalScale({2, 2, 0});
    ExpectNear(button.ScreenArea().Size(), {400 * 2.0f / 3, 200 * 2.0f / 3}, "scaled size on screen");
    // The parent's space includes the button's own scale of 2 but not the canvas scale, hence 400
    // here against 266.7 on screen.
    ExpectNear(button.AreaInParent().Size(), {400, 200}, "scaled size in the parent");
    // With a zero z scale the full 3D transform has no inverse, so going from screen back to the
    // rectangle must work without one.
    EXPECT_TRUE(button.ContainsScreenPoint(button.LocalToScreen(button.Area().Center())));
    EXPECT_FALSE(button.ContainsScreenPoint({1, 1}));
}

TEST_F(UiTest, ACanvasUnderAWorldObjectStillLiesOverTheScreen) {
    // A door's key panel: the door stands at (120, 40) in the world, scaled 2.
    SceneObject& door = world.CreateObject("Door");
    door.GetTransform().SetPosition(Vector3(120, 40, 0));
    door.GetTransform().SetLocalScale({2, 2, 1});
    SceneObject& panelObject = world.CreateObject("KeyPanel", &door);
    Canvas& panel = panelObject.AddComponent<Canvas>();
    SceneObject& box = world.CreateObject("Box", &panelObject);
    Rectangle& rect = box.AddComponent<Rectangle>();
    // With anchors and pivot at the lower left, the anchored position is the box corner's distance
    // from the canvas corner, which keeps the expected values simple.
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeOffset({200, 100});
    rect.SetAnchoredPosition({100, 50});
    ui.SetScreenSize({1280, 720});
    EXPECT_NEAR(panel.ScaleFactor(), 2.0f / 3.0f, 1e-6f);
    RectArea onScreen = rect.ScreenArea();
    // If the door's transform leaked in, its offset of (120, 40) and doubling would show here;
    // only the canvas scale may apply, giving about (66.7, 33.3).
    ExpectNear(onScreen.Min(), {100 * 2.0f / 3, 50 * 2.0f / 3}, "corner as if the canvas were a root");
    ExpectNear(onScreen.Size(), {200 * 2.0f / 3, 100 * 2.0f / 3}, "size as if the canvas were a root");
}

TEST_F(UiTest, WorldCornersRunBottomLeftTopLeftTopRightBottomRight) {
    Rectangle& box = Place("Box", {10, 20, 30, 40});
    // The order is clockwise from the bottom left, so indices 0 and 2 are opposite corners: (10,
    // 20) and (10 + 30, 20 + 40).
    auto corners = box.WorldCorners();
    ExpectNear(ToVector2(corners[0]), {10, 20}, "bottom-left");
    ExpectNear(ToVector2(corners[1]), {10, 60}, "top-left");
    ExpectNear(ToVector2(corners[2]), {40, 60}, "top-right");
    ExpectNear(ToVector2(corners[3]), {40, 20}, "bottom-right");
}

}  // namespace
}  // namespace ember::ui_test
